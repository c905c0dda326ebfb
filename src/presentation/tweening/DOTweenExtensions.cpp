/*
 * Builds the tweens by which panels slide, scale, follow a path or change colour. The slides rest
 * on one calculation, which gives the anchored position just beyond a side of the canvas; moving
 * out takes it as the target and moving in as the start. The presets add durations and eases.
 * Objects are switched on and off by callbacks of the tweens, not by the call that creates them.
 */
#include "presentation/tweening/DOTweenExtensions.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Tarnwell::DOTweenHelpers {
namespace {

namespace tween = engine::tween;
using engine::Ease;
using engine::RectTransform;
using engine::SceneObject;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;
using Direction = DOTweenScreenDirection;

constexpr float PRESET_DURATION = 0.3f;
constexpr float ELASTIC_DURATION = 0.6f;

/// Points from that side into the canvas.
Vec2 GetVector2(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return {1, 0};
        case Direction::Right:
            return {-1, 0};
        case Direction::Up:
            return {0, -1};
        case Direction::Down:
            return {0, 1};
    }
    return {};
}

Tween ActivatingAtStart(const Tween& slide, SceneObject& object) {
    return slide.WhenStarted([&object] { object.SetActive(true); });
}

template <class Target>
Tween Through(Target& target, const engine::Gradient& gradient, float duration) {
    // The gradient is copied into the callback, as DOColor passes a temporary that is gone before
    // the tween runs.
    return tween::Between(target, 0.0f, 1, duration,
                          [&target, gradient](float time) { target.SetColor(gradient.Evaluate(time)); });
}

}  // namespace

namespace DOTweenExtensions {

Vec3 GetOutOfScreenAnchoredPosition(RectTransform& rect, Direction direction) {
    SceneObject& object = rect.Object();
    const engine::Rect canvas = object.GetComponentInParent<engine::Canvas>()->GetRect().WorldRect();
    const Vec2 inwards = GetVector2(direction);
    const int axis = inwards.x != 0 ? 0 : 1;
    // Brings the size into world units like the canvas rectangle: a width of 100 under a scale of
    // 2 counts as 200.
    const float size = rect.Size()[axis] * object.LossyScale()[axis];
    const float pivot = rect.Pivot()[axis];

    Vec3 outside = object.Position();
    // The position is that of the pivot, so the part of the rectangle on the canvas side of it is
    // added. With size 200, pivot 0.25 and a canvas from 0 to 1000, Left gives -150, which puts
    // the right edge at 0, and Right gives 1050, which puts the left edge at 1000.
    if (inwards[axis] > 0) outside[axis] = canvas.min[axis] - size * (1 - pivot);
    if (inwards[axis] < 0) outside[axis] = canvas.Max()[axis] + size * pivot;

    const Vec3 local = object.Parent() ? object.Parent()->InverseTransformPoint(outside) : outside;
    // Only the shift between the two local points is carried over, because an anchored position is
    // measured from the anchors and not from the parent's origin.
    return rect.AnchoredPosition3D() + (local - object.LocalPosition());
}

Tween DOMoveOutOfScreen(RectTransform& rect, Direction direction, float duration, bool snapping) {
    SceneObject& object = rect.Object();
    const Vec2 outside = GetOutOfScreenAnchoredPosition(rect, direction);
    return ActivatingAtStart(tween::AnchoredMove(rect, outside, duration, snapping), object)
        .WhenCompleted([&object, home = object.Position()] {
            // Hidden first, so that the jump back home is not seen.
            object.SetActive(false);
            object.SetPosition(home);
        });
}

Tween DOMoveInScreen(RectTransform& rect, Direction direction, float duration, bool snapping) {
    const Vec2 outside = GetOutOfScreenAnchoredPosition(rect, direction);
    const Tween slide = tween::AnchoredMoveFrom(rect, outside, rect.AnchoredPosition(), duration, snapping);
    return ActivatingAtStart(slide, rect.Object());
}

SlideSequence DOMoveInScreenForSequence(RectTransform& rect, Direction direction, float duration, bool snapping) {
    // The destination is the present anchored position, read at the call; the start is not, since
    // putOutside moves the rectangle when its turn comes.
    const Tween slide = tween::AnchoredMove(rect, rect.AnchoredPosition(), duration, snapping);
    const auto putOutside = [rect = engine::Ref(rect), direction] {
        rect->SetAnchoredPosition3D(GetOutOfScreenAnchoredPosition(*rect, direction));
    };
    return {engine::Sequence(rect.Object()).ThenCall(putOutside).Then(ActivatingAtStart(slide, rect.Object())), slide};
}

Tween DOAnchorPath(RectTransform& rect, std::vector<Vec3> path, float duration, engine::PathType pathType,
                   int resolution) {
    // The path runs in the plane: the z of a point is dropped on setting and read back as 0.
    const auto get = [rect = engine::Ref(rect)] { return Vec3(rect->AnchoredPosition(), 0); };
    const auto set = [rect = engine::Ref(rect)](const Vec3& point) { rect->SetAnchoredPosition(Vec2(point)); };
    return tween::Path(rect.Object(), get, set, std::move(path), duration, pathType, resolution);
}

Tween DOGradient(engine::Graphic& target, const engine::Gradient& gradient, float duration) {
    return Through(target, gradient, duration);
}

Tween DOGradient(engine::SpriteRenderer& target, const engine::Gradient& gradient, float duration) {
    return Through(target, gradient, duration);
}

Tween DOColor(engine::Shadow& target, const engine::Color& color, float duration) {
    return Through(target, {target.GetColor(), color}, duration);
}

}  // namespace DOTweenExtensions

namespace DOTweenPresets {

Tween DOPreset_MoveInScreen_OutBack(RectTransform& rect, Direction direction) {
    return DOTweenExtensions::DOMoveInScreen(rect, direction, PRESET_DURATION).Eased(Ease::OutBack);
}

engine::Sequence DOPreset_MoveInScreen_OutBack_ForSequence(RectTransform& rect, Direction direction) {
    const auto [sequence, mainTween] = DOTweenExtensions::DOMoveInScreenForSequence(rect, direction, PRESET_DURATION);
    // The ease goes to the slide inside, while the caller gets the sequence that holds it.
    mainTween.Eased(Ease::OutBack);
    return sequence;
}

Tween DOPreset_MoveOutOfScreen_InBack(RectTransform& rect, Direction direction) {
    return DOTweenExtensions::DOMoveOutOfScreen(rect, direction, PRESET_DURATION).Eased(Ease::InBack);
}

Tween DOPreset_ScaleDown_InBack(RectTransform& rect) {
    SceneObject& object = rect.Object();
    // The scale stays at zero afterwards, so showing the object again takes something that sets
    // it, as DOPreset_ScaleUp_Elastic does.
    const auto deactivate = [&object] { object.SetActive(false); };
    return tween::Scale(object, 0.0f, PRESET_DURATION).Eased(Ease::InBack).WhenCompleted(deactivate);
}

Tween DOPreset_ScaleUp_Elastic(RectTransform& rect) {
    SceneObject& object = rect.Object();
    return tween::Scale(object, 1.0f, ELASTIC_DURATION).Eased({Ease::OutElastic, 0.01f, 0.25f}).WhenStarted([&object] {
        // Shrunk before it is activated, so that it does not appear at full size first.
        object.SetLocalScale({});
        object.SetActive(true);
    });
}

}  // namespace DOTweenPresets
}  // namespace Tarnwell::DOTweenHelpers
