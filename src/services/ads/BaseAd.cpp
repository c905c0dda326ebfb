/*
 * Runs the part of an ad's life that is common to the units: a load turns a placement name into an
 * ID for the provider, and the provider's callbacks update readiness, inform the manager and send
 * a status notification. A failed load also starts a routine that loads again after a pause, so
 * failures repeat at a fixed interval.
 */
#include "services/ads/BaseAd.h"

#include "services/ads/AdManager.h"
#include "services/ads/AdSettings.h"

namespace Tarnwell::MobileToolkit::Ads {

void BaseAd::Load(std::string placementName) {
    m_PlacementName =
        placementName.empty() ? AdSettings::Required().GetDefaultPlacementName(m_AdType) : std::move(placementName);
    // Stored because Show passes this ID on, whatever placement name it is given.
    m_PlacementID = AdManager::GetPlacementID(m_AdType, m_PlacementName);
    _Load(m_PlacementID);
}

void BaseAd::_Load(const std::string& placementID) {
    if (!Ready()) ProviderLoad(placementID);
}

bool BaseAd::Show(std::string placementName) {
    m_PlacementName = std::move(placementName);
    return _Show(m_PlacementID);
}

void BaseAd::OnShow() {
    m_Manager.AdSeen(m_AdType, m_PlacementName, m_NetworkID);
    SendAdStatusNotification(AdStatus::Show);
}

void BaseAd::OnShowError(const std::string& error) {
    SendAdStatusNotification(AdStatus::ShowError, error);
}

void BaseAd::OnHide() {
    m_Manager.AdClosed(m_AdType);
    SendAdStatusNotification(AdStatus::Hide);
}

void BaseAd::OnClick() {
    m_Manager.AdClicked(m_AdType, m_PlacementName, m_NetworkID);
    SendAdStatusNotification(AdStatus::Click);
}

void BaseAd::OnLoadSuccess() {
    SetReady(true);
    SendAdStatusNotification(AdStatus::LoadSuccess);
}

void BaseAd::OnLoadError(const std::string& error) {
    SetReady(false);
    SendAdStatusNotification(AdStatus::LoadError, error);
    m_Manager.StartRoutine(RestartLoadRequest());
}

void BaseAd::SendAdStatusNotification(AdStatus status, const std::string& errorMessage) {
    m_Manager.SendAdStatusNotification(m_AdType, status);
    // Only the two error callbacks pass a text, so the other statuses end here; an error with an
    // empty text is not logged either.
    if (errorMessage.empty()) return;
    engine::log::Warning("[AdFlow] Ad {} ({}) error {}: {}", engine::EnumName(m_AdType), m_NetworkID,
                         engine::EnumName(status), errorMessage);
}

engine::Routine BaseAd::RestartLoadRequest() {
    co_await engine::Seconds(TIME_BETWEEN_REQUESTS);
    // The name is read after the wait, so a Show made in the meantime decides which placement is
    // loaded next.
    Load(m_PlacementName);
}

}  // namespace Tarnwell::MobileToolkit::Ads
