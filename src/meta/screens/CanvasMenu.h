#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Shows the menu's leaderboard button only where the remote switch allows it.
class CanvasMenu final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<CanvasMenu>& type);

private:
    void HandleCreate() override;

    engine::Ref<engine::SceneObject> m_LeaderboardButton;
};

}  // namespace sablewing::QXJ
