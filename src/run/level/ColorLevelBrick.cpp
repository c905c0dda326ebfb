/*
 * Shows one of a brick's coloured objects and records the gameplay colours that it stands for. The
 * basic brick shows a single colour and stores it in both fields; the advanced one shows the
 * object for a pair and stores its two colours. In either, a choice that matches no object hides
 * them all and leaves the recorded colours as they were.
 */
#include "run/level/ColorLevelBrick.h"

namespace sablewing::QXJ {

using enum GameplayColors;

void ColorLevelBrick::Describe(engine::TypeInfo<ColorLevelBrick>& type) {
    type.Field("m_OrangeColor", &ColorLevelBrick::m_OrangeColor);
    type.Field("m_GreenColor", &ColorLevelBrick::m_GreenColor);
    type.Field("m_BlueColor", &ColorLevelBrick::m_BlueColor);
    type.Field("m_FirstGameplayColor", &ColorLevelBrick::m_FirstGameplayColor);
    type.Field("m_SecondGameplayColor", &ColorLevelBrick::m_SecondGameplayColor);
}

// The field names differ from the colours they serve: Red gives m_OrangeColor and Yellow gives
// m_BlueColor. Any other value gives an empty reference.
engine::Ref<engine::SceneObject> ColorLevelBrick::GetColorObject(GameplayColors color) const {
    switch (color) {
        case Red:
            return m_OrangeColor;
        case Green:
            return m_GreenColor;
        case Yellow:
            return m_BlueColor;
    }
    return {};
}

void BasicColorLevelBrick::SetColor(GameplayColors color) {
    // Each listed colour needs its object assigned, since the loop uses it unchecked.
    for (GameplayColors each : ALL_GAMEPLAY_COLORS) GetColorObject(each)->SetActive(false);
    const auto shown = GetColorObject(color);
    if (!shown) return;

    shown->SetActive(true);
    // Zeroes x and keeps y and z, so (3, 1, 20) becomes (0, 1, 20).
    shown->SetPosition(shown->Position() * engine::Vec3(0, 1, 1));
    m_FirstGameplayColor = m_SecondGameplayColor = color;
}

void AdvancedColorLevelBrick::Describe(engine::TypeInfo<AdvancedColorLevelBrick>& type) {
    type.Base<ColorLevelBrick>();
    type.Field("m_RedBlueColor", &AdvancedColorLevelBrick::m_RedBlueColor);
    type.Field("m_BlueGreenColor", &AdvancedColorLevelBrick::m_BlueGreenColor);
    type.Field("m_GreenRedColor", &AdvancedColorLevelBrick::m_GreenRedColor);
}

// The order of the arguments does not matter: Yellow with Red shows the same object as Red with
// Yellow, and both are stored as Red, then Yellow. Two equal colours match no pair.
void AdvancedColorLevelBrick::SetColors(OptionalColor color1, OptionalColor color2) {
    const auto showIfChosen = [&](engine::SceneObject& pair, GameplayColors first, GameplayColors second) {
        const bool chosen = (color1 == first && color2 == second) || (color1 == second && color2 == first);
        pair.SetActive(chosen);
        if (!chosen) return;
        m_FirstGameplayColor = first;
        m_SecondGameplayColor = second;
    };
    showIfChosen(*m_RedBlueColor, Red, Yellow);
    showIfChosen(*m_BlueGreenColor, Green, Yellow);
    showIfChosen(*m_GreenRedColor, Green, Red);
}

}  // namespace sablewing::QXJ
