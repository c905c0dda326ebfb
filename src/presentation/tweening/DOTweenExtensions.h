#pragma once

#include "engine/math/Gradient.h"
#include "engine/tween/UiTweens.h"

namespace engine {
class Graphic;
class Shadow;
class SpriteRenderer;
}  // namespace engine

namespace Tarnwell::DOTweenHelpers {

/// A side of the canvas.
enum class DOTweenScreenDirection { Left, Right, Up, Down };
ENGINE_ENUM(DOTweenScreenDirection, Left, Right, Up, Down)

namespace DOTweenExtensions {

/// The anchored position at which the rectangle lies just beyond that side of its canvas.
engine::Vec3 GetOutOfScreenAnchoredPosition(engine::RectTransform& rect, DOTweenScreenDirection direction);

/// Ends with the object inactive and back in its place, ready to slide in again.
engine::Tween DOMoveOutOfScreen(engine::RectTransform& rect, DOTweenScreenDirection direction, float duration,
                                bool snapping = false);
/// Activates the object when it starts, and slides it to where it is now.
engine::Tween DOMoveInScreen(engine::RectTransform& rect, DOTweenScreenDirection direction, float duration,
                             bool snapping = false);

struct SlideSequence {
    engine::Sequence sequence;
    engine::Tween mainTween;  ///< The slide itself, to give an ease to.
};

/// The same, but the way in is worked out only when the sequence gets there.
SlideSequence DOMoveInScreenForSequence(engine::RectTransform& rect, DOTweenScreenDirection direction, float duration,
                                        bool snapping = false);

engine::Tween DOAnchorPath(engine::RectTransform& rect, std::vector<engine::Vec3> path, float duration,
                           engine::PathType pathType = engine::PathType::Linear, int resolution = 10);

engine::Tween DOGradient(engine::Graphic& target, const engine::Gradient& gradient, float duration);
engine::Tween DOGradient(engine::SpriteRenderer& target, const engine::Gradient& gradient, float duration);
/// From the colour that the shadow has now.
engine::Tween DOColor(engine::Shadow& target, const engine::Color& color, float duration);

}  // namespace DOTweenExtensions

/// The standard ways for a panel to come and go.
namespace DOTweenPresets {

engine::Tween DOPreset_MoveInScreen_OutBack(engine::RectTransform& rect, DOTweenScreenDirection direction);
engine::Sequence DOPreset_MoveInScreen_OutBack_ForSequence(engine::RectTransform& rect,
                                                           DOTweenScreenDirection direction);
engine::Tween DOPreset_MoveOutOfScreen_InBack(engine::RectTransform& rect, DOTweenScreenDirection direction);
/// Deactivates the object at the end.
engine::Tween DOPreset_ScaleDown_InBack(engine::RectTransform& rect);
/// Activates the object at the start.
engine::Tween DOPreset_ScaleUp_Elastic(engine::RectTransform& rect);

}  // namespace DOTweenPresets
}  // namespace Tarnwell::DOTweenHelpers
