/*
 * Turns the remote store's texts, numbers and flags into typed answers for the game, and keeps no
 * copy of them. The ring variant and the four switches that go through ReadSwitch make sure first
 * that the store is initialised; the interstitial getters and CanFixEndMultiplier read it as it
 * stands.
 */
#include "run/flow/RemoteManager.h"

#include "engine/text/Numbers.h"
#include "services/analytics/RemoteSettings.h"

namespace sablewing::QXJ {

namespace RemoteSettings = Tarnwell::MobileToolkit::Analytics::RemoteSettings;

namespace {

template <class Variant>
Variant ReadVariant(std::string_view key) {
    const std::string text = RemoteSettings::GetString(key);
    // A number is tried before a name, so for RingUnderstanding both "2" and "Tutorial" give
    // Tutorial. Text that is neither falls through to Default.
    if (const auto number = engine::TryParseNumber<int>(text)) return static_cast<Variant>(*number);
    return engine::ParseEnum<Variant>(text).value_or(Variant::Default);
}

bool ReadSwitch(std::string_view key) {
    RemoteManager::CheckRemoteSettings();
    return RemoteSettings::GetBool(key);
}

}  // namespace

void RemoteManager::CheckRemoteSettings() {
    // The test matters because the switches come through here at every read, and only a store not
    // yet initialised should be filled.
    if (!RemoteSettings::Initialized()) RemoteSettings::Initialize();
}

RingUnderstanding RemoteManager::GetRingUnderstanding() {
    CheckRemoteSettings();
    return ReadVariant<RingUnderstanding>(REMOTE_SETTINGS_RING_UNDERSTANDING_NAME);
}

int RemoteManager::GetInterstitialPosition() {
    return RemoteSettings::GetInt(REMOTE_SETTINGS_INTERSTITIAL_POSITION_NAME);
}

InterstitialPlacement RemoteManager::GetInterstitialPlacement() {
    return ReadVariant<InterstitialPlacement>(REMOTE_SETTINGS_INTERSTITIAL_PLACEMENT_NAME);
}

bool RemoteManager::IsInterstitialPlacementDefault() {
    // This test and the two after it each read and parse the setting again; for one stored text at
    // most one of them is true.
    return GetInterstitialPlacement() == InterstitialPlacement::Default;
}

bool RemoteManager::IsInterstitialPlacementBeforeWinLoseScreenAppear() {
    return GetInterstitialPlacement() == InterstitialPlacement::BeforeEndScreen;
}

bool RemoteManager::IsInterstitialPlacementAfterWinLoseScreenAppear() {
    return GetInterstitialPlacement() == InterstitialPlacement::AfterEndScreen;
}

bool RemoteManager::CanFixEndMultiplier() {
    return RemoteSettings::GetBool(REMOTE_SETTINGS_END_MULTIPLIER_NAME);
}

bool RemoteManager::CanQuizzUX() {
    return ReadSwitch(REMOTE_SETTINGS_QUIZZ_UX);
}

bool RemoteManager::CanPet() {
    return ReadSwitch(REMOTE_SETTINGS_PET_NAME);
}

bool RemoteManager::CanChangePool() {
    return ReadSwitch(REMOTE_SETTINGS_POOL_NAME);
}

bool RemoteManager::CanShowLeaderboard() {
    return ReadSwitch(REMOTE_SETTINGS_LEADERBOARD_NAME);
}

}  // namespace sablewing::QXJ
