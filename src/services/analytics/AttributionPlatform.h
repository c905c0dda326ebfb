#pragma once

#include "core/base/Singletons.h"
#include "core/text/TimeExtensions.h"
#include "services/ads/AdManager.h"
#include "services/consent/IGDPRForgettable.h"
#include "services/toolkit/MobileToolkitProfile.h"

namespace Tarnwell::MobileToolkit::Attribution {

/// Base of an attribution adapter: it registers the install once, and keeps a window for conversion values open after.
template <class T>
class AttributionPlatform : public Core::Singletons::SceneSingleton<T>, public GDPR::IGDPRForgettable {
public:
    static constexpr int INTER_CONVERSION_VALUE = 1;
    static constexpr int REWARDED_CONVERSION_VALUE = 1;
    static constexpr double CONVERSION_VALUE_UPDATE_MAXTIME = 43200;  ///< Seconds from the registration.

    /// Android has no conversion values, so there is nothing to send.
    void UpdateConversionValue() {}

protected:
    virtual void _RegisterAppForAdNetworkAttribution() = 0;
    virtual void _UpdateConversionValue(int value) = 0;

    /// For the adapter to call once it has started.
    void PostInitialization() {
        Ads::AdManager::OnAdSeen.Subscribe(this, [this](Ads::AdType type, const auto&, const auto&) { CountAd(type); });

        auto& profile = Common::MobileToolkitProfile::Instance();
        if (profile.RegisteredForAttribution()) return;
        profile.RegisterForAttribution();
        _RegisterAppForAdNetworkAttribution();
        UpdateConversionValue();
    }

private:
    void CountAd(Ads::AdType type) {
        if (type != Ads::AdType::Interstitial && type != Ads::AdType::RewardedVideo) return;
        const double registered = Common::MobileToolkitProfile::Instance().RegisteredForAttributionTimestamp();
        if (TimeExtensions::SecondsSinceTimestamp(registered) < CONVERSION_VALUE_UPDATE_MAXTIME) {
            UpdateConversionValue();
        }
    }
};

}  // namespace Tarnwell::MobileToolkit::Attribution
