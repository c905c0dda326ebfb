/*
 * Writes heights into labels and drives the two bars. A bar gets its colour at zero alpha, then
 * fades through its image's alpha alone, while position and length are set separately; the two
 * kinds differ in where the colour comes from and in the axis they stretch.
 */
#include "run/finish/SizeUI.h"

#include "engine/text/Numbers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

void SizeUI::Describe(engine::TypeInfo<SizeUI>& type) {
    type.Field("m_HeightText", &SizeUI::m_HeightText);
}

void SizeUI::SetHeight(float height) {
    m_HeightText->SetText(engine::FormatNumber(height));
}

void SizeCharacterUI::SetHeight(float height) {
    // A whole height such as 12 goes through FormatNumber, while 12.5 takes the fixed form with
    // one decimal.
    m_HeightText->SetText(height == std::floor(height) ? engine::FormatNumber(height) : engine::FormatFixed(height, 1));
}

void FakeUI::Describe(engine::TypeInfo<FakeUI>& type) {
    type.Field("m_FakeSizeUI", &FakeUI::m_FakeSizeUI);
    type.Field("m_FakeSizeImage", &FakeUI::m_FakeSizeImage);
    type.Field("m_FakeUIDuration", &FakeUI::m_FakeUIDuration);
}

void FakeUI::ShowFakeSizeUI(bool show, bool instant) {
    // A repeated call ends here, so a caller may ask on every camera change without restarting the
    // fade. The flag starts as true: a new bar must be hidden once before a call to show it has
    // any effect.
    if (std::exchange(m_ShowFakeUI, show) == show) return;
    const float alpha = show ? 1 : 0;
    if (instant) {
        m_FakeSizeImage->SetAlpha(alpha);
    } else {
        engine::tween::Property(*m_FakeSizeImage, &engine::Image::Alpha, &engine::Image::SetAlpha, alpha,
                                m_FakeUIDuration);
    }
}

void FakeUI::SetPosition(const engine::Vec3& position) {
    m_FakeSizeUI->Object().SetPosition(position);
}

void CharacterFakeUI::Initialization() {
    m_FakeSizeImage->SetColor(Library::Instance()->GetMainColorByCharacterColor().WithAlpha(0));
}

void CharacterFakeUI::SetSizeDelta(float newSizeDelta) {
    // The runner's bar is upright: its width stays as authored.
    m_FakeSizeUI->SetSizeDelta({m_FakeSizeUI->SizeDelta().x, newSizeDelta});
}

void FloorFakeUI::Describe(engine::TypeInfo<FloorFakeUI>& type) {
    type.Base<FakeUI>();
    type.Field("m_FloorColor", &FloorFakeUI::m_FloorColor);
}

void FloorFakeUI::Initialization() {
    m_FakeSizeImage->SetColor(m_FloorColor.WithAlpha(0));
}

void FloorFakeUI::SetSizeDelta(float newSizeDelta) {
    m_FakeSizeUI->SetSizeDelta({newSizeDelta, m_FakeSizeUI->SizeDelta().y});
}

}  // namespace sablewing::QXJ
