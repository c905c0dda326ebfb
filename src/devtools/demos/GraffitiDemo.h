#pragma once

#include <memory>
#include <optional>

#include "core/controls/Controllable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class RenderTexture;
}

namespace Tarnwell::Graffiti::Demo {

/// Keeps the spray under the finger, and shows it only while that is down.
class GraffitiControls final : public Controls::Controllable {
public:
    explicit GraffitiControls(engine::Ref<engine::SceneObject> spray) : m_Spray(spray) {}

private:
    void OnInputPressed(int inputId, engine::Vec2 position, float timeStamp) override;
    void OnInputMoved(int, engine::Vec2 position, engine::Vec2, float) override { MoveSpray(position); }
    void OnInputReleased(int, engine::Vec2, float) override { m_Spray->SetActive(false); }

    void MoveSpray(engine::Vec2 screenPosition);

    engine::Ref<engine::SceneObject> m_Spray;
};

/// Painting on a texture: `gallery graffiti`. The paint itself comes from a camera of the scene that sees only the
/// spray, and draws it into the texture without ever clearing it.
class GraffitiDemo final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<GraffitiDemo>& type);

    void ClearTexture();
    void SetSprayColor(const engine::Color& color);

private:
    void HandleCreate() override;
    void HandleDestroy() override { m_Controls->StopControls(); }
    void Update() override;

    engine::Ref<engine::SceneObject> m_Spray;  ///< With a sprite renderer.
    std::shared_ptr<engine::RenderTexture> m_GraffitiTexture;
    engine::Ref<engine::SceneObject> m_ColorPanel;  ///< Each child is a button that picks the colour of its image.
    std::optional<GraffitiControls> m_Controls;
};

}  // namespace Tarnwell::Graffiti::Demo
