#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Passes the player's drags on to the runner.
class CharacterController final : public engine::Component {
public:
    /// With the drag since the last frame, in pixels.
    engine::Event<engine::Vec2> OnMove;

private:
    void HandleCreate() override;
    void OnControlsMove(engine::Vec2 position, engine::Vec2 delta);
};

}  // namespace sablewing::QXJ
