#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsPlatform.h"
#include "services/toolkit/IInstantiablePlatform.h"

namespace Tarnwell::TWFirebase {

/// The back-end for Firebase, whose own collection switch follows the consent.
class FirebaseAnalytics final : public MobileToolkit::Analytics::AnalyticsPlatform {
public:
    void SetConsent(bool consent) override;

private:
    void Send(const std::string& eventName, const sdk::EventData& data, std::optional<float> valueToSum) override;
};

/// Reports the revenue of every mediated impression straight to Firebase.
class FirebaseFlintmoorMAX final : public engine::Component, public MobileToolkit::Common::IInstantiablePlatform {
public:
    std::string GetName() const override { return "FirebaseFlintmoor"; }

private:
    void Start() override;
};

}  // namespace Tarnwell::TWFirebase
