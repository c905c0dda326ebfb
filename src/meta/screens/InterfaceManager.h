#pragma once

#include <map>

#include "run/flow/BaseInterfaceManager.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Tarnwell::Leaderboard {
class LeaderboardPopup;
}

namespace Tarnwell::Widgets {
class RewardedAdButton;
}

namespace sablewing::QXJ {

enum class GestureToStart { TAP, RELEASE, MOVE };
ENGINE_ENUM(GestureToStart, TAP, RELEASE, MOVE)

/// Decides which canvases show in each state, starts the run on the first gesture, and leads from the end of a level
/// back to the menu: bonus multiplier, chest room, questionnaire, interstitial. See templates/screens/interface.yaml.
class InterfaceManager final : public Brackenmill::GameTemplate::BaseInterfaceManager<InterfaceManager>,
                               public Brackenmill::GameTemplate::IUILoader {
public:
    static void Describe(engine::TypeInfo<InterfaceManager>& type);

    /// Hides the menu for the intro of the first level, and brings back a questionnaire that was put off.
    void Initialization();
    /// Canvases change on a later frame; a newer request for one cancels the pending one.
    void Load(State state) override;
    /// Hides the menu and its counters while the intro's camera flies, or shows them again, at once.
    void SetTraveling(bool active);
    /// Deadens every button, until the next change of state at the latest.
    void SetUIInteractable(bool interactable);

    void StartGame();
    void OpenShop();
    void CloseShop();
    void OpenSettings();
    void CloseSettings();
    void ShowGDPR();

    // The end of a level, in order. Each step that is not due passes on to the next.
    void OpenChestRoom();
    void CloseChestRoom();
    void OpenQuizzUX();
    void CloseQuizzUX();
    void RequestAdAfterNextButton();
    /// Once between two visits of the menu. The lose screen's way out starts here.
    void RequestAd();
    /// Waits for the win's own interstitial, where that is still to be asked for.
    void NextLevel();
    void RetryLevel();

    /// A cheat: opens the questionnaire whatever its conditions say.
    static void OpenQuizz();

private:
    using Canvases = std::initializer_list<engine::Ref<engine::SceneObject>>;

    void HandleCreate() override;
    void Start() override;

    engine::Routine CO_Initialization();
    void InitializeControlEvent();
    void StartFromMenu();

    void LoadMenu();
    void LoadWin();
    void LoadQuestionnaire();
    void Show(Canvases canvases) { Request(canvases, true, 0); }
    void Hide(Canvases canvases, float delay = 0) { Request(canvases, false, delay); }
    void Request(Canvases canvases, bool active, float delay);

    void GoOnAfterChestRoom();
    void _RequestAd();
    engine::Routine GoToMenuAfterWinAd();
    void BaseInterstitialAdOnAfterClose();
    void BaseInterstitialAd_OnAfterClose();
    void BaseRewardedAdOnAfterClose(bool rewarded);

    engine::Ref<engine::SceneObject> m_CNV_RingCount;
    engine::Ref<engine::SceneObject> m_CNV_Shop;
    engine::Ref<engine::SceneObject> m_CNV_ChestRoom;
    engine::Ref<engine::SceneObject> m_CNV_Key;
    engine::Ref<engine::SceneObject> m_CNV_QuizzUI;  ///< Carries the `QuizzUXManager`.
    engine::Ref<Tarnwell::Leaderboard::LeaderboardPopup> m_LeaderboardPopup;
    GestureToStart m_GestureToStart = GestureToStart::TAP;
    engine::Ref<engine::Canvas> m_CNV_LevelProgression;  ///< Its object stays active; only the canvas is switched.
    engine::Ref<Tarnwell::Widgets::RewardedAdButton> m_SkipRewardedAdButton;  ///< May be empty.
    engine::Ref<engine::SceneObject> m_ShopButton;
    engine::Ref<engine::CanvasGroup> m_MainCanvasGroup;

    bool m_ShopOpen = false;
    bool m_SettingsOpen = false;
    bool m_ChestRoomOpen = false;
    bool m_QuizzUIOpen = false;
    std::map<int, engine::RoutineHandle> m_PendingChanges;  ///< By the canvas's instance id.
    engine::RoutineHandle m_WaitForWinAd;
};

}  // namespace sablewing::QXJ
