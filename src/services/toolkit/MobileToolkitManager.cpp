/*
 * Brings the services up in two phases and then loads the first scene behind the bar.
 * `Co_PreInitialize` sets up the native bridge, the connection check, ads and consent;
 * `Co_Initialize` creates the registered platforms and starts ads, remote settings and analytics.
 * With scene index 0 the phases run side by side. With a positive index the second waits until the
 * first has set `m_PreInitialized` and called `Initialize` again.
 */
#include "services/toolkit/MobileToolkitManager.h"

#include <algorithm>

#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/analytics/RemoteSettings.h"
#include "services/analytics/TWAnalytics.h"
#include "services/consent/GDPR.h"
#include "services/native/AndroidNative.h"
#include "services/native/VQJNative.h"
#include "services/toolkit/BuildSettings.h"
#include "services/toolkit/InternetChecker.h"
#include "services/toolkit/MobileToolkitProfile.h"

namespace Tarnwell::MobileToolkit {
namespace {

using Ads::AdManager;
using Common::MobileToolkitProfile;

constexpr float HELD_SCENE_PROGRESS = 0.9f;  ///< What a loaded scene reports while its activation is held.
constexpr float FULL_BAR_PAUSE = 0.5f;
constexpr float ACTIVATION_RETRY_STEP = 0.1f;

}  // namespace

void MobileToolkitManager::Describe(engine::TypeInfo<MobileToolkitManager>& type) {
    type.Field("m_AutoInitialize", &MobileToolkitManager::m_AutoInitialize);
    type.Field("m_ShouldAskGDPR", &MobileToolkitManager::m_ShouldAskGDPR);
    type.Field("m_EnableInternetChecks", &MobileToolkitManager::m_EnableInternetChecks);
    type.Field("m_SceneToLoad", &MobileToolkitManager::m_SceneToLoad);
    type.Field("m_Loadables", &MobileToolkitManager::m_Loadables);
    type.Field("m_MinSceneLoadingTime", &MobileToolkitManager::m_MinSceneLoadingTime);
    type.Field("m_ProjectType", &MobileToolkitManager::m_ProjectType);
}

void MobileToolkitManager::HandleCreate() {
    // Another script's lookup may already have found this very root.
    if (IsCreated(false) && Instance().Get() != this) {
        // A second root removes itself before it can reach `SetInstance`, so the first one keeps
        // its services and state.
        engine::Destroy(Object());
        return;
    }
    SetInstance(this);
    engine::KeepAcrossScenes(Object());
    if (m_AutoInitialize) Initialize();
}

// May be called repeatedly: the flags and routine handles keep a phase that is running or done
// from starting again. A negative scene index starts the first phase only.
void MobileToolkitManager::Initialize() {
    if (!m_PreInitialized && !m_PreInitialization.IsRunning()) m_PreInitialization = StartRoutine(Co_PreInitialize());
    if (m_Initialized || m_Initialization.IsRunning()) return;

    if (m_SceneToLoad == 0) {
        // Running alongside, the services must already see that consent is pending, or they would not wait for it.
        PresetConsent();
        m_Initialization = StartRoutine(Co_Initialize());
    } else if (m_PreInitialized && m_SceneToLoad > 0) {
        m_Initialization = StartRoutine(Co_Initialize());
    }
}

engine::Routine MobileToolkitManager::Co_PreInitialize() {
    engine::SceneObject& bridge = AddFeature<Native::VQJNative>("Native");
    Native::VQJNative::SetActivePlatform(bridge.AddComponent<Native::Android::AndroidNative>());

    if (m_EnableInternetChecks) AddFeature<InternetChecker>("InternetChecker");
    if (AdManager::HasPlatform()) {
        AddFeature<AdManager>("Ads");
        co_await AdManager::Preinitialize();
    }
    // The tracking answer is awaited before the consent question, so the two are put to the player
    // one after the other.
    co_await Co_AskTrackingAuthorization();

    PresetConsent();
    GDPR::AskConsentIfNeeded();
    while (m_ShouldAskGDPR && MobileToolkitProfile::Instance().IsConsentPending()) co_await engine::NextFrame();

    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    while (m_EnableInternetChecks && !InternetChecker::HasTestedConnection()) co_await engine::NextFrame();

    m_PreInitialized = true;
    // The flag has to be set before this call, because `Initialize` checks it before starting the
    // second phase. For index 0 that phase was started earlier.
    if (m_SceneToLoad > 0) Initialize();
}

engine::Routine MobileToolkitManager::Co_AskTrackingAuthorization() {
    using enum Native::TrackingAuthorizationStatus;
    Native::ITrackingAuthorization& tracking = Native::VQJNative::TrackingAuthorization();
    if (tracking.GetTrackingAuthorizationStatus() != ShouldBeAsked) co_return;

    // The callback stays empty because the loop below polls the status instead.
    tracking.RequestTrackingAuthorization({});
    while (tracking.GetTrackingAuthorizationStatus() == ShouldBeAsked) co_await engine::NextFrame();
}

// With scene index 0 this runs in both `Initialize` and `Co_PreInitialize`, so it must bear
// repetition. GDPR is enforced only while the profile's behaviour is still `Default`; another
// choice is left alone.
void MobileToolkitManager::PresetConsent() const {
    MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
    if (BuildSystem::IsPlaytest()) profile.SetConsent(true, true);
    if (m_ShouldAskGDPR && profile.AskConsent() == MobileToolkitProfile::AskConsentBehaviour::Default) {
        profile.EnforceGDPR();
    }
}

engine::Routine MobileToolkitManager::Co_Initialize() {
    if (m_SceneToLoad > 0) {
        m_SceneLoad = engine::Scenes::LoadAsync(m_SceneToLoad);
        // Loading overlaps with the start of the services, but the scene may not take over until
        // `Co_LoadScene` allows it.
        m_SceneLoad->allowActivation = false;
    }

    co_await Co_CreatePlatforms();
    AdManager::Initialize();
    Analytics::RemoteSettings::Initialize();
    Analytics::TWAnalytics::Initialize();

    const auto analytics = Analytics::AnalyticsSettings::GetSettings();
    // With a positive scene index the first measurement is already in, as `Co_PreInitialize`
    // waited for it. With index 0 it may not be, and then `SendAnalytics` sends nothing.
    if (m_EnableInternetChecks && analytics && analytics->SendConnectionEvents) InternetChecker::SendAnalytics();

    // Set before the scene load, so `Initialized` is already true while the bar fills.
    m_Initialized = true;
    if (m_SceneLoad) co_await Co_LoadScene();
}

engine::Routine MobileToolkitManager::Co_CreatePlatforms() {
    // The map iterates in enum order, so analytics platforms come before attribution ones; within
    // a category the order of registration holds.
    for (const auto& [category, factories] : *s_InstantiablePlatforms) {
        for (const PlatformFactory create : factories) {
            // Created without a name, since the name comes from the platform, which needs this
            // object first.
            engine::SceneObject& object = engine::CreateObject({}, Object());
            Common::IInstantiablePlatform& platform = create(*this, object);
            object.SetName(platform.GetName());
            co_await platform.Instantiate(object);
        }
    }
}

engine::Routine MobileToolkitManager::Co_LoadScene() {
    const float start = engine::Time::Now();
    while (m_LoadingProgress < 1) {
        // A minimum time of 0 counts as already elapsed, which also avoids dividing by zero.
        const float time = m_MinSceneLoadingTime > 0 ? (engine::Time::Now() - start) / m_MinSceneLoadingTime : 1;
        // The slowest of the three drives the bar. After 1.5 of 3 seconds, with the scene held at
        // 0.9 and the loadables done, it shows min(0.5, 1, 1) = 0.5.
        m_LoadingProgress = std::min({time, m_SceneLoad->progress / HELD_SCENE_PROGRESS, LoadablesProgress()});
        co_await engine::NextFrame();
    }

    co_await engine::Seconds(FULL_BAR_PAUSE);
    Analytics::RemoteSettings::Timeout();
    m_SceneLoad->allowActivation = true;
    // Withdraws and renews the permission every 0.1 seconds until the scene reports that it is
    // done.
    while (!m_SceneLoad->isDone) {
        co_await engine::Seconds(ACTIVATION_RETRY_STEP);
        m_SceneLoad->allowActivation = false;
        co_await engine::Seconds(ACTIVATION_RETRY_STEP);
        m_SceneLoad->allowActivation = true;
    }
}

float MobileToolkitManager::LoadablesProgress() const {
    // Without loadables nothing holds the bar back, and the division below never sees a zero size.
    if (m_Loadables.empty()) return 1;
    float sum = 0;
    for (const auto& loadable : m_Loadables) sum += loadable->GetLoadingProgress();
    // The plain mean: two loadables at 1 and 0.5 give 0.75.
    return sum / static_cast<float>(m_Loadables.size());
}

}  // namespace Tarnwell::MobileToolkit
