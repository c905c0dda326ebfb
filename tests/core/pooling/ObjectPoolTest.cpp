/*
 * Drives an object pool through taking, returning, growing, clearing and refilling, and reads its
 * counts and order back. Each test writes the pooled template to a file, then spawns a pool that
 * names it. Copies move between an available and a busy list, and the tests check that destroyed
 * or twice-returned ones upset neither.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/pooling/ObjectPool.h"
#include "support/TestApp.h"

namespace Tarnwell {
namespace {

using engine::Ref;
using engine::SceneObject;
using Pooling::ObjectPool;
using testing::ElementsAre;

class ObjectPoolTest : public testing::Test {
protected:
    ObjectPool& SpawnPool(std::string_view fields, std::string_view item = "{}") {
        // The file has to exist before the spawn, because the pool refers to its template by name.
        // Doubled braces are fmt's way of writing one literal brace.
        app.AddFile("item.yaml", std::string(item));
        return *app.Spawn(fmt::format("ObjectPool: {{m_PooledObject: item, {}}}", fields)).GetComponent<ObjectPool>();
    }

    support::TestApp app{RegisterCore};
};

TEST_F(ObjectPoolTest, APoolHandsOutTheOldestAndGrowsWhenDry) {
    ObjectPool& pool = SpawnPool("m_InitialCount: 2, m_ExtensionMethod: Double");
    // This count is shared by all pools, so only the difference belongs to this test.
    const std::uint64_t grownBefore = ObjectPool::AllGrowths();
    const Ref<SceneObject> a = pool.PoolTake(), b = pool.PoolTake();
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_FALSE(app.Logged("Instanciating at runtime"));
    EXPECT_EQ(pool.Growths(), 0);

    const Ref<SceneObject> c = pool.PoolTake();
    EXPECT_TRUE(app.Logged("Instanciating at runtime"));
    // By two copies at once, so the next take finds one.
    pool.PoolReturn(pool.PoolTake());
    EXPECT_EQ(pool.Growths(), 1);
    EXPECT_EQ(ObjectPool::AllGrowths() - grownBefore, 1u);
    pool.Clear();
    // The spare copy was already back, so it comes first; Clear then adds the busy ones from
    // newest to oldest.
    EXPECT_THAT(pool.Pool(), ElementsAre(testing::_, c, b, a));
    EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(ObjectPoolTest, APoolNeverHandsOutOneObjectTwiceOrADestroyedOne) {
    ObjectPool& pool = SpawnPool("m_InitialCount: 0, m_ExtensionMethod: Double");
    SceneObject& first = pool.PoolTake();
    pool.PoolReturn(first);
    pool.PoolReturn(first);
    EXPECT_EQ(pool.AvailableCount(), 1);

    // The first copy is destroyed while available and the second while busy, so both lists have to
    // drop dead entries.
    engine::DestroyNow(first);
    engine::DestroyNow(pool.PoolTake());
    pool.Clear();
    EXPECT_EQ(std::pair(pool.AvailableCount(), pool.BusyCount()), std::pair(0, 0));
}

TEST_F(ObjectPoolTest, APacedPoolFillsOverFramesAndStartsAfreshWithANewTemplate) {
    ObjectPool& pool = SpawnPool("m_InitialCount: 12, m_ProgressiveInstantiationPerFrame: 5");
    // One copy exists at once and each step adds five. The loop stops at 11 of 12, so the new
    // template arrives in the middle of a fill.
    for (const int expected : {1, 6, 11}) {
        EXPECT_EQ(pool.AvailableCount(), expected);
        if (expected < 11) app.Step();
    }

    pool.PoolTake();
    app.AddFile("other.yaml", "tag: Other");
    pool.SetPoolData(engine::LoadTemplate("other"), 20, ObjectPool::ExtensionMethod::Add);
    app.Step(10);
    EXPECT_EQ(pool.Object().ChildCount(), 20);
    for (const auto& copy : pool.Pool()) EXPECT_EQ(copy->Tag(), "Other");
}

TEST_F(ObjectPoolTest, AParticleEffectReturnsItselfEveryTime) {
    ObjectPool& pool = SpawnPool("m_InitialCount: 1",
                                 "{PooledParticle: {}, ParticleSystem: {burst: 3, duration: 0.1, lifetime: 0.2}}");
    for (int round = 0; round < 2; ++round) {
        pool.PoolTake();
        // Emission ends after 0.1 s and particles live 0.2 s, so the effect is still busy here and
        // finished by 0.5 s.
        app.Run(0.1f);
        EXPECT_EQ(pool.BusyCount(), 1);
        app.Run(0.4f);
        EXPECT_EQ(pool.AvailableCount(), 1);
    }
}

}  // namespace
}  // namespace Tarnwell
