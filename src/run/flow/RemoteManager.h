#pragma once

#include <string_view>

#include "core/base/Singletons.h"

namespace sablewing::QXJ {

enum class RingUnderstanding { Default, Ux, Tutorial };
ENGINE_ENUM(RingUnderstanding, Default, Ux, Tutorial)

enum class InterstitialPlacement { Default, BeforeEndScreen, AfterEndScreen };
ENGINE_ENUM(InterstitialPlacement, Default, BeforeEndScreen, AfterEndScreen)

/// The game's remotely configured switches. Each is read from the store anew at every call.
class RemoteManager final : public Tarnwell::Core::Singletons::SceneSingleton<RemoteManager> {
public:
    static constexpr std::string_view REMOTE_SETTINGS_RING_UNDERSTANDING_NAME = "ringclarity";
    static constexpr std::string_view REMOTE_SETTINGS_INTERSTITIAL_POSITION_NAME = "interpos";
    static constexpr std::string_view REMOTE_SETTINGS_INTERSTITIAL_PLACEMENT_NAME = "interplace";
    static constexpr std::string_view REMOTE_SETTINGS_END_MULTIPLIER_NAME = "endmulti";
    static constexpr std::string_view REMOTE_SETTINGS_QUIZZ_UX = "quizzux";
    static constexpr std::string_view REMOTE_SETTINGS_PET_NAME = "pet";
    static constexpr std::string_view REMOTE_SETTINGS_POOL_NAME = "pool";
    static constexpr std::string_view REMOTE_SETTINGS_LEADERBOARD_NAME = "metaranking";

    /// Fills the store with its defaults, unless it is initialised already.
    static void CheckRemoteSettings();

    /// The text is a member's name or its number; anything else gives `Default`.
    static RingUnderstanding GetRingUnderstanding();
    static bool IsRingUnderstandingDefault() { return GetRingUnderstanding() == RingUnderstanding::Default; }
    static bool IsRingUnderstandingUx() { return GetRingUnderstanding() == RingUnderstanding::Ux; }
    static bool IsRingUnderstandingTutorial() { return GetRingUnderstanding() == RingUnderstanding::Tutorial; }

    static int GetInterstitialPosition();
    static InterstitialPlacement GetInterstitialPlacement();
    static bool IsInterstitialPlacementDefault();
    static bool IsInterstitialPlacementBeforeWinLoseScreenAppear();
    static bool IsInterstitialPlacementAfterWinLoseScreenAppear();
    static bool CanFixEndMultiplier();

    static bool CanQuizzUX();
    static bool CanPet();
    /// Whether the other list of hand-made levels is played.
    static bool CanChangePool();
    static bool CanShowLeaderboard();
};

}  // namespace sablewing::QXJ
