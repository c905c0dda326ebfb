#pragma once

#include "engine/scene/Component.h"
#include "run/flow/SkinType.h"
#include "run/flow/State.h"

namespace sablewing::QXJ {

/// A dot that says that the player can afford a skin.
class NotifyDot final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<NotifyDot>& type);

    /// For any kind of skin.
    void CheckEnable();
    void CheckEnableWithSkinType(SkinType type);

    static bool CanShow();
    /// Never for rings, which are not for sale.
    static bool CheckCanUnlockSkin(SkinType type);

private:
    void HandleCreate() override;
    void StateManager_UpdateStateChange(State state);

    engine::Ref<engine::SceneObject> m_Image;
};

}  // namespace sablewing::QXJ
