#pragma once

#include <memory>

#include "core/base/Singletons.h"

namespace engine {
class Material;
}

namespace sablewing::QXJ {

enum class ColorSwap { Default, Fever, Bonus };

/// Holds the three colour sets of the world. It paints the rails itself, and leaves sky and fog to the camera.
class EnvironmentalChanger : public Tarnwell::Core::Singletons::SceneSingleton<EnvironmentalChanger> {
public:
    struct ColorSet {
        engine::Color environment;
        engine::Color fog;
        engine::Color rail;
        engine::Color railEmission;
    };

    static void Describe(engine::TypeInfo<EnvironmentalChanger>& type);

    /// With the sky's colour and the fog's.
    engine::Event<ColorSwap, engine::Color, engine::Color> OnChangeColor;

    /// `Fever` and `Bonus` come at once. `Default` fades back to the level's own set, which may be the bonus one.
    void ChangeColorSwap(ColorSwap swap);
    /// Notes the set and paints the rails: at once for a `startChange`, else by a fade. Tells nobody.
    void ChangeColor(bool startChange, const ColorSet& set);
    /// Chooses the set of the level that is about to be played.
    void Initialization();
    float ChangeToDefaultDuration() const { return m_ChangeToDefaultDuration; }

    engine::Color m_EnvironmentFeverColor = engine::WHITE;
    engine::Color m_FogFeverColor = engine::WHITE;
    engine::Color m_RailFeverColor = engine::WHITE;
    engine::Color m_RailFeverColorEmission = engine::WHITE;
    engine::Color m_EnvironmentBonusColor = engine::WHITE;
    engine::Color m_FogBonusColor = engine::WHITE;
    engine::Color m_RailBonusColor = engine::WHITE;
    engine::Color m_RailBonusColorEmission = engine::WHITE;
    float m_ChangeToDefaultDuration = 0;  ///< Seconds.
    engine::Color m_EnvironmentDefaultColor = engine::WHITE;
    engine::Color m_FogDefaultColor = engine::WHITE;
    engine::Color m_RailDefaultColor = engine::WHITE;
    engine::Color m_RailDefaultColorEmission = engine::WHITE;
    std::shared_ptr<engine::Material> m_RailMaterial;

protected:
    virtual void StateManager_UpdateStateChange();

private:
    void HandleCreate() override;
    void Start() override { Initialization(); }

    ColorSet SetOf(ColorSwap swap) const;

    engine::Color m_CurrentEnvironmentColor = engine::WHITE;
    engine::Color m_CurrentFogColor = engine::WHITE;
    engine::Color m_CurrentRailColor = engine::WHITE;
    ColorSwap m_InitialColorSwap = ColorSwap::Default;
};

}  // namespace sablewing::QXJ
