/*
 * Sends the same pulses through both haptic managers and compares what reaches the device. A
 * recording device stands in for the engine's haptics, and a helper fires both managers and
 * empties the record, so each expectation sees only its own pulses.
 */
#include <gmock/gmock.h>

#include "core/RegisterCore.h"
#include "core/haptics/HapticsManager.h"
#include "core/haptics/VibrationManager.h"
#include "core/save/BaseData.h"
#include "support/TestApp.h"

namespace Tarnwell {
namespace {

using engine::HapticType;
using Haptics::HapticsManager;
using testing::ElementsAre;

struct Vibrator : engine::Haptics {
    bool IsSupported() const override { return hasHaptics; }
    void Play(HapticType type) override { felt.push_back(engine::EnumName(type)); }
    void Vibrate() override { felt.push_back("buzz"); }

    bool hasHaptics = true;
    std::vector<std::string> felt;
};

class HapticsTest : public testing::Test {
protected:
    support::TestApp app{[](engine::Registry& registry) {
        RegisterCore(registry);
        registry.Provide<engine::Haptics, Vibrator>();
    }};
};

TEST_F(HapticsTest, TheTwoHapticSwitchesDifferOnNone) {
    app.Spawn("{HapticsManager: {}, Brackenmill.VibrationManager: {}}");
    Brackenmill::GameTemplate::Snippets::Data record;
    Vibrator& device = engine::System<Vibrator>();
    // HapticsManager goes first, so the first entry is its own when both managers respond.
    const auto feel = [&](HapticType type) {
        HapticsManager::Instance()->Haptics(type);
        Brackenmill::Vibration::VibrationManager::Instance()->Vibration(type);
        return std::exchange(device.felt, {});
    };

    EXPECT_THAT(feel(HapticType::Success), ElementsAre("Success", "Success"));
    device.hasHaptics = false;
    EXPECT_THAT(feel(HapticType::LightImpact), ElementsAre("buzz", "buzz"));
    // Without haptic hardware just one of the two managers buzzes for None; elsewhere in this test
    // they agree.
    EXPECT_THAT(feel(HapticType::None), ElementsAre("buzz"));

    // The two switches live apart, one static and one in the save record, so silence needs both
    // turned off.
    HapticsManager::SetHapticsEnabled(false);
    record.vibrations = false;
    EXPECT_THAT(feel(HapticType::Success), ElementsAre());
}

}  // namespace
}  // namespace Tarnwell
