#include "services/consent/GDPR.h"

#include <algorithm>
#include <utility>

#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/EngineAnalytics.h"
#include "services/analytics/TWAnalytics.h"
#include "services/consent/GDPRPanel.h"
#include "services/consent/GDPRPrivacy.h"
#include "services/toolkit/MobileToolkitManager.h"
#include "services/toolkit/MobileToolkitProfile.h"

namespace Tarnwell::MobileToolkit::GDPR {
namespace {

engine::Static<std::vector<ConsentCallback>> s_ConsentCallbacks;

}  // namespace

void AddConsentCallback(ConsentCallback callback) {
    if (std::ranges::count(*s_ConsentCallbacks, callback) == 0) s_ConsentCallbacks->push_back(callback);
}

void AskConsentIfNeeded(ConsentCallback callback) {
    if (!Common::MobileToolkitProfile::Instance().IsConsentPending()) {
        if (callback) callback();
        return;
    }
    if (callback) s_ConsentCallbacks->push_back(callback);
    GDPRPanel::InstantiatePanel(MobileToolkitManager::Instance()->m_ProjectType);
}

void ChangeGDPRSettings() {
    GDPRPrivacy::InstantiatePanel(MobileToolkitManager::Instance()->m_ProjectType);
}

void ForgetUser() {
    Analytics::EngineAnalytics().GDPRForgetUser();
    for (const auto& adapter : engine::FindComponents<IGDPRForgettable>()) adapter->GDPRForgetUser();
    Analytics::TWAnalytics::LogEvent(Analytics::AnalyticsEvents::GDPRForgetMe);
}

void InvokeConsentCallbacks() {
    for (const ConsentCallback callback : std::exchange(*s_ConsentCallbacks, {})) callback();
}

void InvokeChangeSettingsCallbacks() {
    OnConsentChanged.Raise();
}

}  // namespace Tarnwell::MobileToolkit::GDPR
