#pragma once

#include "engine/scene/Component.h"

namespace Tarnwell::Widgets {
class Shaker;
}

namespace sablewing::QXJ {

class SkinUnlockButton;

/// Answers at once a press of the unlock button that the coins cannot pay for, which the purchase itself passes over:
/// the button shakes, a sound says no, and a note says why.
class NotEnoughCoins final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<NotEnoughCoins>& type);

    /// Bound to the button ahead of the purchase, so that it sees the price that was pressed.
    void Answer();

private:
    void HandleDisable() override;
    engine::Routine Co_ShowNote();

    engine::Ref<SkinUnlockButton> m_UnlockButton;
    engine::Ref<Tarnwell::Widgets::Shaker> m_Shaker;
    engine::Ref<engine::SceneObject> m_Note;  ///< Pops in each time it is shown.
    float m_NoteDuration = 1.6f;              ///< Seconds.

    engine::RoutineHandle m_NoteRoutine;
};

}  // namespace sablewing::QXJ
