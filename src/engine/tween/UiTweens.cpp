/*
 * Builds tweens of a rectangle's anchored position and of an image's fill amount by handing
 * getters and setters to the shared Property and Between helpers. The closures capture a Ref to
 * the rectangle, not the C++ reference they were given, since they run long after the call that
 * made them.
 */
#include "engine/tween/UiTweens.h"

#include "engine/ui/Image.h"

namespace engine::tween {
namespace {

auto Placer(Ref<RectTransform> rect, bool snapping) {
    return [rect, snapping](const Vec2& position) {
        // Halves go to the even neighbour: 2.5 is placed at 2 and 3.5 at 4.
        rect->SetAnchoredPosition(snapping ? glm::roundEven(position) : position);
    };
}

}  // namespace

Tween AnchoredMove(RectTransform& rect, const Vec2& to, float duration, bool snapping) {
    const auto get = [rect = Ref(rect)] { return rect->AnchoredPosition(); };
    return Property(rect.Object(), get, Placer(rect, snapping), to, duration);
}

Tween AnchoredMoveFrom(RectTransform& rect, const Vec2& from, const Vec2& to, float duration, bool snapping) {
    return Between(rect.Object(), from, to, duration, Placer(rect, snapping));
}

Tween AnchoredMove3D(RectTransform& rect, const Vec3& to, float duration) {
    const auto get = [rect = Ref(rect)] { return rect->AnchoredPosition3D(); };
    const auto set = [rect = Ref(rect)](const Vec3& position) { rect->SetAnchoredPosition3D(position); };
    return Property(rect.Object(), get, set, to, duration);
}

Tween Fill(Image& image, float to, float duration) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}

}  // namespace engine::tween
