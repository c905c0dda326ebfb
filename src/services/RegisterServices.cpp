/*
 * Wires the service layer into the engine in two stages. First the component and settings types go
 * into the registry, after those of the presentation layer. Then two functions are handed over to
 * run at start: one gives the toolkit its concrete adapters, sorted into platforms to instantiate,
 * receivers of analytics events, ad platforms and the notification back-end, and the other ties
 * the game's sound to full-screen ads. Nothing is stored here; the lists and events belong to the
 * toolkit's classes.
 */
#include "services/RegisterServices.h"

#include "engine/content/Registry.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/audio/AudioManager.h"
#include "services/adapters/APSManager.h"
#include "services/adapters/AdjustManager.h"
#include "services/adapters/AppLovinMAXPlatform.h"
#include "services/adapters/FacebookManager.h"
#include "services/adapters/FirebaseAnalytics.h"
#include "services/adapters/GameAnalyticsManager.h"
#include "services/adapters/PlayOnManager.h"
#include "services/ads/AdSettings.h"
#include "services/ads/EditorFakeAdsPlatform.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/EngineAnalytics.h"
#include "services/analytics/TWAnalytics.h"
#include "services/consent/GDPRPanel.h"
#include "services/consent/GDPRPrivacy.h"
#include "services/notifications/AndroidLocalNotifications.h"
#include "services/notifications/LocalNotificationsSettings.h"
#include "services/toolkit/BuildSettings.h"
#include "services/widgets/LoadingScene.h"
#include "services/widgets/RewardedAdButton.h"
#include "services/widgets/SafeZoneUIContainer.h"

namespace Tarnwell {
namespace {

using Analytics::GameAnalytics::GameAnalyticsManager;
using MobileToolkit::MobileToolkitManager;
using MobileToolkit::Ads::AdManager;
using MobileToolkit::Ads::AdStatus;
using MobileToolkit::Ads::AdType;

/// The only place that names the adapters.
void AddAdapters() {
    using Category = MobileToolkitManager::PlatformType;
    // The category is the second half of each registration: it files the adapter by its role, not
    // by its vendor. An adapter that is missing from this list is not offered to the toolkit for
    // instantiation, even if its event back-end is added below.
    MobileToolkitManager::AddInstantiablePlatform<GameAnalyticsManager>(Category::Analytics);
    MobileToolkitManager::AddInstantiablePlatform<Facebook::FacebookManager>(Category::Analytics);
    MobileToolkitManager::AddInstantiablePlatform<APS::APSManager>(Category::Analytics);
    MobileToolkitManager::AddInstantiablePlatform<TWAdjust::AdjustManager>(Category::Attribution);
    MobileToolkitManager::AddInstantiablePlatform<PlayOn::PlayOnManager>(Category::ExtraAds);
    MobileToolkitManager::AddInstantiablePlatform<LocalNotifications::LocalNotificationsManager>(
        Category::Notification);
    MobileToolkitManager::AddInstantiablePlatform<TWFirebase::FirebaseFlintmoorMAX>(Category::Other);

    namespace TWAnalytics = MobileToolkit::Analytics::TWAnalytics;
    // These take the analytics events. GameAnalyticsManager stands in both lists because one class
    // starts its service and sends to it, while for Facebook the start (FacebookManager) and the
    // sending (FacebookAnalytics) are separate classes.
    TWAnalytics::AddPlatform<MobileToolkit::Analytics::EngineAnalytics>();
    TWAnalytics::AddPlatform<GameAnalyticsManager>();
    TWAnalytics::AddPlatform<Facebook::FacebookAnalytics>();
    TWAnalytics::AddPlatform<TWFirebase::FirebaseAnalytics>();

    AdManager::AddPlatform<AppLovinMAX::AppLovinMAXPlatform>();
    AdManager::AddPlatform<MobileToolkit::Ads::EditorFakeAds::EditorFakeAdsPlatform>();

    LocalNotifications::LocalNotificationsManager::SetPlatformType<
        LocalNotifications::Android::AndroidLocalNotifications>();
}

void AdManager_OnAdStatusChanged(AdType type, AdStatus status) {
    // Banners leave the sound alone, since they share the screen with a running game.
    if (type != AdType::Interstitial && type != AdType::RewardedVideo) return;
    // The volume comes back only on Hide, so a full-screen ad that reports Show has to report Hide
    // as well. Any other status passes both tests and changes nothing.
    if (status == AdStatus::Show) Audio::AudioManager::VolumeOff();
    if (status == AdStatus::Hide) Audio::AudioManager::VolumeOn();
}

void MuteGameDuringFullScreenAds() {
    // A free function has no object whose end could cancel the subscription, so the application's
    // lifetime stands in as the owner.
    AdManager::OnAdStatusChanged.Subscribe(engine::ApplicationLifetime(), &AdManager_OnAdStatusChanged);
}

}  // namespace

void RegisterServices(engine::Registry& registry) {
    RegisterPresentation(registry);

    registry.Add<MobileToolkitManager>();
    registry.Add<MobileToolkit::GDPR::GDPRPanel>();
    registry.Add<MobileToolkit::GDPR::GDPRPrivacy>();
    registry.Add<MobileToolkit::GDPR::GDPRLink>();
    registry.Add<PlayOn::PlayOnLogoPlacer>();
    registry.Add<SplashScreen::LoadingScene>();
    registry.Add<Widgets::RewardedAdButton>();
    registry.Add<Widgets::SafeZoneUIContainer>();

    // APSSettings in this group is the type that APSManager loads as a resource when it starts.
    registry.Add<MobileToolkit::Ads::AdSettings>();
    registry.Add<MobileToolkit::Analytics::AnalyticsSettings>();
    registry.Add<MobileToolkit::BuildSystem::BuildSettings>();
    registry.Add<LocalNotifications::LocalNotificationsSettings>();
    registry.Add<APS::APSSettings>();

    // The functions are passed on, not called, so the adapters are added at start and not during
    // registration.
    registry.OnStart(&AddAdapters);
    registry.OnStart(&MuteGameDuringFullScreenAds);
}

}  // namespace Tarnwell
