#pragma once

#include "core/controls/SimpleGameControls.h"
#include "run/flow/InputPump.h"
#include "run/flow/LevelBasedGameManager.h"

/// The smallest complete game on the older template layer. Content names its classes `Snippets.GameManager` and so on.
/// Its record has the same key as the real game's, so a scene built from it needs a preferences file of its own.
namespace Brackenmill::GameTemplate::Snippets {

class GameManager final : public LevelBasedGameManager<GameManager, Data> {
public:
    static void Describe(engine::TypeInfo<GameManager>& type);

    void InMenu() override;
    void InGame() override;
    void InWin() override { Hub().ChangeState(State::WIN); }
    void InLose() override { Hub().ChangeState(State::LOSE); }
    void InSettings() override { Hub().ChangeState(State::SETTINGS); }
    void Win() override;
    void Lose() override;

    /// A cheat; `level` counts from 1.
    static void SetCurrentLevel(int level);

private:
    void HandleCreate() override;
    void Start() override { Hub().ChangeState(m_StartingState); }
    void Update() override;
    void TakeCurrentRecord();
    void InitializeData();
    void InitializeControls();
    void InitializeAudio();

    State m_StartingState = State::MENU;
    Tarnwell::Controls::SimpleGameControls m_GameControls;
};

class InputManager final : public InputPump<InputManager> {};

class Library final : public Tarnwell::Core::Singletons::SceneSingleton<Library> {
public:
    static void Describe(engine::TypeInfo<Library>& type) { type.Field("m_Levels", &Library::m_Levels); }

    std::vector<engine::Ref<engine::SceneObject>> m_Levels;  ///< Templates, played in a cycle.
};

/// Builds the level afresh at each entry into the menu, unless that is from the settings.
class LevelManager final : public Tarnwell::Core::Singletons::SceneSingleton<LevelManager> {
public:
    static void Describe(engine::TypeInfo<LevelManager>& type) { type.Field("m_Parent", &LevelManager::m_Parent); }

    void CleanLevel();
    void CreateLevel();

private:
    void HandleCreate() override;
    void LoadLevel(State state);

    engine::Ref<engine::SceneObject> m_Parent;
};

}  // namespace Brackenmill::GameTemplate::Snippets
