/*
 * Switches the colours of environment, fog and rails between sets. It paints the rail material
 * itself, while the other two colours are only stored and passed on through OnChangeColor for
 * listeners to apply. Each arrival in the main menu runs Initialization, which picks the level's
 * own set; later swaps go through ChangeColorSwap.
 */
#include "run/camera/EnvironmentalChanger.h"

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "run/flow/GameManager.h"
#include "run/flow/StateManager.h"
#include "run/level/LevelManager.h"

namespace sablewing::QXJ {

using engine::Color;

namespace {
constexpr float GLOW_DURATION = 0.1f;  ///< Seconds in which the rails light up.
}

void EnvironmentalChanger::Describe(engine::TypeInfo<EnvironmentalChanger>& type) {
    type.Field("m_EnvironmentFeverColor", &EnvironmentalChanger::m_EnvironmentFeverColor);
    type.Field("m_FogFeverColor", &EnvironmentalChanger::m_FogFeverColor);
    type.Field("m_RailFeverColor", &EnvironmentalChanger::m_RailFeverColor);
    type.Field("m_RailFeverColorEmission", &EnvironmentalChanger::m_RailFeverColorEmission);
    type.Field("m_EnvironmentBonusColor", &EnvironmentalChanger::m_EnvironmentBonusColor);
    type.Field("m_FogBonusColor", &EnvironmentalChanger::m_FogBonusColor);
    type.Field("m_RailBonusColor", &EnvironmentalChanger::m_RailBonusColor);
    type.Field("m_RailBonusColorEmission", &EnvironmentalChanger::m_RailBonusColorEmission);
    type.Field("m_ChangeToDefaultDuration", &EnvironmentalChanger::m_ChangeToDefaultDuration);
    type.Field("m_EnvironmentDefaultColor", &EnvironmentalChanger::m_EnvironmentDefaultColor);
    type.Field("m_FogDefaultColor", &EnvironmentalChanger::m_FogDefaultColor);
    type.Field("m_RailDefaultColor", &EnvironmentalChanger::m_RailDefaultColor);
    type.Field("m_RailDefaultColorEmission", &EnvironmentalChanger::m_RailDefaultColorEmission);
    type.Field("m_RailMaterial", &EnvironmentalChanger::m_RailMaterial);
}

void EnvironmentalChanger::HandleCreate() {
    StateManager::Instance()->UpdateStateChange.Subscribe(this, &EnvironmentalChanger::StateManager_UpdateStateChange);
}

void EnvironmentalChanger::StateManager_UpdateStateChange() {
    if (GameManager::Instance()->IsInMainMenu()) Initialization();
}

void EnvironmentalChanger::Initialization() {
    // Puts the rail's main colour back at once; otherwise a level with the default set would fade
    // in from whatever the material last held.
    ChangeColor(true, SetOf(ColorSwap::Default));
    // Must be known before the next call, which looks it up when the swap is Default.
    m_InitialColorSwap = LevelManager::InBonusLevel(false) ? ColorSwap::Bonus : ColorSwap::Default;
    ChangeColorSwap(m_InitialColorSwap);
}

void EnvironmentalChanger::ChangeColorSwap(ColorSwap swap) {
    const bool isReturn = swap == ColorSwap::Default;
    // Default means back to the level's own set: in a bonus level it picks the bonus colours, yet
    // the event still says Default, so listeners can tell a return from a start.
    ChangeColor(!isReturn, SetOf(isReturn ? m_InitialColorSwap : swap));
    OnChangeColor.Raise(swap, m_CurrentEnvironmentColor, m_CurrentFogColor);
}

EnvironmentalChanger::ColorSet EnvironmentalChanger::SetOf(ColorSwap swap) const {
    switch (swap) {
        case ColorSwap::Fever:
            return {m_EnvironmentFeverColor, m_FogFeverColor, m_RailFeverColor, m_RailFeverColorEmission};
        case ColorSwap::Bonus:
            return {m_EnvironmentBonusColor, m_FogBonusColor, m_RailBonusColor, m_RailBonusColorEmission};
        case ColorSwap::Default:
            break;
    }
    return {m_EnvironmentDefaultColor, m_FogDefaultColor, m_RailDefaultColor, m_RailDefaultColorEmission};
}

void EnvironmentalChanger::ChangeColor(bool startChange, const ColorSet& set) {
    const auto fade = [this](engine::PropertyId property, const Color& to, float duration) {
        // Starts from what the material shows now, so a fade that replaces an unfinished one goes
        // on without a jump.
        engine::tween::Between(*this, m_RailMaterial->GetColor(property), to, duration,
                               [this, property](const Color& color) { m_RailMaterial->SetColor(property, color); });
    };

    m_CurrentEnvironmentColor = set.environment;
    m_CurrentFogColor = set.fog;
    m_CurrentRailColor = set.rail;

    // A fade that is still running would paint over the new set.
    engine::tween::Kill(*this);
    if (startChange) {
        m_RailMaterial->SetColor(m_CurrentRailColor);
    } else {
        fade(engine::MAIN_COLOR, m_CurrentRailColor, m_ChangeToDefaultDuration);
    }
    // The glow fades in both directions: 0.1 seconds when a set starts, though the main colour
    // switches at once, and as long as the main colour on a return.
    fade(engine::PropertyId("_EmissionColor"), set.railEmission,
         startChange ? GLOW_DURATION : m_ChangeToDefaultDuration);
}

}  // namespace sablewing::QXJ
