/*
 * Makes a single float inside a position, rotation, scale or colour readable and assignable by
 * itself. A Channel holds two closures over a target, one to fetch the value and one to change it,
 * and the Quick structs group channels under the usual member names. Using a channel calls the
 * engine's getter and, on assignment, its setter too, so several assignments in a row mean several
 * full round trips.
 */
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Material;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

/// For prototyping: one coordinate or colour channel, changed as if it were a plain field.
///
///     QuickAccess::position(*this).y += 2;
///     QuickAccess::color(image).a = 0.5f;
///
/// A proxy keeps no copy of the value and does not own its target: once that is gone, using it throws.
namespace Tarnwell::QuickAccess {

/// One float of a compound value.
class Channel {
public:
    // Both closures hold copies of the reference, the accessors and the member pointer, so they
    // can outlive the constructor's arguments. An accessor may be a member function or a callable
    // that takes the target, as std::invoke accepts either.
    template <class Target, class Value>
    Channel(engine::Ref<Target> target, auto get, auto set, float Value::*member)
        : m_Get([=] { return Value(std::invoke(get, *target)).*member; }), m_Set([=](float part) {
              // The whole value is fetched again at each write, so the other parts keep what they
              // hold at that moment: setting y to 5 on (1, 2, 3) writes (1, 5, 3).
              Value whole = std::invoke(get, *target);
              whole.*member = part;
              std::invoke(set, *target, whole);
          }) {}
    // Copying binds the new channel to the same target, so a channel stored with auto is another
    // proxy and not a float.
    Channel(const Channel&) = default;

    operator float() const { return m_Get(); }

    Channel& operator=(float value) {
        m_Set(value);
        return *this;
    }
    /// Takes the other's value, not its target.
    Channel& operator=(const Channel& other) { return *this = other.m_Get(); }
    // With y at 3, adding 2 reads 3 and assigns 5; the assignment then fetches the whole value
    // once more.
    Channel& operator+=(float value) { return *this = m_Get() + value; }
    Channel& operator-=(float value) { return *this = m_Get() - value; }
    Channel& operator*=(float value) { return *this = m_Get() * value; }
    Channel& operator/=(float value) { return *this = m_Get() / value; }

private:
    std::function<float()> m_Get;
    std::function<void(float)> m_Set;
};

struct QuickVector {
    QuickVector(engine::Ref<engine::SceneObject> target, auto get, auto set)
        : x(target, get, set, &engine::Vec3::x),
          y(target, get, set, &engine::Vec3::y),
          z(target, get, set, &engine::Vec3::z) {}

    // Assigning one QuickVector to another writes the three values one by one, through Channel's
    // assignment.
    Channel x, y, z;
};

// A template, because images, sprite renderers and materials are unrelated targets, where
// QuickVector has scene objects only.
struct QuickColor {
    template <class Target>
    QuickColor(engine::Ref<Target> target, auto get, auto set)
        : r(target, get, set, &engine::Color::r),
          g(target, get, set, &engine::Color::g),
          b(target, get, set, &engine::Color::b),
          a(target, get, set, &engine::Color::a) {}

    Channel r, g, b, a;
};

struct QuickTransformPosition : QuickVector {
    explicit QuickTransformPosition(engine::SceneObject& transform);
};

struct QuickTransformLocalPosition : QuickVector {
    explicit QuickTransformLocalPosition(engine::SceneObject& transform);
};

/// Euler angles in degrees, which read back in [0, 360).
struct QuickTransformRotation : QuickVector {
    explicit QuickTransformRotation(engine::SceneObject& transform);
};

struct QuickTransformLocalRotation : QuickVector {
    explicit QuickTransformLocalRotation(engine::SceneObject& transform);
};

struct QuickTransformLocalScale : QuickVector {
    explicit QuickTransformLocalScale(engine::SceneObject& transform);
};

struct QuickTransformAnchoredPosition {
    explicit QuickTransformAnchoredPosition(engine::RectTransform& transform);

    Channel x, y;
};

struct QuickImageColor : QuickColor {
    explicit QuickImageColor(engine::Image& image);
};

struct QuickSpriteRendererColor : QuickColor {
    explicit QuickSpriteRendererColor(engine::SpriteRenderer& spriteRenderer);
};

struct QuickMaterialColor : QuickColor {
    QuickMaterialColor(engine::Material& material, std::string_view colorName);
};

QuickTransformPosition position(const engine::Component& component);
QuickTransformLocalPosition localPosition(const engine::Component& component);
QuickTransformRotation rotation(const engine::Component& component);
QuickTransformLocalRotation localRotation(const engine::Component& component);
QuickTransformLocalScale localScale(const engine::Component& component);
/// Throws std::bad_cast when the component's object has no rectangle.
QuickTransformAnchoredPosition anchoredPosition(const engine::Component& component);
QuickImageColor color(engine::Image& image);
QuickSpriteRendererColor color(engine::SpriteRenderer& spriteRenderer);
QuickMaterialColor color(engine::Material& material, std::string_view colorName);

}  // namespace Tarnwell::QuickAccess
