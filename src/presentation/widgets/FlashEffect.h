#pragma once

#include <memory>
#include <optional>

#include "core/base/Singletons.h"
#include "engine/math/Curve.h"

namespace engine {
class Canvas;
class Image;
class Sprite;
}  // namespace engine

namespace Tarnwell::Widgets {

/// A coloured overlay that flashes and fades. Its object also carries a canvas and an image.
///
///     {base: resources/FlashEffect, FlashEffect: {m_Color: "#FF5CC8", m_AlphaAnimationCurve: [0.5, 0]}}
class FlashEffect final : public Core::Singletons::SceneSingleton<FlashEffect> {
public:
    static void Describe(engine::TypeInfo<FlashEffect>& type);

    /// Through the known instance, or else a new copy of the resource. White and fading evenly unless told otherwise.
    static void GlobalFlash(float duration, std::optional<engine::Color> color = {},
                            std::optional<engine::Curve> curve = {}, std::shared_ptr<engine::Sprite> sprite = {});
    /// The former name of `GlobalFlash`; it warns.
    static void StaticFlash(float duration, std::optional<engine::Color> color = {},
                            std::optional<engine::Curve> curve = {}, std::shared_ptr<engine::Sprite> sprite = {});

    /// What is left out is as authored.
    void Flash(std::optional<float> duration = {}, std::optional<engine::Color> color = {},
               std::optional<engine::Curve> curve = {}, std::shared_ptr<engine::Sprite> sprite = {},
               std::optional<float> delay = {});
    void SimpleFlash() { Flash(); }

    void StartFlashRoutine(float duration, const engine::Color& color, std::optional<engine::Curve> curve,
                           std::shared_ptr<engine::Sprite> sprite, float delay);
    /// Leaves the overlay as it is.
    void StopFlashRoutine() { m_FlashRoutine.Stop(); }

private:
    const engine::Curve CURVE_DEFAULT = engine::Curve::Linear(0, 1, 1, 0);

    void HandleCreate() override;
    void HandleDisable() override;
    engine::Routine Co_Flash(float duration, engine::Color color, engine::Curve curve,
                             std::shared_ptr<engine::Sprite> sprite, float delay);

    float m_Duration = 0.5f;  ///< Seconds.
    engine::Color m_Color = engine::WHITE;
    engine::Curve m_AlphaAnimationCurve = CURVE_DEFAULT;
    std::shared_ptr<engine::Sprite> m_Sprite;
    float m_Delay = 0;  ///< Seconds.

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::RoutineHandle m_FlashRoutine;
};

}  // namespace Tarnwell::Widgets
