/*
 * Fills in one sector of the wheel from its prize, and pays that prize out. The prize asset
 * supplies the picture and text, while the wheel supplies the sector's share of the disc and its
 * colour. That colour is kept, since highlighting and dimming both start from it.
 */
#include "meta/fortune_wheel/FortuneWheelSlot.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/templates/BaseDataManager.h"

namespace Tarnwell::FortuneWheel {

void BaseWheelSlotAsset::Describe(engine::TypeInfo<BaseWheelSlotAsset>& type) {
    type.Field("Image", &BaseWheelSlotAsset::Image);
    type.Field("DisplayText", &BaseWheelSlotAsset::m_DisplayText);
}

void CurrencyBaseWheelSlot::Describe(engine::TypeInfo<CurrencyBaseWheelSlot>& type) {
    type.Base<BaseWheelSlotAsset>();
    type.Field("Quantity", &CurrencyBaseWheelSlot::Quantity);
}

void CurrencyBaseWheelSlot::ClaimReward() {
    // Goes through the game's data manager; a `Quantity` of 50 wins 50 coins.
    Templates::Core::BaseDataManager::Instance()->WinCoins(Quantity);
}

void FortuneWheelSlot::Describe(engine::TypeInfo<FortuneWheelSlot>& type) {
    type.Field("m_BackgroundImage", &FortuneWheelSlot::m_BackgroundImage);
    type.Field("m_Icon", &FortuneWheelSlot::m_Icon);
    type.Field("m_Quantity", &FortuneWheelSlot::m_Quantity);
}

void FortuneWheelSlot::Initialize(const BaseWheelSlotAsset& asset, float fillAmount, const engine::Color& color) {
    m_Color = color;
    m_BackgroundImage->SetFillAmount(fillAmount);
    m_BackgroundImage->SetColor(color);
    m_Icon->SetSprite(asset.Image);
    m_Quantity->SetText(asset.DisplayText());

    // The fill starts at the top and runs clockwise, so the marks turn clockwise by half the
    // sector to sit in its middle. With 8 slots the fill is 0.125: the sector spans 45 degrees and
    // the marks turn 22.5.
    const engine::Vec3 center = m_BackgroundImage->Object().Position();
    for (engine::SceneObject* mark : {&m_Icon->Object(), &m_Quantity->Object()}) {
        mark->RotateAround(center, -engine::FORWARD, fillAmount * 180);
    }
}

void FortuneWheelSlot::Highlight() {
    // Works from the stored colour, not the one on screen, so repeated calls do not brighten it
    // further. A channel of 0.4 becomes 0.6; alpha is set to 1.
    m_BackgroundImage->SetColor((m_Color * 1.5f).WithAlpha(1));
}

void FortuneWheelSlot::Dim() {
    m_BackgroundImage->SetColor(m_Color);
}

}  // namespace Tarnwell::FortuneWheel
