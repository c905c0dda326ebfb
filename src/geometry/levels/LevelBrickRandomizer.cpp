/*
 * Applies one configured variation to a list of scene objects: a turn, an exchange of positions
 * and angles, a change of active states or a mirrored scale. Randomize rolls against a percentage
 * and then hands over to the method for the chosen kind, passing the generator on where that kind
 * may draw again. The getters and setters hide the choice between local and world space, so one
 * exchange routine serves positions and rotations alike.
 */
#include "geometry/levels/LevelBrickRandomizer.h"

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {
ENGINE_ENUM(Space, Self, World)
}

namespace Tarnwell::LevelBuilder {
namespace {

using engine::SceneObject;
using engine::Space;
using engine::Vec3;
using SeededRandom::LehmerRandom;
using Objects = LevelBrickRandomizer::Objects;

/// `chosen` on the axes that are switched on, `rest` on the others.
Vec3 Pick(const LevelBrickRandomizer::Switches& use, const Vec3& chosen, const Vec3& rest) {
    // The axes start at index 1, since 0 is the main switch. With x and z on, chosen (1, 2, 3) and
    // rest (7, 8, 9) give (1, 8, 3).
    return {use[1] ? chosen.x : rest.x, use[2] ? chosen.y : rest.y, use[3] ? chosen.z : rest.z};
}

// Object i takes the value that shuffled[i] had. If A, B and C stand at x 1, 2 and 3 and the
// shuffle is C, A, B, then A gets 3, B gets 1 and C gets 2.
void Exchange(const Objects& objects, const Objects& shuffled, const LevelBrickRandomizer::Switches& use, Space space,
              Vec3 (*get)(const SceneObject&, Space), void (*set)(SceneObject&, Space, const Vec3&)) {
    std::vector<Vec3> captured;
    // All values are read before the first one is written. Otherwise an object that had already
    // changed would pass on its new value, and an old one would be lost.
    for (const auto& object : shuffled) captured.push_back(get(*object, space));
    // A shuffled list shorter than the objects makes at() throw partway, with the earlier objects
    // already changed. On an axis that is switched off, an object is given its own value again.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        set(*objects[i], space, Pick(use, captured.at(i), get(*objects[i], space)));
    }
}

// Works from the top down, because the world scale of a child includes that of its parents. Once a
// child has been turned positive, its own children are measured against the corrected scale.
void UnmirrorDescendants(const SceneObject& parent) {
    for (SceneObject* child : parent.Children()) {
        // An inactive child is skipped together with everything below it.
        if (!child->ActiveSelf()) continue;
        LevelBrickRandomizer::SetPositiveWorldScale(*child);
        UnmirrorDescendants(*child);
    }
}

}  // namespace

void LevelBrickRandomizer::Describe(engine::TypeInfo<LevelBrickRandomizer>& type) {
    type.Field("m_ObjectsToRandomize", &LevelBrickRandomizer::m_ObjectsToRandomize);
    type.Field("m_Randomization", &LevelBrickRandomizer::m_Randomization);
    type.Field("m_Space", &LevelBrickRandomizer::m_Space);
    type.Field("m_RandomizationPercentage", &LevelBrickRandomizer::m_RandomizationPercentage);
    type.Field("m_Rotation", &LevelBrickRandomizer::m_Rotation);
    type.Field("m_UsePositions", &LevelBrickRandomizer::m_UsePositions);
    type.Field("m_UseRotations", &LevelBrickRandomizer::m_UseRotations);
    type.Field("m_InverseSetActive", &LevelBrickRandomizer::m_InverseSetActive);
    type.Field("m_UseScale", &LevelBrickRandomizer::m_UseScale);
    type.Field("m_KeepPositiveWorldScale", &LevelBrickRandomizer::m_KeepPositiveWorldScale);
}

void LevelBrickRandomizer::Randomize(LehmerRandom* lehmerRandom) {
    // A roll above the percentage changes nothing: at 50, a roll of 72 stops and 31 goes on. The
    // draw is made even for None, so moving it behind the switch would shift what later users of
    // the same generator get.
    if (lehmerRandom && lehmerRandom->Range(0.0f, 100.0f) > m_RandomizationPercentage) return;

    std::optional<LehmerRandom> unseeded;
    // The optional is filled just when no generator was passed, and it keeps that one alive for as
    // long as the reference is used.
    LehmerRandom& random = lehmerRandom ? *lehmerRandom : unseeded.emplace();
    switch (m_Randomization) {
        case Randomization::None:
            return;
        case Randomization::Rotate:
            return SetRotate();
        case Randomization::Inverse:
            return SetInverse(random);
        case Randomization::SetActive:
            return SetActive(random);
        case Randomization::NegativeScale:
            return SetNegativeScale();
    }
}

