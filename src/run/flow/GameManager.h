#pragma once

#include <memory>

#include "run/flow/Data.h"
#include "run/flow/LevelBasedGameManager.h"

namespace Tarnwell::Controls {
class SimpleGameControls;
}

namespace sablewing::QXJ {

/// Loads the save record, installs the controls, and moves the game from screen to screen.
class GameManager final : public Brackenmill::GameTemplate::LevelBasedGameManager<GameManager, Data> {
public:
    static void Describe(engine::TypeInfo<GameManager>& type);

    GameManager();
    ~GameManager() override;

    /// Raised when a cheat has rewritten an unlock list.
    static inline engine::Event<> OnBodySkinUpdated;
    static inline engine::Event<> OnNeckSkinUpdated;
    static inline engine::Event<> OnPetSkinUpdated;
    engine::Event<> OnKeyCountUpdated;

    void InMenu() override;
    void InGame() override;
    void InWin() override;
    void InLose() override;
    void InSettings() override;
    void InShop();
    void InChestRoom();
    void InQuizzUI();

    /// The handlers of the `WIN` state run before the level number grows. Each end of a level is written out at once.
    void Win() override;
    void Lose() override;
    /// Raises the level number.
    void Skip();

    /// A fresh main menu, as against a return from the shop or the settings.
    bool IsInMainMenu() const;

    void AddKey(int addValue);
    void RemoveKey(int removeValue);

    void ShowInterstitialAds();
    /// Sets the time between full-screen ads for the coming level, once the ad manager is ready.
    void ManageTimeBetweenFullScreenAds();
    /// The game has no music.
    void PlayAmbienceMusic() {}
    /// Bursts coins once the win screen is up.
    engine::Routine C_InstantiateCoin(int gemGained);

    // Cheats. They do nothing without a game manager.

    /// Counted from 1.
    static void SetCurrentLevel(int level);
    static void SetKeyCount(int keyCount);
    static void SetBodySkinUnlock(int unlockCount);
    static void SetNeckSkinUnlock(int unlockCount);
    /// Counted from 1; 0 for none.
    static void SetObjectiveReached(int objectiveIndex);
    static void SetPetID(int unlockCount);

    int m_MinTimeBetweenFullScreenAds = 0;  ///< Seconds, while the coming level lies before the first ad.
    int m_MaxTimeBetweenFullScreenAds = 0;  ///< Seconds, from then on.

private:
    /// Writes the record out on leaving the shop or the chest room.
    void Enter(State state);
    void HandleCreate() override;
    void Start() override;
    void Update() override;
    engine::Routine CO_ManageTimeBetweenFullScreenAds();

    std::unique_ptr<Tarnwell::Controls::SimpleGameControls> m_GameControls;
};

}  // namespace sablewing::QXJ
