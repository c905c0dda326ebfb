/*
 * Runs the first-launch consent panel, from filling its labels to storing the answer.
 * `HandleCreate` sets the texts, connects the buttons and shrinks the panel to nothing, and
 * `Start` scales it up. The tick box switches the OK button on and off, and OK leads to `Accept`,
 * which stores the consent, releases the waiting callbacks and removes the panel.
 */
#include "services/consent/GDPRPanel.h"

#include "engine/content/Content.h"
#include "engine/host/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "presentation/tweening/DOTweenExtensions.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/TWAnalytics.h"
#include "services/consent/GDPR.h"
#include "services/consent/GDPRCommons.h"
#include "services/toolkit/MobileToolkitProfile.h"

namespace Tarnwell::MobileToolkit::GDPR {
namespace {

constexpr float AGREED_BOX_ALPHA = 0.5f;

}  // namespace

// The strings are the names the templates use for these fields, so a rename has to be made in both
// places.
void GDPRPanel::Describe(engine::TypeInfo<GDPRPanel>& type) {
    type.Field("m_GDPR_Panel", &GDPRPanel::m_GDPR_Panel);
    type.Field("m_BTN_Agree", &GDPRPanel::m_BTN_Agree);
    type.Field("m_BTN_AgreeMainImage", &GDPRPanel::m_BTN_AgreeMainImage);
    type.Field("m_BTN_AgreeShadow", &GDPRPanel::m_BTN_AgreeShadow);
    type.Field("m_BTN_Agree_Checkmark", &GDPRPanel::m_BTN_Agree_Checkmark);
    type.Field("m_BTN_OK", &GDPRPanel::m_BTN_OK);
    type.Field("m_BTN_OKShadow", &GDPRPanel::m_BTN_OKShadow);
    type.Field("m_AgreeLayout", &GDPRPanel::m_AgreeLayout);
    type.Field("m_TXT_Header", &GDPRPanel::m_TXT_Header);
    type.Field("m_TXT_Body", &GDPRPanel::m_TXT_Body);
    type.Field("m_TXT_Footer", &GDPRPanel::m_TXT_Footer);
    type.Field("m_TXT_Play", &GDPRPanel::m_TXT_Play);
    type.Field("m_TXT_Agree", &GDPRPanel::m_TXT_Agree);
}

engine::SceneObject& GDPRPanel::InstantiatePanel(ProjectType projectType) {
    return engine::Instantiate(
        *engine::LoadResourceTemplate(projectType == ProjectType::VZero ? "GDPRPanel_V0" : "GDPRPanel_PROD"));
}

void GDPRPanel::HandleCreate() {
    const engine::Json texts = GDPRCommons::GetLocalizationDictionary(ProjectType::VZero);
    const auto text = [&](std::string_view key) { return GDPRCommons::GetText(texts, "gdpr", key); };
    // Only the header has the placeholder replaced; %APP% in another text would be shown as it
    // stands.
    m_TXT_Header->SetText(engine::ReplaceAll(text("header"), "%APP%", engine::App().ProductName()));
    m_TXT_Body->SetText(text("body"));
    m_TXT_Footer->SetText(text("explanation"));
    m_TXT_Agree->SetText(text("agree"));
    m_TXT_Play->SetText(text("play"));
    StartRoutine(Co_RebuildAgreeLayout());

    m_BTN_Agree->onClick.Subscribe(this, &GDPRPanel::ToggleAgreement);
    m_BTN_OK->onClick.Subscribe(this, &GDPRPanel::Accept);
    // Opened from a routine, the panel is drawn once before its `Start`.
    m_GDPR_Panel->Object().SetLocalScale({});
}

// Waits for the end of the frame, so that the layout is rebuilt after the new label texts have
// been set.
engine::Routine GDPRPanel::Co_RebuildAgreeLayout() {
    co_await engine::EndOfFrame();
    engine::RebuildLayout(m_AgreeLayout->Object());
}

void GDPRPanel::Start() {
    DOTweenHelpers::DOTweenPresets::DOPreset_ScaleUp_Elastic(*m_GDPR_Panel);
}

// Sets every part from the one flag, so the box and the OK button cannot disagree. A second press
// takes the agreement back and disables OK again.
void GDPRPanel::ToggleAgreement() {
    m_Agreement = !m_Agreement;
    m_BTN_Agree_Checkmark->SetActive(m_Agreement);
    m_BTN_AgreeShadow->SetEnabled(!m_Agreement);
    m_BTN_AgreeMainImage->SetAlpha(m_Agreement ? AGREED_BOX_ALPHA : 1);
    m_BTN_OK->SetInteractable(m_Agreement);
    m_BTN_OKShadow->SetEnabled(m_Agreement);
}

// Grants both ads and analytics; this panel offers no separate choice.
void GDPRPanel::Accept() {
    Common::MobileToolkitProfile::Instance().SetConsent(true, true);
    Analytics::TWAnalytics::LogEvent(Analytics::AnalyticsEvents::GDPRInitialConsent);
    // Must follow `SetConsent`: the waiting `TWAnalytics::Initialize` checks the profile again,
    // and would only queue itself once more if consent were still pending.
    InvokeConsentCallbacks();
    engine::Destroy(Object());
}

}  // namespace Tarnwell::MobileToolkit::GDPR
