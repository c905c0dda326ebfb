#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/toolkit/ProjectType.h"

namespace engine {
class Button;
class Label;
class RectTransform;
}  // namespace engine

namespace Tarnwell::MobileToolkit::GDPR {

/// The manage-data panel: a switch for each consent, and forget-me. Changes apply when it is closed.
/// Its templates are resources/GDPRManageSettings_PROD and _V0.
class GDPRPrivacy final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<GDPRPrivacy>& type);

    static engine::SceneObject& InstantiatePanel(ProjectType projectType);

    void ToggleAds();
    void ToggleAnalytics();
    void ShowForgetMePanel();
    void Back();

    engine::Ref<engine::RectTransform> m_ManageData_Panel;  ///< The part that scales in.
    engine::Ref<engine::Button> m_AdsButton;
    engine::Ref<engine::Button> m_AnalyticsButton;
    engine::Ref<engine::SceneObject> m_AdsON;
    engine::Ref<engine::SceneObject> m_AdsOFF;
    engine::Ref<engine::SceneObject> m_AnalyticsON;
    engine::Ref<engine::SceneObject> m_AnalyticsOFF;
    engine::Ref<engine::Button> m_BackButton;
    engine::Ref<engine::Button> m_ForgetMeButton;
    engine::Ref<engine::Label> m_TXT_ADS;
    engine::Ref<engine::Label> m_TXT_Analytics;
    engine::Ref<engine::Label> m_TXT_Forget;
    engine::Ref<engine::Label> m_TXT_DataHeader;
    engine::Ref<engine::Label> m_TXT_DataHeaderLink;
    engine::Ref<engine::Label> m_TXT_DataBody;
    engine::Ref<engine::Label> m_TXT_DataBack;

private:
    void HandleCreate() override;
    void Start() override;
    void FillLabels();
    void Toggle(bool& consent);
    void UpdateRows();

    bool m_AdConsent = false;
    bool m_AnalyticsConsent = false;
    bool m_ChangedSettings = false;  ///< Also after toggling there and back.
};

/// Makes its label open a web page: `GDPRLink: {m_Link: "https://example.com/privacy"}`.
class GDPRLink final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<GDPRLink>& type);

    /// Also shows the link as the label's text.
    void SetLink(std::string link);
    void GoToLink();

private:
    void HandleCreate() override;

    std::string m_Link;
};

}  // namespace Tarnwell::MobileToolkit::GDPR
