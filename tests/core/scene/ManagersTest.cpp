/*
 * Covers the scene managers in one app: singleton lookup, the debug log with its console, the two
 * haptic switches and the object pool. The fixture replaces the engine's haptics with a recording
 * device and can spawn a pool from a template file. Since the app is new for each test, the cached
 * singletons and logged errors examined here come from the test itself.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/base/Debug.h"
#include "core/base/UpdateType.h"
#include "core/haptics/HapticsManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/pooling/ObjectPool.h"
#include "core/save/BaseData.h"
#include "support/Ui.h"

namespace Tarnwell {
namespace {

using engine::HapticType;
using engine::Ref;
using engine::SceneObject;
using Haptics::HapticsManager;
using Pooling::ObjectPool;
using testing::ElementsAre;

// Notes each pulse by name instead of playing it, with "buzz" for a plain vibration. hasHaptics
// can change in the middle of a test.
struct Vibrator : engine::Haptics {
    bool IsSupported() const override { return hasHaptics; }
    void Play(HapticType type) override { felt.push_back(engine::EnumName(type)); }
    void Vibrate() override { felt.push_back("buzz"); }

    bool hasHaptics = true;
    std::vector<std::string> felt;
};

class ManagersTest : public testing::Test {
protected:
    ObjectPool& SpawnPool(std::string_view fields, std::string_view item = "{}") {
        app.AddFile("item.yaml", std::string(item));
        return *app.Spawn(fmt::format("ObjectPool: {{m_PooledObject: item, {}}}", fields)).GetComponent<ObjectPool>();
    }

    support::TestApp app{[](engine::Registry& registry) {
        RegisterCore(registry);
        registry.Provide<engine::Haptics, Vibrator>();
    }};
};

TEST_F(ManagersTest, ASingletonIsLookedUpAgainOnceItIsGone) {
    EXPECT_FALSE(HapticsManager::Instance());
    SceneObject& first = app.Spawn("HapticsManager:");
    SceneObject& second = app.Spawn("HapticsManager:");
    // With false only an instance already found counts, so this has to come before any successful
    // lookup. With true the scene is searched, and that lookup finds the first of the two managers
    // without a message.
    EXPECT_FALSE(HapticsManager::IsCreated(false));
    EXPECT_TRUE(HapticsManager::IsCreated(true));
    EXPECT_EQ(&HapticsManager::Instance()->Object(), &first);
    EXPECT_FALSE(app.Logged("[Singleton]"));

    // Forgetting the instance makes Instance search by itself, and with two managers in the scene
    // it logs the complaint.
    HapticsManager::SetInstance(nullptr);
    HapticsManager::Instance();
    EXPECT_TRUE(app.Logged("[Singleton] Something went really wrong with Tarnwell.Haptics.HapticsManager - there"));

    engine::DestroyNow(first);
    // The remembered manager is destroyed, so a new search has to find the other one.
    EXPECT_EQ(&HapticsManager::Instance()->Object(), &second);
}

TEST_F(ManagersTest, TheLogJoinsItsPartsAndTheConsoleListsErrors) {
    // nullptr and an empty optional add nothing to the text, a bool is written as True and an enum
    // by its name.
    Debug::LogErrorCat("a", 3, nullptr, std::optional<int>(), true, 0.5f, Core::Commons::UpdateType::Late);
    Debug::LogErrorFormat("{1}{0}", "x", 2);
    // A failed assertion adds no error in this app.
    Debug::Assert(false, "never");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("a3True0.5Late", "2x"));

    Debug::SetDeveloperConsoleVisible(true);
    app.Step();
    // The console shows errors logged before it was opened, one per line, even though TakeErrors
    // has already collected them.
    EXPECT_THAT(support::ShownTexts(), ElementsAre("a3True0.5Late\n2x"));
    Debug::SetDeveloperConsoleVisible(false);
    EXPECT_THAT(support::ShownTexts(), ElementsAre());
}

TEST_F(ManagersTest, TheTwoHapticSwitchesDifferOnNone) {
    app.Spawn("{HapticsManager: {}, Brackenmill.VibrationManager: {}}");
    Brackenmill::GameTemplate::Snippets::Data record;
    Vibrator& device = engine::System<Vibrator>();
    // std::exchange hands over the pulses and leaves the list empty for the next call.
    const auto feel = [&](HapticType type) {
        HapticsManager::Instance()->Haptics(type);
        Brackenmill::Vibration::VibrationManager::Instance()->Vibration(type);
        return std::exchange(device.felt, {});
    };

    EXPECT_THAT(feel(HapticType::Success), ElementsAre("Success", "Success"));
    // Both managers have to notice this change, so neither may rely on an earlier answer about
    // support.
    device.hasHaptics = false;
    EXPECT_THAT(feel(HapticType::LightImpact), ElementsAre("buzz", "buzz"));
    EXPECT_THAT(feel(HapticType::None), ElementsAre("buzz"));

    HapticsManager::SetHapticsEnabled(false);
    record.vibrations = false;
    EXPECT_THAT(feel(HapticType::Success), ElementsAre());
}

TEST_F(ManagersTest, APoolHandsOutTheOldestAndGrowsWhenDry) {
    ObjectPool& pool = SpawnPool("m_InitialCount: 2, m_ExtensionMethod: Double");
    const Ref<SceneObject> a = pool.PoolTake(), b = pool.PoolTake();
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_FALSE(app.Logged("Instanciating at runtime"));

    // Both initial copies are out, so the pool doubles from two to four. One new copy goes to c
    // and the other is the unnamed first entry below.
    const Ref<SceneObject> c = pool.PoolTake();
    EXPECT_TRUE(app.Logged("Instanciating at runtime"));
    pool.Clear();
    EXPECT_THAT(pool.Pool(), ElementsAre(testing::_, c, b, a));
    EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(ManagersTest, APoolNeverHandsOutOneObjectTwiceOrADestroyedOne) {
    ObjectPool& pool = SpawnPool("m_InitialCount: 0, m_ExtensionMethod: Double");
    // Doubling zero would give nothing, yet a take from an empty pool still has to deliver a copy.
    SceneObject& first = pool.PoolTake();
    pool.PoolReturn(first);
    // The second return must be ignored, or two later takes would share one object.
    pool.PoolReturn(first);
    EXPECT_EQ(pool.AvailableCount(), 1);

    engine::DestroyNow(first);
    engine::DestroyNow(pool.PoolTake());
    // Clear has to cope with a busy copy that no longer exists.
    pool.Clear();
    EXPECT_EQ(std::pair(pool.AvailableCount(), pool.BusyCount()), std::pair(0, 0));
}

TEST_F(ManagersTest, APacedPoolFillsOverFramesAndStartsAfreshWithANewTemplate) {
    ObjectPool& pool = SpawnPool("m_InitialCount: 12, m_ProgressiveInstantiationPerFrame: 5");
    for (const int expected : {1, 6, 11}) {
        EXPECT_EQ(pool.AvailableCount(), expected);
        if (expected < 11) app.Step();
    }

    pool.PoolTake();
    app.AddFile("other.yaml", "tag: Other");
    pool.SetPoolData(engine::LoadTemplate("other"), 20, ObjectPool::ExtensionMethod::Add);
    // Twenty copies at five per step fit well into ten steps. Exactly 20 children means that the
    // old copies are gone, including the one in use, and that the unfinished first fill added no
    // more.
    app.Step(10);
    EXPECT_EQ(pool.Object().ChildCount(), 20);
    for (const auto& copy : pool.Pool()) EXPECT_EQ(copy->Tag(), "Other");
}

TEST_F(ManagersTest, AParticleEffectReturnsItselfEveryTime) {
    ObjectPool& pool = SpawnPool("m_InitialCount: 1",
                                 "{PooledParticle: {}, ParticleSystem: {burst: 3, duration: 0.1, lifetime: 0.2}}");
    // The second round reuses the returned copy, so the effect has to start again and report its
    // end again.
    for (int round = 0; round < 2; ++round) {
        pool.PoolTake();
        app.Run(0.1f);
        EXPECT_EQ(pool.BusyCount(), 1);
        app.Run(0.4f);
        EXPECT_EQ(pool.AvailableCount(), 1);
    }
}

}  // namespace
}  // namespace Tarnwell
