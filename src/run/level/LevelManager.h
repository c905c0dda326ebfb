#pragma once

#include <array>

#include "core/base/Singletons.h"
#include "core/random/LehmerRandom.h"
#include "run/flow/State.h"

namespace sablewing::QXJ {

class LevelCreator;
class LevelInfo;
struct RingNeckChange;

/// Builds the level of the saved number on every fresh main menu, and keeps the tally of the run.
/// A level `index` counts from 0, as the save record does; players see it counted from 1.
class LevelManager final : public Tarnwell::Core::Singletons::SceneSingleton<LevelManager> {
public:
    static constexpr float FOG_TRANSITION_DURATION = 0.5f;  ///< Seconds.
    static constexpr int BONUS_LEVEL_PERIOD = 5;
    static constexpr int START_KEY_LEVEL = 2;              ///< Counted from 1.
    static constexpr std::array KEY_LEVEL{1, 2, 4, 6, 8};  ///< Last digits of the key levels, counted from 1.

    static void Describe(engine::TypeInfo<LevelManager>& type);

    static inline engine::Event<> OnInstanciateLevel;

    /// On the win screen the saved level has already been raised.
    static bool IsBonusLevel(int index, bool duringWinScreen);
    static bool InBonusLevel(bool duringWinScreen);
    /// With `checkNeedKey`, a level whose key was taken in an earlier attempt is not one.
    static bool IsKeyLevel(int index, bool checkNeedKey);
    static bool InKeyLevel(bool checkNeedKey);
    static bool NeedKey();

    /// False for a moment after each fresh main menu, when there is no runner to start.
    bool HasLevel() const { return static_cast<bool>(m_Level); }
    /// The hand-made template for the saved level.
    static const engine::SceneObject& GetLevel();
    /// Puts the library's tutorial levels in place of its first levels.
    static void ReplaceByTutorialLevel();

    /// The ring count that the neck last reported in this run.
    int RingRecoltedCount() const { return m_RingRecoltedCount; }
    int GetTotalGemCollected() const { return m_RingRecoltedCount; }
    int DiamondRecloltedCount() const { return m_DiamondRecoltedCount; }
    /// What the neck holds now, and what a perfect run would add.
    int GetTotalRingCountInCurrentLevel() const;
    /// That of the last door passed in this level.
    float FinalMultiplier() const { return m_FinalMultiplier; }
    void SetFinalMultiplier(float multiplier) { m_FinalMultiplier = multiplier; }

    /// Seeded with the level's number. Every draw from it is part of the level's layout.
    Tarnwell::SeededRandom::LehmerRandom& _LehmerRandom() { return m_LehmerRandom; }

    /// A cheat: puts the runner just before the finish.
    static void GoToTheEnd(bool action);

    engine::Ref<engine::SceneObject> m_Parent;
    engine::Ref<LevelCreator> m_LevelMainCreator;
    engine::Ref<LevelCreator> m_LevelBonusCreator;

private:
    void HandleCreate() override;
    void StateManager_UpdateStateChange(State state);
    void CreateLevel();
    void CleanLevel();
    void RemoveListeners();
    void ResetFog();
    void CameraManagerOnEndLevelTransitionEnd();
    void Key_OnRecoverKey();
    void NeckController_OnRingNeckChanged(const RingNeckChange& change);
    void Diamond_OnCollected(int value);

    int m_RingRecoltedCount = 0;
    int m_DiamondRecoltedCount = 0;
    float m_FinalMultiplier = 1;
    engine::Ref<engine::SceneObject> m_Level;
    engine::Ref<LevelInfo> m_LevelInfo;
    Tarnwell::SeededRandom::LehmerRandom m_LehmerRandom{1};
    float m_FogStartDistance = 0;
    float m_FogEndDistance = 0;
};

/// What the level under construction draws from.
inline Tarnwell::SeededRandom::LehmerRandom& LayoutRandom() {
    return LevelManager::Instance()->_LehmerRandom();
}

}  // namespace sablewing::QXJ
