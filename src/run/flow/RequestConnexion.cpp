/*
 * Decides at every Update whether the connection panel shows, as long as its remote switch is on.
 * Update works out the condition, and RequestCheckConnexion applies it only in the menu.
 */
#include "run/flow/RequestConnexion.h"

#include "engine/host/System.h"
#include "run/flow/StateManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/RemoteSettings.h"
#include "services/sdk/Network.h"

namespace sablewing::QXJ {

namespace Ads = Tarnwell::MobileToolkit::Ads;
namespace RemoteSettings = Tarnwell::MobileToolkit::Analytics::RemoteSettings;

void RequestConnexion::Describe(engine::TypeInfo<RequestConnexion>& type) {
    type.Field("m_MainContainer", &RequestConnexion::m_MainContainer);
}

void RequestConnexion::Update() {
    if (!RemoteSettings::GetBool(REMOTE_SETTINGS_REQUEST_CONNEXION_NAME)) return;
    // Ads are asked about only when the network is unreachable. Once either condition fails the
    // argument is false, which hides the panel again.
    RequestCheckConnexion(!engine::Service<Tarnwell::sdk::Network>().IsReachable() &&
                          !Ads::AdManager::IsAdReady(Ads::AdType::Interstitial));
}

void RequestConnexion::RequestCheckConnexion(bool show) {
    if (StateManager::Instance()->GetState() == State::MENU) m_MainContainer->SetActive(show);
}

}  // namespace sablewing::QXJ
