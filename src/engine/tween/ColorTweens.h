#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

/// Tweens of whatever has a colour: graphics, shadows, sprite renderers and materials. That thing is their target.
namespace engine::tween {

template <class T>
concept Colored = std::derived_from<T, Trackable> && requires(T& target) {
    target.SetColor(target.GetColor());
};

template <Colored T>
Tween Tint(T& target, const Color& to, float duration) {
    return Property(
        target, [&target] { return target.GetColor(); }, [&target](const Color& color) { target.SetColor(color); }, to,
        duration);
}

/// A named colour of a material: `Tint(*material, "_EmissionColor", WHITE, 0.2f)`.
template <Colored T, class Name>
Tween Tint(T& material, Name property, const Color& to, float duration) {
    return Property(
        material, [&material, property] { return material.GetColor(property); },
        [&material, property](const Color& color) { material.SetColor(property, color); }, to, duration);
}

/// Like `Tint`, but several of these on one target add their changes up.
template <Colored T>
Tween BlendColor(T& target, const Color& to, float duration) {
    return Custom(target, duration, [&target, to]() -> Writer {
        return [&target, change = to - target.GetColor(), applied = 0.0f](float progress) mutable {
            target.SetColor(target.GetColor() + change * (progress - applied));
            applied = progress;
        };
    });
}

/// The alpha of a graphic or of a canvas group.
template <std::derived_from<Trackable> T>
Tween Fade(T& target, float to, float duration) {
    return Property(target, &T::Alpha, &T::SetAlpha, to, duration);
}

}  // namespace engine::tween
