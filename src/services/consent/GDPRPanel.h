#pragma once

#include "engine/scene/Component.h"
#include "services/toolkit/ProjectType.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class LayoutGroup;
class Shadow;
}  // namespace engine

namespace Tarnwell::MobileToolkit::GDPR {

/// Asks for consent on the first launch. Accepting is the only way on; a refusal is made later, in `GDPRPrivacy`.
/// Its templates are resources/GDPRPanel_PROD and _V0, authored in the state of not having agreed.
class GDPRPanel final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<GDPRPanel>& type);

    static engine::SceneObject& InstantiatePanel(ProjectType projectType);

    void ToggleAgreement();
    void Accept();

    engine::Ref<engine::RectTransform> m_GDPR_Panel;  ///< The part that scales in.
    engine::Ref<engine::Button> m_BTN_Agree;
    engine::Ref<engine::Image> m_BTN_AgreeMainImage;
    engine::Ref<engine::Shadow> m_BTN_AgreeShadow;
    engine::Ref<engine::SceneObject> m_BTN_Agree_Checkmark;
    engine::Ref<engine::Button> m_BTN_OK;
    engine::Ref<engine::Shadow> m_BTN_OKShadow;
    engine::Ref<engine::LayoutGroup> m_AgreeLayout;
    engine::Ref<engine::Label> m_TXT_Header;
    engine::Ref<engine::Label> m_TXT_Body;
    engine::Ref<engine::Label> m_TXT_Footer;
    engine::Ref<engine::Label> m_TXT_Play;
    engine::Ref<engine::Label> m_TXT_Agree;

private:
    void HandleCreate() override;
    void Start() override;
    engine::Routine Co_RebuildAgreeLayout();

    bool m_Agreement = false;
};

}  // namespace Tarnwell::MobileToolkit::GDPR