void LevelBrickRandomizer::SetRotate() {
    for (const auto& object : m_ObjectsToRandomize) object->Rotate(m_Rotation, m_Space);
}

void LevelBrickRandomizer::SetInverse(LehmerRandom& lehmerRandom) {
    // With both main switches off no shuffle takes place, so the generator is left untouched.
    if (!m_UsePositions[0] && !m_UseRotations[0]) return;
    // A copy is shuffled, because the exchange pairs entry i of the original order with entry i of
    // the shuffled one.
    Objects shuffled = m_ObjectsToRandomize;
    SeededRandom::SeededRandomExtensions::Shuffle(shuffled, &lehmerRandom);
    if (m_UsePositions[0]) InversePosition(shuffled);
    if (m_UseRotations[0]) InverseRotation(shuffled);
}

void LevelBrickRandomizer::InversePosition(const Objects& shuffled) {
    Exchange(m_ObjectsToRandomize, shuffled, m_UsePositions, m_Space, &GetPosition, &SetPosition);
}

void LevelBrickRandomizer::InverseRotation(const Objects& shuffled) {
    Exchange(m_ObjectsToRandomize, shuffled, m_UseRotations, m_Space, &GetRotation, &SetRotation);
}

void LevelBrickRandomizer::SetActive(LehmerRandom& lehmerRandom) {
    const Objects& objects = m_ObjectsToRandomize;
    if (objects.size() > 2) {
        // All get the same state first, so that the one drawn next is the single exception,
        // whatever the states were before. This branch alone draws from the generator.
        for (const auto& object : objects) object->SetActive(m_InverseSetActive);
        objects[lehmerRandom.Index(objects.size())]->SetActive(!m_InverseSetActive);
    } else if (objects.size() == 2 && objects[0]->ActiveSelf() == objects[1]->ActiveSelf()) {
        // Two objects in the same state cannot be swapped, so the first is switched on and the
        // second off. From then on, each call swaps them.
        for (const auto& object : objects) object->SetActive(false);
        objects[0]->SetActive(true);
    } else {
        // Reached with one object, with two in opposite states, or with an empty list, where
        // nothing happens.
        for (const auto& object : objects) object->SetActive(!object->ActiveSelf());
    }
}

void LevelBrickRandomizer::SetNegativeScale() {
    for (const auto& object : m_ObjectsToRandomize) {
        // Negates the current scale, so a second call flips it back. With just x switched on, (2,
        // 1, 1) becomes (-2, 1, 1).
        object->SetLocalScale(Pick(m_UseScale, -object->LocalScale(), object->LocalScale()));
        if (m_KeepPositiveWorldScale) UnmirrorDescendants(*object);
        // The search starts at the randomizer's own object and not at the flipped one, so it also
        // reaches box colliders outside the list.
        for (const auto& box : Object().GetComponentsInChildren<engine::BoxCollider>()) {
            SetPositiveWorldScale(box->Object());
        }
    }
}

// Multiplies the local scale by the sign of the world scale on each axis. A local x of 2 under a
// mirrored parent has a world x of -2, so it becomes -2 and the two signs cancel out.
void LevelBrickRandomizer::SetPositiveWorldScale(SceneObject& transform) {
    const Vec3 world = transform.LossyScale();
    const Vec3 signs(engine::Sign(world.x), engine::Sign(world.y), engine::Sign(world.z));
    transform.SetLocalScale(transform.LocalScale() * signs);
}

Vec3 LevelBrickRandomizer::GetPosition(const SceneObject& transform, Space space) {
    return space == Space::World ? transform.Position() : transform.LocalPosition();
}

void LevelBrickRandomizer::SetPosition(SceneObject& transform, Space space, const Vec3& position) {
    if (space == Space::World) return transform.SetPosition(position);
    transform.SetLocalPosition(position);
}

Vec3 LevelBrickRandomizer::GetRotation(const SceneObject& transform, Space space) {
    return space == Space::World ? transform.EulerAngles() : transform.LocalEulerAngles();
}

void LevelBrickRandomizer::SetRotation(SceneObject& transform, Space space, const Vec3& degrees) {
    if (space == Space::World) return transform.SetEulerAngles(degrees);
    transform.SetLocalEulerAngles(degrees);
}

}  // namespace Tarnwell::LevelBuilder
