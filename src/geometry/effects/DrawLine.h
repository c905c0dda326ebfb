#pragma once

#include <memory>
#include <vector>

#include "core/controls/IControllable.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class EdgeCollider2D;
class LineRenderer;
class Material;
class RectTransform;
}  // namespace engine

namespace Tarnwell::DrawLine {

/// Lets one finger draw lines in the world's x-y plane, as children of this object. The camera must be orthographic.
///
///     DrawLine: {m_LineTemplate: templates/line, m_Use2DCollider: true, m_ScreenRegion: //Paper}
class DrawLine final : public engine::Component, public Controls::IControllable {
public:
    static constexpr float MIN_SEGMENT_LENGTH = 0.1f;  ///< World units. Moves no longer than this add no point.

    static void Describe(engine::TypeInfo<DrawLine>& type);

    /// Joins and leaves the input hub.
    void StartControls();
    void StopControls();

    /// Removes every line at the end of the frame.
    void Clear();
    engine::Ref<engine::SceneObject> GetCurrentLine() const { return m_CurrentLine; }
    /// For the lines that follow.
    void SetMaterial(std::shared_ptr<engine::Material> material) { m_Material = std::move(material); }

    void ResetInputs() override { m_InputID = NO_INPUT; }
    void NotifyInputPressed(int inputId, engine::Vec2 position, float timeStamp) override;
    void NotifyInputMoved(int inputId, engine::Vec2 position, engine::Vec2 delta, float timeStamp) override;
    void NotifyInputHeld(int, engine::Vec2, float) override {}
    void NotifyInputReleased(int inputId, engine::Vec2 position, float timeStamp) override;
    void NotifyAttitudeChanged(engine::Quat, float) override {}

    bool m_Use2DCollider = false;
    bool m_EraseOnNewDraw = false;
    bool m_EraseOnRelease = false;
    bool m_StandaloneControls = true;                   ///< Join the hub and pump it; else an owner does both.
    engine::Ref<engine::RectTransform> m_ScreenRegion;  ///< When set, input counts only inside it.
    engine::Ref<engine::SceneObject> m_LineTemplate;    ///< With a line renderer, and an edge collider if one is used.
    std::shared_ptr<engine::Material> m_Material;       ///< By default the template's.
    engine::Ref<engine::Camera> m_Camera;               ///< By default the main one.

private:
    static constexpr int NO_INPUT = -1;

    void HandleCreate() override;
    void HandleDestroy() override;
    void Start() override;
    void Update() override;

    bool IsInputAllowed(const engine::Vec2& screenPosition) const;
    engine::Vec2 ToWorld(const engine::Vec2& screenPosition) const;
    void CreateLine(const engine::Vec2& point);
    void UpdateLine(const engine::Vec2& point);

    engine::Ref<engine::LineRenderer> m_LineRenderer;
    engine::Ref<engine::SceneObject> m_CurrentLine;
    engine::Ref<engine::EdgeCollider2D> m_EdgeCollider;
    int m_InputID = NO_INPUT;  ///< The pointer that draws.
    std::vector<engine::Vec2> m_FingerPositions;
};

}  // namespace Tarnwell::DrawLine
