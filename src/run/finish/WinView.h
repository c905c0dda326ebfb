#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Canvas;
class ParticleSystem;
}  // namespace engine

namespace sablewing::QXJ {

class SizeComparer;

/// Makes room for the win screen: zooms and shifts the end camera's picture until the runner and the next monument
/// stand between the panel and the title, at any height and on any screen. It works on the projection alone,
/// so the camera's own last move goes on undisturbed.
class WinView final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<WinView>& type);

    engine::Ref<engine::Canvas> m_Canvas;
    float m_BottomMargin = 0;  ///< Canvas units, as is the next.
    float m_TopMargin = 0;
    float m_Duration = 0.6f;  ///< Seconds.
    engine::Ref<engine::ParticleSystem> m_Confetti;

private:
    void HandleCreate() override;
    void LateUpdate() override;
    void HandleStateChange();

    engine::Ref<engine::Camera> m_Camera;  ///< From the win until it goes with its level.
    engine::Ref<SizeComparer> m_Row;
    float m_Elapsed = 0;
};

}  // namespace sablewing::QXJ
