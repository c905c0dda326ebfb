#pragma once

#include "engine/tween/ColorTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace engine::tween {

/// The target of these is the rectangle's object. With `snapping` they keep to whole numbers.
Tween AnchoredMove(RectTransform& rect, const Vec2& to, float duration, bool snapping = false);
Tween AnchoredMoveFrom(RectTransform& rect, const Vec2& from, const Vec2& to, float duration, bool snapping = false);
Tween AnchoredMove3D(RectTransform& rect, const Vec3& to, float duration);

Tween Fill(Image& image, float to, float duration);

}  // namespace engine::tween
