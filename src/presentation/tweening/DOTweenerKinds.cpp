/*
 * Turns the settings of a tweener into engine tweens that move, turn, scale, fill or colour one
 * scene object. Build records the state that counts as the start and then starts an engine tween,
 * while Reset writes the recorded or given start back. No start value is passed on to a tween, so
 * a given one shows only if Reset runs before Build. Small helpers choose the component that holds
 * the position, image or material, and a value is read and written back through the same choice.
 */
#include "presentation/tweening/DOTweenerKinds.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/tweening/DOTweenExtensions.h"

namespace Tarnwell::DOTweeners {
namespace {

namespace tween = engine::tween;
namespace helpers = DOTweenHelpers::DOTweenExtensions;
using engine::CanvasGroup;
using engine::Color;
using engine::Graphic;
using engine::RectTransform;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Tween;
using engine::Vec3;
using Space = DOTweener::Space;

constexpr int PATH_RESOLUTION = 10;

// A rectangle wins over the space setting, which therefore has no effect on UI objects. Their z is
// reported as 0.
Vec3 PositionOf(const SceneObject& object, Space space) {
    if (const auto rect = object.GetComponent<RectTransform>()) return {rect->AnchoredPosition(), 0};
    return space == Space::Global ? object.Position() : object.LocalPosition();
}

// Must test in the same order as PositionOf, because Reset passes it what PositionOf read: an
// anchored position written as a local one would move the object elsewhere.
void Place(SceneObject& object, Space space, const Vec3& position) {
    if (const auto rect = object.GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(engine::Vec2(position));
    } else if (space == Space::Global) {
        object.SetPosition(position);
    } else {
        object.SetLocalPosition(position);
    }
}

engine::Image& ImageOf(const SceneObject& object) {
    if (const auto image = object.GetComponent<engine::Image>()) return *image;
    throw std::runtime_error("[DOTweener] Could not find an image component on object " + object.Name());
}

engine::Material& MaterialOf(const SceneObject& object, int slot) {
    if (const auto renderer = object.GetComponent<engine::Renderer>()) return *renderer->OwnMaterial(slot);
    throw std::runtime_error("[DOTweener] Could not find a color property on object " + object.Name());
}

}  // namespace

// With a change, an object at (1, 0, 0), an axis of (1, 1, 1) and an amplitude of 2 end at (3, 2,
// 2). With start and end values, the end value is the target as it stands and the position read
// here plays no part in it.
Tween DOTweenerTranslate::Build(SceneObject& object) {
    m_InitialPosition = PositionOf(object, m_SpaceType);
    const Vec3 end = EndFrom(*m_InitialPosition);
    if (const auto rect = object.GetComponent<RectTransform>()) return tween::AnchoredMove3D(*rect, end, m_Duration);
    if (m_SpaceType == Space::Global) return tween::Move(object, end, m_Duration);
    return tween::LocalMove(object, end, m_Duration);
}

void DOTweenerTranslate::Reset(SceneObject& object) {
    // Both branches become an optional: a given start value is a filled one, so it can be placed
    // even before the first build.
    if (const auto start = m_UseStartEndValues ? m_StartValue : m_InitialPosition) Place(object, m_SpaceType, *start);
}

Tween DOTweenerRotate::Build(SceneObject& object) {
    const bool isGlobal = m_SpaceType == Space::Global;
    // Nothing is captured on this way out, since Reset then takes the given start value and not
    // m_InitialRotation.
    if (m_UseStartEndValues) {
        return isGlobal ? tween::Rotate(object, m_EndValue, m_Duration)
                        : tween::LocalRotate(object, m_EndValue, m_Duration);
    }
    m_InitialRotation = isGlobal ? object.Rotation() : object.LocalRotation();
    // The turn is passed as an angle and not as a target orientation: an axis of (0, 1, 0) and an
    // amplitude of 360 make one full turn, whereas a target of 360 degrees would equal the
    // starting orientation.
    return tween::RotateBy(object, m_Axis * m_Amplitude, m_Duration,
                           isGlobal ? engine::Space::World : engine::Space::Self);
}

void DOTweenerRotate::Reset(SceneObject& object) {
    // Start values are Euler angles in degrees and the captured rotation is a quaternion, so the
    // former are converted to give both branches one type.
    const auto rotation = m_UseStartEndValues ? engine::FromEuler(m_StartValue) : m_InitialRotation;
    if (!rotation) return;
    // Has to be the space in which Build read the rotation, or a captured one would be written
    // back in the wrong frame.
    if (m_SpaceType == Space::Global) {
        object.SetRotation(*rotation);
    } else {
        object.SetLocalRotation(*rotation);
    }
}

// The change is added to the scale, not multiplied: a scale of 2 with an axis of 1 and an
// amplitude of 0.5 ends at 2.5, not at 3.
Tween DOTweenerScale::Build(SceneObject& object) {
    m_InitialScale = object.LocalScale();
    return tween::Scale(object, EndFrom(*m_InitialScale), m_Duration);
}

void DOTweenerScale::Reset(SceneObject& object) {
    if (const auto start = m_UseStartEndValues ? m_StartValue : m_InitialScale) object.SetLocalScale(*start);
}

// clang-format off
const std::map<PredefinedPath, std::vector<Vec3>> DOTweenerPath::PREFINED_PATHS = {
    {PredefinedPath::Infinite8Loop, {
        {-0.5f, -0.6f, 0}, {-1, -1, 0}, {-1.75f, -0.75f, 0}, {-2, 0, 0}, {-1.75f, 0.75f, 0}, {-1, 1, 0}, {-0.5f, 0.6f, 0},
        {0, 0, 0},
        {0.5f, -0.6f, 0}, {1, -1, 0}, {1.75f, -0.75f, 0}, {2, 0, 0}, {1.75f, 0.75f, 0}, {1, 1, 0}, {0.5f, 0.6f, 0}}},
};
// clang-format on

DOTweenerPath::DOTweenerPath(Space space, std::vector<Vec3> originalPath, engine::PathType pathType, bool reverse,
                             float amplitude, float duration)
    : m_SpaceType(space),
      m_OriginalPath(std::move(originalPath)),
      m_PathType(pathType),
      m_Reverse(reverse),
      m_Amplitude(amplitude),
      m_Duration(duration) {}

// Scales each authored point, adds it to the present position and closes the path there. From (10,
// 0, 0) with an amplitude of 2, the points (1, 0, 0) and (1, 1, 0) become (12, 0, 0) and (12, 2,
// 0), followed by (10, 0, 0). An empty path leaves that last waypoint alone.
Tween DOTweenerPath::Build(SceneObject& object) {
    m_InitialPosition = PositionOf(object, m_SpaceType);
    // Without this, a second build would append its waypoints to those of the first.
    m_Pathing.clear();
    for (const Vec3& point : m_OriginalPath) m_Pathing.push_back(*m_InitialPosition + point * m_Amplitude);
    // Reversed before the start position is added, so that the start stays the last waypoint in
    // both directions.
    if (m_Reverse) std::ranges::reverse(m_Pathing);
    m_Pathing.push_back(*m_InitialPosition);

    if (const auto rect = object.GetComponent<RectTransform>()) {
        return helpers::DOAnchorPath(*rect, m_Pathing, m_Duration, m_PathType, PATH_RESOLUTION);
    }
    if (m_SpaceType == Space::Global) return tween::Path(object, m_Pathing, m_Duration, m_PathType, PATH_RESOLUTION);
    return tween::LocalPath(object, m_Pathing, m_Duration, m_PathType, PATH_RESOLUTION);
}

void DOTweenerPath::Reset(SceneObject& object) {
    if (m_InitialPosition) Place(object, m_SpaceType, *m_InitialPosition);
}

Tween DOTweenerFill::Build(SceneObject& object) {
    engine::Image& image = ImageOf(object);
    // A given start is kept even if the image shows another fill: with a start of 0 and an image
    // at 0.7, the tween leaves from 0.7, but a later Reset writes 0. Without one, each build
    // captures the fill anew.
    m_InitialFill = m_StartFill.value_or(image.FillAmount());
    return tween::Fill(image, m_TargetFill, m_Duration);
}

void DOTweenerFill::Reset(SceneObject& object) {
    if (m_InitialFill) ImageOf(object).SetFillAmount(*m_InitialFill);
}

// The order of these tests must match GetColor, SetColor and the Build methods below, or the name
// would not be that of the component which changes. Where those throw for lack of a component,
// this returns an empty optional.
std::optional<std::string_view> DOTweenerColorBase::GetAffectedComponent(const SceneObject& object) {
    if (object.GetComponent<Graphic>()) return "Graphic";
    if (object.GetComponent<SpriteRenderer>()) return "SpriteRenderer";
    if (object.GetComponent<CanvasGroup>()) return "CanvasGroup";
    if (object.GetComponent<engine::Renderer>()) return "Renderer";
    return std::nullopt;
}

Color DOTweenerColorBase::GetColor(const SceneObject& object) const {
    if (const auto graphic = object.GetComponent<Graphic>()) return graphic->GetColor();
    if (const auto sprite = object.GetComponent<SpriteRenderer>()) return sprite->GetColor();
    // A group has no colour of its own, so its alpha is carried in white; SetColor takes only the
    // alpha out again.
    if (const auto group = object.GetComponent<CanvasGroup>()) return engine::WHITE.WithAlpha(group->Alpha());
    return MaterialOf(object, m_MaterialID).GetColor(m_PropertyID);
}

void DOTweenerColorBase::SetColor(SceneObject& object, const Color& color) const {
    // Returning the void call ends the method at the first match, so the components further down
    // stay untouched.
    if (const auto graphic = object.GetComponent<Graphic>()) return graphic->SetColor(color);
    if (const auto sprite = object.GetComponent<SpriteRenderer>()) return sprite->SetColor(color);
    if (const auto group = object.GetComponent<CanvasGroup>()) return group->SetAlpha(color.a);
    MaterialOf(object, m_MaterialID).SetColor(m_PropertyID, color);
}

void DOTweenerColorBase::Reset(SceneObject& object) {
    if (m_InitialColor) SetColor(object, *m_InitialColor);
}

DOTweenerColor::DOTweenerColor(std::optional<Color> startColor, const Color& targetColor, int materialID,
                               engine::PropertyId propertyID, float duration)
    : DOTweenerColorBase(materialID, propertyID),
      m_StartColor(startColor),
      m_TargetColor(targetColor),
      m_Duration(duration) {
    // Set in the body because the member belongs to the base class. It lets Reset show a given
    // start colour before the first build.
    m_InitialColor = startColor;
}

Tween DOTweenerColor::Build(SceneObject& object) {
    // The argument of value_or is evaluated even when a start colour is given, so an object with
    // nothing to colour throws here in either case.
    m_InitialColor = m_StartColor.value_or(GetColor(object));
    if (const auto graphic = object.GetComponent<Graphic>()) {
        return tween::BlendColor(*graphic, m_TargetColor, m_Duration);
    }
    if (const auto sprite = object.GetComponent<SpriteRenderer>()) {
        return tween::BlendColor(*sprite, m_TargetColor, m_Duration);
    }
    if (const auto group = object.GetComponent<CanvasGroup>()) return tween::Fade(*group, m_TargetColor.a, m_Duration);
    return tween::Tint(MaterialOf(object, m_MaterialID), m_PropertyID, m_TargetColor, m_Duration);
}

DOTweenerGradient::DOTweenerGradient(engine::Gradient targetGradient, int materialID, engine::PropertyId propertyID,
                                     float duration)
    : DOTweenerColorBase(materialID, propertyID), m_TargetGradient(std::move(targetGradient)), m_Duration(duration) {}

Tween DOTweenerGradient::Build(SceneObject& object) {
    // Reset puts back this colour from before the tween, not the first colour of the gradient.
    m_InitialColor = GetColor(object);
    if (const auto graphic = object.GetComponent<Graphic>()) {
        return helpers::DOGradient(*graphic, m_TargetGradient, m_Duration);
    }
    if (const auto sprite = object.GetComponent<SpriteRenderer>()) {
        return helpers::DOGradient(*sprite, m_TargetGradient, m_Duration);
    }
    // Reached with a canvas group or a plain renderer. An object with none of the four kinds has
    // already thrown in GetColor.
    throw std::runtime_error("[DOTweener] Could not find a gradient-applyable color property on object " +
                             object.Name());
}

}  // namespace Tarnwell::DOTweeners
