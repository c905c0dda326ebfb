#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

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
