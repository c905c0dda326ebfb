/*
 * Lets the player change the ads and analytics consents, or ask to be forgotten, and makes labels
 * open web links. The panel works on its own copies of the two answers: `Start` reads them from
 * the profile, the switches flip them, and `Back` writes them back and tells the listeners. Until
 * `Back` runs, nothing outside the panel sees a change. Forget-me takes a separate path through a
 * native dialog and leaves the switches alone.
 */
#include "services/consent/GDPRPrivacy.h"

#include "engine/content/Content.h"
#include "engine/host/Application.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "presentation/tweening/DOTweenExtensions.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/TWAnalytics.h"
#include "services/consent/GDPR.h"
#include "services/consent/GDPRCommons.h"
#include "services/native/VQJNative.h"
#include "services/toolkit/MobileToolkitManager.h"
#include "services/toolkit/MobileToolkitProfile.h"

namespace Tarnwell::MobileToolkit::GDPR {
namespace {

using Common::MobileToolkitProfile;
using GDPRCommons::GetText;

// The answer is part of the event's name, not of its data: the prefix is followed by "True" or
// "False".
void LogConsent(const std::string& prefix, bool consent) {
    Analytics::TWAnalytics::LogEvent(prefix + (consent ? "True" : "False"));
}

}  // namespace

// As in `GDPRPanel`, the names tie the templates to the fields. The operations are registered by
// name too, so their strings matter as much.
void GDPRPrivacy::Describe(engine::TypeInfo<GDPRPrivacy>& type) {
    type.Field("m_ManageData_Panel", &GDPRPrivacy::m_ManageData_Panel);
    type.Field("m_AdsButton", &GDPRPrivacy::m_AdsButton);
    type.Field("m_AnalyticsButton", &GDPRPrivacy::m_AnalyticsButton);
    type.Field("m_AdsON", &GDPRPrivacy::m_AdsON);
    type.Field("m_AdsOFF", &GDPRPrivacy::m_AdsOFF);
    type.Field("m_AnalyticsON", &GDPRPrivacy::m_AnalyticsON);
    type.Field("m_AnalyticsOFF", &GDPRPrivacy::m_AnalyticsOFF);
    type.Field("m_BackButton", &GDPRPrivacy::m_BackButton);
    type.Field("m_ForgetMeButton", &GDPRPrivacy::m_ForgetMeButton);
    type.Field("m_TXT_ADS", &GDPRPrivacy::m_TXT_ADS);
    type.Field("m_TXT_Analytics", &GDPRPrivacy::m_TXT_Analytics);
    type.Field("m_TXT_Forget", &GDPRPrivacy::m_TXT_Forget);
    type.Field("m_TXT_DataHeader", &GDPRPrivacy::m_TXT_DataHeader);
    type.Field("m_TXT_DataHeaderLink", &GDPRPrivacy::m_TXT_DataHeaderLink);
    type.Field("m_TXT_DataBody", &GDPRPrivacy::m_TXT_DataBody);
    type.Field("m_TXT_DataBack", &GDPRPrivacy::m_TXT_DataBack);
    type.Operation("ToggleAds", &GDPRPrivacy::ToggleAds);
    type.Operation("ToggleAnalytics", &GDPRPrivacy::ToggleAnalytics);
    type.Operation("ShowForgetMePanel", &GDPRPrivacy::ShowForgetMePanel);
    type.Operation("Back", &GDPRPrivacy::Back);
}

engine::SceneObject& GDPRPrivacy::InstantiatePanel(ProjectType projectType) {
    return engine::Instantiate(*engine::LoadResourceTemplate(
        projectType == ProjectType::VZero ? "GDPRManageSettings_V0" : "GDPRManageSettings_PROD"));
}

void GDPRPrivacy::HandleCreate() {
    FillLabels();
    m_AdsButton->onClick.Subscribe(this, &GDPRPrivacy::ToggleAds);
    m_AnalyticsButton->onClick.Subscribe(this, &GDPRPrivacy::ToggleAnalytics);
    m_ForgetMeButton->onClick.Subscribe(this, &GDPRPrivacy::ShowForgetMePanel);
    m_BackButton->onClick.Subscribe(this, &GDPRPrivacy::Back);
    // Starts at zero size, so that nothing shows before `Start` begins the scaling.
    m_ManageData_Panel->Object().SetLocalScale({});
}

void GDPRPrivacy::FillLabels() {
    const engine::Json texts = GDPRCommons::GetLocalizationDictionary(ProjectType::VZero);
    // The labels come from one set of texts whatever the project type; only the body differs, by
    // its key.
    const bool isPrototype = MobileToolkitManager::Instance()->ProjectType() == ProjectType::VZero;
    m_TXT_ADS->SetText(GetText(texts, "gdpr", "ads"));
    m_TXT_Analytics->SetText(GetText(texts, "gdpr", "analytics"));
    m_TXT_DataHeader->SetText(GetText(texts, "managedata", "header"));
    m_TXT_DataHeaderLink->SetText(GetText(texts, "managedata", "headerlink"));
    m_TXT_DataBody->SetText(GetText(texts, "managedata", isPrototype ? "body_v0" : "body_prod"));
    m_TXT_DataBack->SetText(GetText(texts, "managedata", "back"));
    m_TXT_Forget->SetText(GetText(texts, "managedata", "forget"));
}

// The consent fields are false until this point, so the rows must be updated after the profile has
// been read, or both would show as off.
void GDPRPrivacy::Start() {
    DOTweenHelpers::DOTweenPresets::DOPreset_ScaleUp_Elastic(*m_ManageData_Panel);
    m_AdConsent = MobileToolkitProfile::Instance().AdsConsent();
    m_AnalyticsConsent = MobileToolkitProfile::Instance().AnalyticsConsent();
    UpdateRows();
}

void GDPRPrivacy::ToggleAds() {
    Toggle(m_AdConsent);
}

void GDPRPrivacy::ToggleAnalytics() {
    Toggle(m_AnalyticsConsent);
}

// Takes the field by reference, so one body serves both switches. The changed flag is only ever
// set, so switching off and on again still counts as a change in `Back`.
void GDPRPrivacy::Toggle(bool& consent) {
    consent = !consent;
    m_ChangedSettings = true;
    UpdateRows();
}

// Shows exactly one object of each ON/OFF pair, whatever state the template was saved in.
void GDPRPrivacy::UpdateRows() {
    m_AdsON->SetActive(m_AdConsent);
    m_AdsOFF->SetActive(!m_AdConsent);
    m_AnalyticsON->SetActive(m_AnalyticsConsent);
    m_AnalyticsOFF->SetActive(!m_AnalyticsConsent);
}

void GDPRPrivacy::ShowForgetMePanel() {
    const engine::Json texts = GDPRCommons::GetLocalizationDictionary(MobileToolkitManager::Instance()->ProjectType());
    const auto text = [&](std::string_view key) { return GetText(texts, "managedata", key); };
    // Accepting runs `ForgetUser`, a free function that needs nothing from this panel; refusing
    // has no handler. The panel stays open either way.
    Native::VQJNative::Dialogs().ShowDialog(text("header"), text("disclaimer"), text("accept"), &ForgetUser,
                                            text("refuse"), {});
}

// Closes the panel, and applies the answers only if a switch was pressed. Otherwise nothing is
// logged, stored or raised.
void GDPRPrivacy::Back() {
    if (m_ChangedSettings) {
        // Ahead of the change, so that a refusal is the last thing that analytics hears.
        LogConsent(Analytics::AnalyticsEvents::GDPRAdConsentPrefix, m_AdConsent);
        LogConsent(Analytics::AnalyticsEvents::GDPRAnalyticsConsentPrefix, m_AnalyticsConsent);
        // Has to be stored before the listeners are told, because they read the profile. When
        // analytics is switched off, the "False" event is logged first, then false is stored, and
        // only then does `PassConsent` hand it to the back-ends.
        MobileToolkitProfile::Instance().SetConsent(m_AdConsent, m_AnalyticsConsent);
        InvokeChangeSettingsCallbacks();
    }
    engine::Destroy(Object());
}

void GDPRLink::Describe(engine::TypeInfo<GDPRLink>& type) {
    type.Field("m_Link", &GDPRLink::m_Link);
    type.Operation("SetLink", &GDPRLink::SetLink);
    type.Operation("GoToLink", &GDPRLink::GoToLink);
}

// Adds the button itself, so the template does not have to supply one.
void GDPRLink::HandleCreate() {
    Object().AddComponent<engine::Button>().onClick.Subscribe(this, &GDPRLink::GoToLink);
}

// Needs a label on the same object. A link that comes from the template's `m_Link` does not pass
// through here, so the label then keeps its authored text.
void GDPRLink::SetLink(std::string link) {
    m_Link = std::move(link);
    GetComponent<engine::Label>()->SetText(m_Link);
}

// Reads the field at the time of the click, so a later `SetLink` takes effect without subscribing
// again.
void GDPRLink::GoToLink() {
    engine::App().OpenUrl(m_Link);
}

}  // namespace Tarnwell::MobileToolkit::GDPR
