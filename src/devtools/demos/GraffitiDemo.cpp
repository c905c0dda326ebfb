/*
 * Turns presses and drags into movements of a single spray object, and clicks on the panel's
 * swatches into changes of that object's sprite colour. Creation starts the controls with the
 * spray, clears the texture and then wires the swatches; after that each frame updates the control
 * manager by hand.
 */
#include "devtools/demos/GraffitiDemo.h"

#include "core/controls/ControlManager.h"
#include "core/extensions/TextureExtensions.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace Tarnwell::Graffiti::Demo {

void GraffitiControls::OnInputPressed(int /*inputId*/, engine::Vec2 position, float /*timeStamp*/) {
    m_Spray->SetActive(true);
    MoveSpray(position);
}

void GraffitiControls::MoveSpray(engine::Vec2 screenPosition) {
    const engine::Vec2 inWorld = engine::Camera::Main()->ScreenToWorldPoint({screenPosition, 0});
    // Only x and y follow the pointer. The spray keeps its own z, so the depth it was given in the
    // scene survives every move.
    m_Spray->SetPosition({inWorld, m_Spray->Position().z});
}

void GraffitiDemo::Describe(engine::TypeInfo<GraffitiDemo>& type) {
    type.Field("m_Spray", &GraffitiDemo::m_Spray);
    type.Field("m_GraffitiTexture", &GraffitiDemo::m_GraffitiTexture);
    type.Field("m_ColorPanel", &GraffitiDemo::m_ColorPanel);
    type.Operation("ClearTexture", &GraffitiDemo::ClearTexture);
}

void GraffitiDemo::HandleCreate() {
    m_Controls.emplace(m_Spray).StartControls();
    ClearTexture();
    for (const engine::SceneObject* swatch : m_ColorPanel->Children()) {
        const engine::Color color = swatch->GetComponent<engine::Image>()->GetColor();
        // The colour is captured by value, as the local is gone by the time of a click. It is read
        // once, so recolouring a swatch later does not change what its button picks.
        swatch->GetComponent<engine::Button>()->onClick.Subscribe(this, [this, color] { SetSprayColor(color); });
    }
}

void GraffitiDemo::Update() {
    Controls::ControlManager::Instance().ManualUpdate();
}

void GraffitiDemo::ClearTexture() {
    TextureExtensions::ClearRT(*m_GraffitiTexture);
}

void GraffitiDemo::SetSprayColor(const engine::Color& color) {
    m_Spray->GetComponent<engine::SpriteRenderer>()->SetColor(color);
}

}  // namespace Tarnwell::Graffiti::Demo
