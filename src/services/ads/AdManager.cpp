/*
 * Creates the configured ad platform, brings it up once the player's consent is settled, and then
 * routes load, show and hide requests to one unit per ad type. Preinitialize has to come first,
 * because it creates the platform that Initialize needs. Interstitial requests also pass a pacing
 * test on tries and elapsed time. The units report back through AdSeen, AdClicked and AdClosed,
 * which update the counters and raise the public events.
 */
#include "services/ads/AdManager.h"

#include "core/text/TimeExtensions.h"
#include "services/ads/AdSettings.h"
#include "services/consent/GDPR.h"
#include "services/native/VQJNative.h"
#include "services/toolkit/BuildSettings.h"
#include "services/toolkit/MobileToolkitProfile.h"

namespace Tarnwell::MobileToolkit::Ads {

using Common::MobileToolkitProfile;

AdManager::PlatformFactory AdManager::GetPlatformType() {
    // The match is exact against the registered full or short type name. An empty or misspelt
    // setting gives null, and Preinitialize then creates no platform.
    const auto found = s_Platforms->find(AdSettings::Required().MainAdPlatformClassName);
    return found == s_Platforms->end() ? nullptr : found->second;
}

engine::Routine AdManager::Preinitialize() {
    const auto manager = _Instance();
    if (!manager || !HasPlatform()) co_return;
    // Created even for a platform without a pre-initialisation, since Initialize returns at once
    // when there is no platform.
    manager->m_ActivePlatform = GetPlatformType()();
    if (manager->m_ActivePlatform->HasPreinitialization()) co_await manager->m_ActivePlatform->Preinitialize();
}

void AdManager::Initialize() {
    const auto manager = _Instance();
    if (!manager || !manager->m_ActivePlatform) return;

    if (MobileToolkitProfile::Instance().IsConsentPending()) {
        // Calls back into this same method, which then takes the other branch. If two calls were
        // made while consent was pending, the second callback finds the routine running or
        // finished and starts nothing.
        GDPR::AddConsentCallback(&AdManager::Initialize);
    } else if (!manager->m_IsInitialized && !manager->m_Initialization.IsRunning()) {
        manager->m_Initialization = manager->StartRoutine(manager->Co_Initialize());
    }
}

bool AdManager::IsInitialized() {
    const auto manager = _Instance();
    return manager && manager->m_IsInitialized;
}

engine::Routine AdManager::Co_Initialize() {
    const AdSettings& settings = AdSettings::Required();
    // Copied so that the setters can change the pacing at run time; a value set before this point
    // is overwritten.
    m_MaxTimeBetweenFullScreenAd = settings.MaxTimeBetweenFullScreenAd;
    m_MaxTriesBetweenInterstitials = settings.MaxTriesBetweenInterstitials;
    m_IsPlaytestBuild = BuildSystem::IsPlaytest();

    // An answer already given reaches the platform before it starts; later changes arrive through
    // the subscription.
    if (MobileToolkitProfile::Instance().HasAnswered()) PassConsent();
    GDPR::OnConsentChanged.Subscribe(this, &AdManager::PassConsent);

    co_await m_ActivePlatform->Initialize();
    CreateUnits();

    // Counts the time rule from start-up, so with a limit of 60 seconds no interstitial passes on
    // time alone in the first minute.
    m_LastFullScreenAdTimestamp = TimeExtensions::ToTimestamp(engine::Calendar::LocalNow());
    m_ActivePlatform->PostInitialization();
    m_IsInitialized = true;
}

void AdManager::CreateUnits() {
    const AdSettings& settings = AdSettings::Required();
    if (settings.EnableBanners && !m_IsPlaytestBuild) {
        m_Banner = m_ActivePlatform->CreateBanner(*this);
        m_Banner->Load();
        // ShowAd looks the unit up through the manager, so m_Banner must be assigned by now.
        if (settings.ShowBannerOnLoad) ShowAd(AdType::Banner);
    }
    if (settings.EnableInterstitials && !m_IsPlaytestBuild) {
        m_Interstitial = m_ActivePlatform->CreateInterstitial(*this);
        m_Interstitial->Load();
    }
    // Created in a playtest build too, unlike the other two units; ShowAd refuses it there and
    // shows a dialog.
    if (settings.EnableRewardedVideos) {
        m_RewardedVideo = m_ActivePlatform->CreateRewardedVideo(*this);
        m_RewardedVideo->Load();
    }
}

void AdManager::PassConsent() {
    m_ActivePlatform->SetConsent(MobileToolkitProfile::Instance().AdsConsent());
}

BaseAd* AdManager::GetAd(AdType type) const {
    switch (type) {
        case AdType::Banner:
            return m_Banner.get();
        case AdType::Interstitial:
            return m_Interstitial.get();
        case AdType::RewardedVideo:
            return m_RewardedVideo.get();
        default:
            return nullptr;
    }
}

BaseAd* AdManager::FindAd(AdType type) {
    const auto manager = _Instance();
    return manager ? manager->GetAd(type) : nullptr;
}

void AdManager::LoadAd(AdType adType, const std::string& placementName) {
    if (BaseAd* ad = FindAd(adType)) ad->Load(placementName);
}

bool AdManager::ShowAd(AdType adType, const std::string& placementName) {
    const auto manager = _Instance();
    if (!manager) return false;

    // Returns ahead of the pacing test, so requests in a playtest build do not count as tries.
    if (manager->m_IsPlaytestBuild) {
        if (adType == AdType::RewardedVideo) {
            Native::VQJNative::Dialogs().ShowDialog("Ads disabled", "Ads have been deactivated for this test", "OK",
                                                    {});
        }
        return false;
    }
    // The try counts even when the request is refused or the ad fails to show, since the count
    // goes back to 0 in AdClosed. With a limit of 3 and no time rule, requests one and two are
    // refused and the third passes; if nothing is shown, the fourth passes too.
    if (adType == AdType::Interstitial && !manager->PacingAllows(++manager->m_InterstitialTriesSinceLast)) return false;

    BaseAd* ad = manager->GetAd(adType);
    return ad &&
           ad->Show(placementName.empty() ? AdSettings::Required().GetDefaultPlacementName(adType) : placementName);
}

void AdManager::HideAd(AdType adType) {
    if (adType != AdType::Banner) return;
    if (BaseAd* banner = FindAd(adType)) banner->Hide();
}

bool AdManager::IsAdReady(AdType adType) {
    const BaseAd* ad = FindAd(adType);
    return ad && ad->Ready();
}

bool AdManager::WillInterstitialBeShown() {
    if (!IsAdReady(AdType::Interstitial)) return false;
    const auto manager = _Instance();
    // The ready check above proves that both the manager and the unit exist. Adding 1 stands for
    // the increment that ShowAd would make.
    return !manager->m_Interstitial->IsShowing() && manager->PacingAllows(manager->m_InterstitialTriesSinceLast + 1);
}

bool AdManager::PacingAllows(int tries) const {
    if (m_MaxTriesBetweenInterstitials == 0 && m_MaxTimeBetweenFullScreenAd == 0) return true;
    // Either rule is enough, and a rule set to 0 cannot grant a request. With 3 tries and 60
    // seconds, a second try passes after 61 seconds, and a third passes after 5.
    const bool enoughTries = m_MaxTriesBetweenInterstitials >= 1 && tries >= m_MaxTriesBetweenInterstitials;
    const bool enoughTime =
        m_MaxTimeBetweenFullScreenAd >= 1 &&
        TimeExtensions::SecondsSinceTimestamp(m_LastFullScreenAdTimestamp) > m_MaxTimeBetweenFullScreenAd;
    return enoughTries || enoughTime;
}

void AdManager::SetMaxTriesBetweenInterstitials(int tries) {
    if (const auto manager = _Instance()) manager->m_MaxTriesBetweenInterstitials = tries;
}

void AdManager::SetMaxTimeBetweenFullScreenAds(int seconds) {
    if (const auto manager = _Instance()) manager->m_MaxTimeBetweenFullScreenAd = seconds;
}

bool AdManager::IsBannerVisible() {
    const auto manager = _Instance();
    return manager && manager->m_Banner && manager->m_Banner->Shown();
}

float AdManager::BannerYMax() {
    return IsBannerVisible() ? _Instance()->m_Banner->GetYMax() : 0;
}

void AdManager::StaticStartRoutine(engine::Routine routine) {
    // Without a manager the routine is dropped, so callers must not depend on its completion.
    if (const auto manager = _Instance()) manager->StartRoutine(std::move(routine));
}

std::string AdManager::GetPlacementID(AdType adType, const std::string& placementName) {
    return AdSettings::Required().GetPlacementID(adType, placementName);
}

void AdManager::AdSeen(AdType type, const std::string& placementName, const std::string& networkName) {
    if (type == AdType::RewardedVideo) MobileToolkitProfile::Instance().AdRewardedSeen();
    if (type == AdType::Interstitial) MobileToolkitProfile::Instance().AdInterSeen();
    OnAdSeen.Raise(type, placementName, networkName);
}

void AdManager::AdClicked(AdType type, const std::string& placementName, const std::string& networkName) {
    OnAdClicked.Raise(type, placementName, networkName);
}

void AdManager::AdClosed(AdType type) {
    if (type == AdType::Interstitial || type == AdType::RewardedVideo) {
        // A rewarded video restarts the pacing as well. With a limit of 3 tries, an interstitial
        // then needs three new requests, unless the time rule allows it earlier.
        m_InterstitialTriesSinceLast = 0;
        m_LastFullScreenAdTimestamp = TimeExtensions::ToTimestamp(engine::Calendar::LocalNow());
    }
    OnAdClosed.Raise(type);
}

void AdManager::SendAdStatusNotification(AdType type, AdStatus status) {
    OnAdStatusChanged.Raise(type, status);
}

bool AdManager::FakeInterstitialsAvailable() const {
    return AdSettings::Required().FakeInterstitialsAvailable;
}

bool AdManager::FakeRewardedVideosAvailable() const {
    return AdSettings::Required().FakeRewardedVideosAvailable;
}

}  // namespace Tarnwell::MobileToolkit::Ads
