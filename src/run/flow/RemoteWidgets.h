#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Shows the one of its objects that belongs to the remote `RingUnderstanding` variant. It chooses once.
class RemoteConfigSetActive final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<RemoteConfigSetActive>& type);

    static int GetSelectedRemoteConfigIndex();
    static std::vector<std::string> GetRemoteConfigNames();

    void ActiveObjects();
    void ActiveAllObjects(bool active);
    void ActiveObjectIndex(bool active, int index);

    std::vector<engine::Ref<engine::SceneObject>> m_Objects;  ///< By variant; entries may be empty.

private:
    void Start() override;
};

/// Shows a panel in the menu while the device is offline and has no interstitial in hand.
class RequestConnexion final : public engine::Component {
public:
    static constexpr std::string_view REMOTE_SETTINGS_REQUEST_CONNEXION_NAME = "connexion";

    static void Describe(engine::TypeInfo<RequestConnexion>& type);

    /// Does nothing outside the menu.
    void RequestCheckConnexion(bool show);

    engine::Ref<engine::SceneObject> m_MainContainer;

private:
    void Update() override;
};

}  // namespace sablewing::QXJ
