/*
 * Plays audio ads beside a logo that is linked to a marked element of the scene. Start loads the
 * adapter's settings, starts the service and passes on the player's consent. When the service
 * reports that it is up, the logo unit is created and wired to analytics. Showing and hiding act
 * on that one unit, so its presence doubles as the ready flag.
 */
#include "services/adapters/PlayOnManager.h"

#include "engine/host/System.h"
#include "engine/ui/Canvas.h"
#include "services/ads/AdSettings.h"
#include "services/analytics/TWAnalytics.h"
#include "services/consent/GDPR.h"
#include "services/toolkit/MobileToolkitProfile.h"

namespace Tarnwell::PlayOn {

using namespace MobileToolkit;

namespace {

sdk::AudioAds& Sdk() {
    return engine::Service<sdk::AudioAds>();
}

void PassConsent() {
    Sdk().SetGdprConsent(Common::MobileToolkitProfile::Instance().AdsConsent());
}

}  // namespace

PlayOnLogoPlacer::Place PlayOnLogoPlacer::GetPlacer(const std::string& name) {
    auto placers = engine::FindComponents<PlayOnLogoPlacer>();
    // The filter runs before the checks below, so a name that matches nothing throws even when
    // other placers exist, and the warning counts matching objects.
    if (!name.empty()) std::erase_if(placers, [&](const auto& placer) { return placer->Object().Name() != name; });

    if (placers.empty()) {
        throw std::runtime_error("[PlayOn] Could not find object with component PlayOnLogoPlacer in scene");
    }
    if (placers.size() > 1) {
        engine::log::Warning(
            "[PlayOn] There are multiple objects with component PlayOnLogoPlacer in the scene. Picking the first one");
    }
    engine::SceneObject& object = placers.front()->Object();
    // ShowAudioLogo dereferences both, so the placer has to sit beneath a canvas.
    return {object, object.GetComponentInParent<engine::Canvas>()};
}

std::vector<Ads::AdSettingsField> PlayOnManager::AdSettingsFields() {
    constexpr const char* CATEGORY = "Play On (Odeeo)";
    // The ad settings are searched for these exact keys, so a renamed key loads zero or an empty
    // text. The colour 183043227255 reads as red 183, green 43, blue 227 and alpha 255.
    return {
        {"m_PlayOnLogLevel", m_PlayOnLogLevel, {"Log Level", CATEGORY, "1"}},
        {"m_PlayOnApplicationKeyAndroid", m_PlayOnApplicationKeyAndroid, {"Application Key (Android)", CATEGORY, ""}},
        {"m_PlayOnApplicationKeyiOS", m_PlayOnApplicationKeyiOS, {"Application Key (iOS)", CATEGORY, ""}},
        {"m_PlayOnAppStoreID", m_PlayOnAppStoreID, {"App Store ID (iOS)", CATEGORY, ""}},
        {"m_PlayOnBackgroundColor", m_PlayOnBackgroundColor, {"Background Color", CATEGORY, "183043227255"}},
        {"m_PlayOnProgressBarTint", m_PlayOnProgressBarTint, {"Progress Bar Tint", CATEGORY, "255255255255"}},
        {"m_PlayOnActionButtonType", m_PlayOnActionButtonType, {"Non Reward Action Button", CATEGORY, "0"}},
        {"m_PlayOnActionButtonDelay", m_PlayOnActionButtonDelay, {"Non Reward Action Delay", CATEGORY, "10"}},
    };
}

bool PlayOnManager::IsInitialized() {
    return Sdk().IsInitialized();
}

void PlayOnManager::Start() {
    Ads::AdSettings::LoadSettingsIntoObject(*this);
    // Subscribed ahead of Initialize, so that a service that finishes within that call still gets
    // its logo.
    Sdk().OnInitializationFinished.Subscribe(this, &PlayOnManager::PrepareAudioLogo);
    Sdk().SetLogLevel(m_PlayOnLogLevel);
    Sdk().Initialize(m_PlayOnApplicationKeyAndroid, m_PlayOnAppStoreID);

    GDPR::OnConsentChanged.Subscribe(this, &PassConsent);
    // While the answer is pending there is nothing to pass yet, so the callback delivers it later.
    if (Common::MobileToolkitProfile::Instance().IsConsentPending()) {
        GDPR::AddConsentCallback(&PassConsent);
    } else {
        PassConsent();
    }
}

void PlayOnManager::HandlePause(bool paused) {
    Sdk().SetApplicationPaused(paused);
}

void PlayOnManager::PrepareAudioLogo() {
    m_AudioLogo = Sdk().CreateAudioLogo();
    m_AudioLogo->SetVisualization(m_PlayOnProgressBarTint, m_PlayOnBackgroundColor);
    m_AudioLogo->SetActionButton(m_PlayOnActionButtonType, m_PlayOnActionButtonDelay);
    m_AudioLogo->OnShow.Subscribe(this, [] { Analytics::TWAnalytics::LogEvent("Odeeo_AdShown"); });
    m_AudioLogo->OnClick.Subscribe(this, [] { Analytics::TWAnalytics::LogEvent("Odeeo_AdClicked"); });
}

void PlayOnManager::ShowAudioLogo(const std::string& transformName) {
    // Tested before the placer lookup, which would throw in a scene without a placer.
    if (!m_AudioLogo) return;
    const auto place = PlayOnLogoPlacer::GetPlacer(transformName);
    m_AudioLogo->LinkLogoTo(sdk::AdPosition::BottomCenter, *place.rectangle, *place.canvas);
    m_AudioLogo->ShowAd();
}

void PlayOnManager::ForceHideAudioLogo() {
    if (m_AudioLogo) m_AudioLogo->CloseAd();
}

}  // namespace Tarnwell::PlayOn
