#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "services/toolkit/MobileToolkitManager.h"
#include "services/toolkit/MobileToolkitProfile.h"
#include "standins/AudioAdsStandIn.h"
#include "standins/DeviceStandIns.h"
#include "standins/GameAnalyticsStandIn.h"
#include "standins/JavaBridgeStandIn.h"
#include "standins/MediationStandIn.h"
#include "standins/Recorders.h"
#include "standins/RegisterStandins.h"
#include "support/TestApp.h"
#include "support/Ui.h"

namespace services_test {

using namespace Tarnwell;
using namespace Tarnwell::MobileToolkit;
using namespace standins;
using namespace testing;
using engine::System;

inline Common::MobileToolkitProfile& Profile() {
    return Common::MobileToolkitProfile::Instance();
}

/// In place of the game's ring pools.
class Loadable final : public engine::Component, public ILoadable {
public:
    float GetLoadingProgress() const override { return progress; }

    float progress = 1;
};

/// The shipped loading scene and stand-ins, in front of an empty game scene. Settings and stand-ins can be changed
/// between its construction and the launch.
class Phone : public support::TestApp {
public:
    explicit Phone(platform::HeadlessOptions options = {}) : TestApp(&Register, std::move(options)) {
        engine::App().SetDrawsFrames(false);
        AddFile("templates/character/ring_pools.yaml", "Loadable:");
        AddFile("scenes/game.yaml", "children: [{name: Localization, base: templates/localization}]");
    }

    void Launch() { LoadScene("scenes/loading"); }

    void AcceptConsent() {
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(engine::FindObject("ConsentPanel")); }));
        Run(0.7f);
        support::Tap(*this, "Agree");
        support::Tap(*this, "Accept");
    }

    [[nodiscard]] bool ReachesGame() {
        return RunUntil([] { return engine::Scenes::ActiveName() == "game"; });
    }

    /// As a player who has answered before.
    void StartGame(bool adConsent = true, bool analyticsConsent = true) {
        Profile().SetConsent(adConsent, analyticsConsent);
        Launch();
        ASSERT_TRUE(ReachesGame());
    }

    /// Presses a button of the native dialog, and waits for the answer.
    void AnswerDialog(int button) {
        Run(0.3f);
        support::Tap(*this, "Button" + std::to_string(button));
        Step(2);
    }

private:
    static void Register(engine::Registry& registry) {
        RegisterStandins(registry);
        registry.Add<Loadable>();
    }
};

/// The four services behind the analytics hub.
inline std::vector<StandIn*> AnalyticsServices() {
    return {&System<CustomEventsStandIn>(), &System<GameAnalyticsStandIn>(), &System<FacebookStandIn>(),
            &System<FirebaseStandIn>()};
}

inline std::vector<std::string> DeliveredAnalytics() {
    std::vector<std::string> events;
    for (const StandIn* service : AnalyticsServices()) {
        for (const std::string& line : service->m_Delivered.Lines()) events.push_back(line);
    }
    return events;
}

inline void ClearAnalytics() {
    for (StandIn* service : AnalyticsServices()) service->m_Delivered.Clear();
}

/// Keeps the answers of an event.
struct Answers : engine::Trackable {
    explicit Answers(engine::Event<bool>& event) {
        event.Subscribe(this, [this](bool answer) { all.push_back(answer); });
    }
    explicit Answers(engine::Event<>& event) {
        event.Subscribe(this, [this] { all.push_back(true); });
    }

    std::vector<bool> all;
};

}  // namespace services_test
