/*
 * Holds two widgets that follow remote settings in different ways. RemoteConfigSetActive picks one
 * object by variant, either in Start or when the store reports that it is initialised.
 * RequestConnexion instead decides again at every Update, so its panel follows the network and the
 * ads while the menu is open.
 */
#include "run/flow/RemoteWidgets.h"

#include "engine/host/System.h"
#include "run/flow/RemoteManager.h"
#include "run/flow/StateManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/RemoteSettings.h"
#include "services/sdk/Network.h"

namespace sablewing::QXJ {

namespace Ads = Tarnwell::MobileToolkit::Ads;
namespace RemoteSettings = Tarnwell::MobileToolkit::Analytics::RemoteSettings;

void RemoteConfigSetActive::Describe(engine::TypeInfo<RemoteConfigSetActive>& type) {
    type.Field("m_Objects", &RemoteConfigSetActive::m_Objects);
}

void RemoteConfigSetActive::Start() {
    if (RemoteSettings::Initialized()) {
        ActiveObjects();
    } else {
        RemoteSettings::OnInitialize.Subscribe(this, &RemoteConfigSetActive::ActiveObjects);
    }
}

void RemoteConfigSetActive::ActiveObjects() {
    ActiveAllObjects(false);
    // With three objects and the variant Ux, index 1 is shown while 0 and 2 stay hidden.
    ActiveObjectIndex(true, GetSelectedRemoteConfigIndex());
}

void RemoteConfigSetActive::ActiveAllObjects(bool active) {
    for (int i = 0; i < std::ssize(m_Objects); ++i) ActiveObjectIndex(active, i);
}

void RemoteConfigSetActive::ActiveObjectIndex(bool active, int index) {
    if (index >= 0 && index < std::ssize(m_Objects) && m_Objects[index]) m_Objects[index]->SetActive(active);
}

int RemoteConfigSetActive::GetSelectedRemoteConfigIndex() {
    // The variant's number serves as the index: Default is 0, Ux 1 and Tutorial 2, so m_Objects
    // must keep the order of the enum.
    return static_cast<int>(RemoteManager::GetRingUnderstanding());
}

std::vector<std::string> RemoteConfigSetActive::GetRemoteConfigNames() {
    std::vector<std::string> names;
    // The names come from what ENGINE_ENUM lists, so a new variant has to be added there as well
    // as to the enum.
    for (const auto& entry : engine::EnumInfoOf<RingUnderstanding>().entries) names.emplace_back(entry.name);
    return names;
}

void RequestConnexion::Describe(engine::TypeInfo<RequestConnexion>& type) {
    type.Field("m_MainContainer", &RequestConnexion::m_MainContainer);
}

void RequestConnexion::Update() {
    // While the switch is off the panel is left as it is, neither shown nor hidden.
    if (!RemoteSettings::GetBool(REMOTE_SETTINGS_REQUEST_CONNEXION_NAME)) return;
    RequestCheckConnexion(!engine::Service<Tarnwell::sdk::Network>().IsReachable() &&
                          !Ads::AdManager::IsAdReady(Ads::AdType::Interstitial));
}

void RequestConnexion::RequestCheckConnexion(bool show) {
    if (StateManager::Instance()->GetState() == State::MENU) m_MainContainer->SetActive(show);
}

}  // namespace sablewing::QXJ
