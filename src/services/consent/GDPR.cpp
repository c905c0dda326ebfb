/*
 * Joins the consent panels to the code that waits for their answers. Callbacks queued here run
 * once on acceptance, while later changes go out through `OnConsentChanged`; neither carries the
 * answers, which listeners read from the profile.
 */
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

engine::Static<std::vector<ConsentCallback>> ConsentCallbacks;

}  // namespace

void AddConsentCallback(ConsentCallback callback) {
    // Callbacks are plain function pointers, so equality is enough to find a duplicate.
    if (std::ranges::count(*ConsentCallbacks, callback) == 0) ConsentCallbacks->push_back(callback);
}

void AskConsentIfNeeded(ConsentCallback callback) {
    if (!Common::MobileToolkitProfile::Instance().IsConsentPending()) {
        if (callback) callback();
        return;
    }
    if (callback) ConsentCallbacks->push_back(callback);
    GDPRPanel::InstantiatePanel(MobileToolkitManager::Instance()->ProjectType());
}

void ChangeGDPRSettings() {
    GDPRPrivacy::InstantiatePanel(MobileToolkitManager::Instance()->ProjectType());
}

void ForgetUser() {
    Analytics::EngineAnalytics().GDPRForgetUser();
    // Adapters are found by their interface, so a new one needs no registration here but must
    // exist as a component when this runs.
    for (const auto& adapter : engine::FindComponents<IGDPRForgettable>()) adapter->GDPRForgetUser();
    Analytics::TWAnalytics::LogEvent(Analytics::AnalyticsEvents::GDPRForgetMe);
}

void InvokeConsentCallbacks() {
    // The list is emptied first, so a callback may queue itself again without disturbing this
    // loop; it then waits for the next acceptance.
    for (const ConsentCallback callback : std::exchange(*ConsentCallbacks, {})) callback();
}

void InvokeChangeSettingsCallbacks() {
    OnConsentChanged.Raise();
}

}  // namespace Tarnwell::MobileToolkit::GDPR
