/*
 * Checks that object pools grow in time, take an object back once and cope with foreign or
 * destroyed ones. The fixture supplies a minimal layout as an extra asset and creates pool A from
 * it; Take moves objects out of the pool's node, and Waiting counts those still under it.
 */
#include "MainGame/Core/Pool/ObjectPoolManager.h"
#include "MainGame/Core/Pool/PoolManager.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

class PoolTest : public host::HostTest {
protected:
    PoolTest() {
        // The folder and layout must be in place before Restart, and InitPool comes after it
        // because Restart replaces the runtime.
        options.extraAssets = folder.Path() / "assets";
        host::WriteFileAtomically(options.extraAssets / "Layout/Pebble.xml", "<Object/>");
        Restart();
        ObjectPoolManager::Instance().InitPool("Pebble", "A", 2, PoolInflationType::INCREMENT);
    }

    static host::SceneObject& Take(const std::string& pool = "A") {
        host::SceneObject& object = *PoolManager::Instance().GetObjectFromPool(pool, true);
        object.SetParent(nullptr);
        return object;
    }
    static size_t Waiting(const std::string& pool = "A") { return host::Scene::Find(pool + "Pool")->Children().size(); }
};

TEST_F(PoolTest, GrowsRatherThanHandOutItsLastObject) {
    ObjectPoolManager::Instance().InitPool("Pebble", "B", 3, PoolInflationType::DOUBLE);
    std::vector<std::pair<size_t, size_t>> waiting;
    for (int i = 0; i < 4; ++i) {
        Take("A");
        Take("B");
        waiting.emplace_back(Waiting("A"), Waiting("B"));
    }
    // Pools start with one object more than requested, so A has 3 and B 4. A take that finds one
    // left grows the pool first: A adds one, 1 + 1 - 1 = 1, and B doubles its four objects, 1 + 4
    // - 1 = 4.
    EXPECT_EQ(waiting, (decltype(waiting){{2, 3}, {1, 2}, {1, 1}, {1, 4}}));
    EXPECT_EQ(PoolManager::Instance().GetObjectFromPool("unknown"), nullptr);
}

TEST_F(PoolTest, AnObjectComesBackOnceAndIsUsedAgain) {
    host::SceneObject& pebble = Take();
    EXPECT_TRUE(pebble.IsActiveSelf());
    PoolManager::Instance().ReturnObjectToPool(pebble);
    ObjectPoolManager::Instance().ReturnObjectToPool(pebble);
    EXPECT_FALSE(pebble.IsActiveSelf());
    EXPECT_EQ(&Take(), &pebble);
    // Had the second return queued the pebble twice, it would be handed out again here while still
    // in use.
    EXPECT_NE(&Take(), &pebble);
}

TEST_F(PoolTest, TakesBackNeitherStrangersNorDestroyedObjects) {
    Pool other("B", "Pebble", host::Scene::Create("Root"), 1, PoolInflationType::INCREMENT);
    other.ReturnObjectToPool(*Take().Get<PoolObject>());
    EXPECT_TRUE(Logged("Trying to add object to incorrect pool A B"));
    EXPECT_EQ(Waiting("B"), 2u);

    Take().Destroy();
    Advance(0.1);
    // No time passes after this Destroy, so the return meets one object long gone and one just
    // destroyed.
    Take().Destroy();
    PoolManager::Instance().ReturnAllObjectToPool();
    Advance(0.1);
    // Of A's 3 objects, the first two takes leave 1. The third take adds one and leaves 1 again,
    // and the object refused by B comes home, which makes 2.
    EXPECT_EQ(Waiting(), 2u);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Take().IsDestroyed());
}

}  // namespace
}  // namespace sumlace
