#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Keeps a balloon whole on the screen. Its object marks the speaker: near the right edge the balloon swings over to
/// the left, and with no room on either side, or over a piece of the screen that keeps clear, it is not shown.
class SpeechBubble final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SpeechBubble>& type);

private:
    void LateUpdate() override;

    engine::Ref<engine::SceneObject> m_Balloon;  ///< A child, authored up and to the right.
    engine::Ref<engine::SceneObject> m_Text;     ///< Within the balloon; it is not mirrored with it.
    engine::Vec2 m_Reach;                        ///< To the balloon's far corner, in canvas units.
};

}  // namespace sablewing::QXJ
