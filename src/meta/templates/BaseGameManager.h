#pragma once

#include "core/base/Singletons.h"

/// The newer template layer: what a host game offers to the shop, fortune-wheel and leaderboard packages.
namespace Tarnwell::Templates::Core {

enum class State {
    MENU,
    INGAME,
    WIN,
    LOSE,
    UNLOCK,
    SHOP,
    SETTINGS,
    CHEST_ROOM,
    MEMORY_META,
    MYSTERY_BOX,
    END_LEVEL,
    BOSS_FIGHT
};
ENGINE_ENUM(State, MENU, INGAME, WIN, LOSE, UNLOCK, SHOP, SETTINGS, CHEST_ROOM, MEMORY_META, MYSTERY_BOX, END_LEVEL,
            BOSS_FIGHT)

/// Holds the state of a host game. It never changes it by itself.
class BaseGameManager : public Tarnwell::Core::Singletons::ProtectedSceneSingleton<BaseGameManager> {
public:
    static void Describe(engine::TypeInfo<BaseGameManager>& type) {
        type.Operation("InMenu", &BaseGameManager::InMenu);
        type.Operation("InGame", &BaseGameManager::InGame);
        type.Operation("InSettings", &BaseGameManager::InSettings);
        type.Operation("InShop", &BaseGameManager::InShop);
    }

    static engine::Ref<BaseGameManager> Instance() { return _Instance(); }

    /// Also notifies when the state stays the same.
    void ChangeState(State newState) {
        m_PreviousState = std::exchange(m_CurrentState, newState);
        OnStateChanged.Raise(newState);
    }

    virtual void InMenu() { ChangeState(State::MENU); }
    virtual void InGame() { ChangeState(State::INGAME); }
    virtual void InSettings() { ChangeState(State::SETTINGS); }
    virtual void InShop() { ChangeState(State::SHOP); }

    State CurrentState() const { return m_CurrentState; }
    State PreviousState() const { return m_PreviousState; }
    bool CanPlay() const { return m_CanPlay; }
    void SetCanPlay(bool canPlay) { m_CanPlay = canPlay; }

    engine::Event<State> OnStateChanged;

protected:
    BaseGameManager() = default;

private:
    State m_CurrentState = State::MENU;
    State m_PreviousState = State::MENU;
    bool m_CanPlay = false;
};

}  // namespace Tarnwell::Templates::Core
