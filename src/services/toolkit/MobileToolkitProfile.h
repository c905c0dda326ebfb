#pragma once

#include <string>

#include "core/base/Singletons.h"
#include "core/prefs/PrefsField.h"

namespace Tarnwell::MobileToolkit::Common {

/// What the toolkit remembers between launches. The first use on a fresh install writes every default.
class MobileToolkitProfile final : public Core::Singletons::Singleton<MobileToolkitProfile> {
public:
    enum class AskConsentBehaviour {
        Default,    ///< Nobody has asked; the services run without being told anything.
        ShouldAsk,  ///< Ads and analytics wait for the consent panel.
        HasAsked,   ///< The stored answers apply.
    };

    /// A stored number that names no state reads as `Default`, so that the player is asked again.
    AskConsentBehaviour AskConsent() const;
    bool AdsConsent() const { return m_AdsConsent.GetValue(); }
    bool AnalyticsConsent() const { return m_AnalyticsConsent.GetValue(); }
    bool IsConsentPending() const { return AskConsent() == AskConsentBehaviour::ShouldAsk; }
    bool HasAnswered() const { return AskConsent() == AskConsentBehaviour::HasAsked; }
    bool HasRefusedAnalytics() const { return HasAnswered() && !AnalyticsConsent(); }

    int AdsInterSeenCount() const { return m_AdsInterSeen.GetValue(); }
    int AdsRewardedSeenCount() const { return m_AdsRewardedSeen.GetValue(); }
    const std::string& FirebaseRemoteLatestVersion() const { return m_FirebaseRemoteLatestVersion.GetValue(); }
    bool RegisteredForAttribution() const { return m_RegisteredForAttribution.GetValue(); }
    /// Seconds since 1970 on the local clock.
    double RegisteredForAttributionTimestamp() const { return m_RegisteredForAttributionTimestamp.GetValue(); }

    void SetConsent(bool adConsent, bool analyticsConsent);
    /// Makes consent pending, in memory only: a launch that ends before the answer asks again.
    void EnforceGDPR();
    void AdInterSeen();
    void AdRewardedSeen();
    void RegisterForAttribution();
    void UpdateFirebaseRemoteLatestVersion();

private:
    friend constexpr PrefsFields::EnumIdentity IdentityOf(AskConsentBehaviour) {
        return {"Tarnwell.MobileToolkit.Common.MobileToolkitProfile+AskConsentBehaviour", "Tarnwell.MobileToolkit"};
    }

    PrefsFields::IntPrefsField m_AdsInterSeen{"AdsInterSeen", 0};
    PrefsFields::IntPrefsField m_AdsRewardedSeen{"AdsRewardedSeen", 0};
    PrefsFields::StringPrefsField m_FirebaseRemoteLatestVersion{"FirebaseRemoteLatestVersion", ""};
    PrefsFields::BoolPrefsField m_RegisteredForAttribution{"RegisteredForAttribution", false};
    PrefsFields::DoublePrefsField m_RegisteredForAttributionTimestamp{"RegisteredForAttributionTS", 0};
    PrefsFields::EnumPrefsField<AskConsentBehaviour> m_AskConsent{"AskConsent", AskConsentBehaviour::Default};
    PrefsFields::BoolPrefsField m_AdsConsent{"AdsConsent", false};
    PrefsFields::BoolPrefsField m_AnalyticsConsent{"AnalyticsConsent", false};
};

}  // namespace Tarnwell::MobileToolkit::Common

namespace Brackenmill::MobileToolkit::Common {

/// The older template layer's profile, of which only the names are left.
struct MobileToolkitProfile {
    enum class AskConsentBehaviour { Default, ShouldAsk, HasAsked };
};

}  // namespace Brackenmill::MobileToolkit::Common
