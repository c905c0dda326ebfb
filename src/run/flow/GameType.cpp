/*
 * Lists the content fields of the two assets and binds a game type to its hub and screen manager.
 */
#include "run/flow/GameType.h"

namespace Brackenmill::GameTemplate {

void StateTemplate::Describe(engine::TypeInfo<StateTemplate>& type) {
    type.Field("state", &StateTemplate::state);
    type.Field("template", &StateTemplate::objectTemplate);
}

void GameType::Describe(engine::TypeInfo<GameType>& type) {
    type.Field("m_name", &GameType::m_name);
    type.Field("availableState", &GameType::availableState);
}

// Neither reference is a content field, so both stay unset until this call; calling again replaces
// them.
void GameType::Init(engine::Ref<StateManager> stateManager, engine::Ref<IUILoader> interfaceManager) {
    m_StateManager = stateManager;
    m_InterfaceManager = interfaceManager;
}

}  // namespace Brackenmill::GameTemplate
