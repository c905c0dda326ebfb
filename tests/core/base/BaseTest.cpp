/*
 * Tests how singletons are looked up and what the debug log writes. Both tests start an app with
 * the core layer and read its log, the first for singleton warnings and the second for errors,
 * which it also looks for on the screen.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/base/Debug.h"
#include "core/base/UpdateType.h"
#include "core/haptics/HapticsManager.h"
#include "support/Ui.h"

namespace Tarnwell {
namespace {

using engine::SceneObject;
using Haptics::HapticsManager;
using testing::ElementsAre;

TEST(Singletons, ASingletonIsLookedUpAgainOnceItIsGone) {
    support::TestApp app(RegisterCore);
    EXPECT_FALSE(HapticsManager::Instance());
    SceneObject& first = app.Spawn("HapticsManager:");
    SceneObject& second = app.Spawn("HapticsManager:");
    // With false it asks only whether an instance is already known; with true it searches the
    // scene.
    EXPECT_FALSE(HapticsManager::IsCreated(false));
    EXPECT_TRUE(HapticsManager::IsCreated(true));
    EXPECT_EQ(&HapticsManager::Instance()->Object(), &first);
    EXPECT_FALSE(app.Logged("[Singleton]"));

    // Forgets the known instance, so the next lookup meets both managers and complains.
    HapticsManager::SetInstance(nullptr);
    HapticsManager::Instance();
    EXPECT_TRUE(app.Logged("[Singleton] Something went really wrong with Tarnwell.Haptics.HapticsManager - there"));

    engine::DestroyNow(first);
    EXPECT_EQ(&HapticsManager::Instance()->Object(), &second);
}

TEST(Debug, TheLogJoinsItsPartsAndTheConsoleListsErrors) {
    support::TestApp app(RegisterCore);
    // A null pointer and an empty optional add no text, and an enum value goes by its name.
    Debug::LogErrorCat("a", 3, nullptr, std::optional<int>(), true, 0.5f, Core::Commons::UpdateType::Late);
    Debug::LogErrorFormat("{1}{0}", "x", 2);
    // Leaves no error behind, as the list below shows.
    Debug::Assert(false, "never");
    EXPECT_THAT(app.TakeErrors(), ElementsAre("a3True0.5Late", "2x"));

    Debug::SetDeveloperConsoleVisible(true);
    app.Step();
    EXPECT_THAT(support::ShownTexts(), ElementsAre("a3True0.5Late\n2x"));
    Debug::SetDeveloperConsoleVisible(false);
    EXPECT_THAT(support::ShownTexts(), ElementsAre());
}

}  // namespace
}  // namespace Tarnwell
