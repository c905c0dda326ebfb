/*
 * Keeps consent answers, ad counts and attribution details in stored fields. EnforceGDPR puts
 * consent into the pending state in memory, and SetConsent later replaces that state with the real
 * answers and writes them out. The other setters here also save what they change.
 */
#include "services/toolkit/MobileToolkitProfile.h"

#include "core/text/TimeExtensions.h"
#include "engine/host/Application.h"

namespace Tarnwell::MobileToolkit::Common {

MobileToolkitProfile::AskConsentBehaviour MobileToolkitProfile::AskConsent() const {
    using enum AskConsentBehaviour;
    const AskConsentBehaviour state = m_AskConsent.GetValue();
    return state == ShouldAsk || state == HasAsked ? state : Default;
}

void MobileToolkitProfile::SetConsent(bool adConsent, bool analyticsConsent) {
    m_AdsConsent.SetValue(adConsent);
    m_AnalyticsConsent.SetValue(analyticsConsent);
    m_AskConsent.SetValue(AskConsentBehaviour::HasAsked);
    // The two answers are saved before the state that declares them valid.
    m_AdsConsent.Save(true);
    m_AnalyticsConsent.Save(true);
    m_AskConsent.Save(true);
}

void MobileToolkitProfile::EnforceGDPR() {
    // While the state is ShouldAsk, both answers read true without the player having given them.
    // Check IsConsentPending before relying on AdsConsent or AnalyticsConsent.
    m_AskConsent.SetValue(AskConsentBehaviour::ShouldAsk);
    m_AdsConsent.SetValue(true);
    m_AnalyticsConsent.SetValue(true);
}

void MobileToolkitProfile::AdInterSeen() {
    m_AdsInterSeen.AlterValue(1);
    m_AdsInterSeen.Save(true);
}

void MobileToolkitProfile::AdRewardedSeen() {
    m_AdsRewardedSeen.AlterValue(1);
    m_AdsRewardedSeen.Save(true);
}

void MobileToolkitProfile::RegisterForAttribution() {
    m_RegisteredForAttribution.SetValue(true);
    m_RegisteredForAttribution.Save(false);
    m_RegisteredForAttributionTimestamp.SetValue(TimeExtensions::ToTimestamp(engine::Calendar::LocalNow()));
    m_RegisteredForAttributionTimestamp.Save(true);
}

void MobileToolkitProfile::UpdateFirebaseRemoteLatestVersion() {
    m_FirebaseRemoteLatestVersion.SetValue(engine::App().Version());
    m_FirebaseRemoteLatestVersion.Save(true);
}

}  // namespace Tarnwell::MobileToolkit::Common
