#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "run/flow/State.h"

namespace Brackenmill::GameTemplate {

class StateManager;

/// A screen manager.
class IUILoader {
public:
    virtual ~IUILoader() = default;
    virtual void Load(State state) = 0;
};

/// Notes which template shows a state. Nothing reads it.
class StateTemplate final : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<StateTemplate>& type);

    State state = State::MENU;
    engine::Ref<engine::SceneObject> objectTemplate;  ///< In content: `template`.
};

/// Ties a game's state hub to its screen manager. In content: `gameType: {m_name: Runner}`.
class GameType final : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<GameType>& type);

    void Init(engine::Ref<StateManager> stateManager, engine::Ref<IUILoader> interfaceManager);

    std::string m_name;
    std::vector<std::shared_ptr<StateTemplate>> availableState;
    engine::Ref<StateManager> m_StateManager;
    engine::Ref<IUILoader> m_InterfaceManager;
};

}  // namespace Brackenmill::GameTemplate
