/*
 * Starts Facebook's service and sends analytics events to it. FacebookManager initializes the
 * service, and InitCallback sets the collection switches before it raises OnInit.
 * FacebookAnalytics listens for that event, because events logged earlier wait in its buffer.
 */
#include "services/adapters/FacebookManager.h"

#include <utility>

#include "engine/host/System.h"
#include "services/sdk/Facebook.h"
#include "services/toolkit/MobileToolkitProfile.h"

namespace Tarnwell::Facebook {
namespace {

sdk::Facebook& Sdk() {
    return engine::Service<sdk::Facebook>();
}

void SetCollection(bool enabled) {
    Sdk().SetAdvertiserIdCollectionEnabled(enabled);
    Sdk().SetAutoLogAppEventsEnabled(enabled);
}

void InitCallback() {
    if (!Sdk().IsInitialized()) return;

    const auto& profile = MobileToolkit::Common::MobileToolkitProfile::Instance();
    // Collection stays off while the question is open, and follows the answer once there is one.
    if (profile.IsConsentPending()) SetCollection(false);
    if (profile.HasAnswered()) SetCollection(profile.AnalyticsConsent());
    Sdk().DisableCodelessEvents();
    Sdk().ActivateApp();
    // Raised last, so that buffered events go out only after the switches are set.
    FacebookManager::OnInit.Raise();
}

}  // namespace

void FacebookManager::Start() {
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
    } else {
        Sdk().Initialize(&InitCallback);
    }
}

FacebookAnalytics::FacebookAnalytics() {
    FacebookManager::OnInit.Subscribe(this, &FacebookAnalytics::ShootBufferedEvents);
}

void FacebookAnalytics::SetConsent(bool consent) {
    m_HasConsent = consent;
    if (Sdk().IsInitialized()) SetCollection(consent);
}

void FacebookAnalytics::Send(const std::string& eventName, const sdk::EventData& data,
                             std::optional<float> valueToSum) {
    // Consent is checked before buffering, so refused events are not kept for later.
    if (!m_HasConsent) return;
    if (Sdk().IsInitialized()) {
        Sdk().LogAppEvent(eventName, valueToSum, data);
    } else {
        m_BufferedEvents.push_back({eventName, data});
    }
}

void FacebookAnalytics::ShootBufferedEvents() {
    // The exchange empties the member before the loop starts, so an event that is buffered again
    // meanwhile cannot disturb the iteration.
    for (const BufferedEvent& event : std::exchange(m_BufferedEvents, {})) LogEvent(event.EventName, event.Data);
}

}  // namespace Tarnwell::Facebook
