/*
 * Aligns a list of objects on one axis or spaces them out along it. AlignTransforms picks the
 * middle variant or the top and bottom one, and both find their target from the smallest or
 * largest coordinate before any object is moved. Lists too short to need a change are left alone.
 */
#include "devtools/prototypes/TransformPlacement.h"

#include <algorithm>

#include "core/extensions/VectorExtensions.h"

namespace sablewing::ZKQ::TransformPlacement {
namespace {

// The list must not be empty: the index 0 returned for an empty one would still be looked up.
float Extreme(Transforms transforms, Axis axis, bool minValue) {
    return GetAxisPosition(transforms[GetMinMaxAxisIndex(transforms, axis, minValue)]->Position(), axis);
}

void SetAll(Transforms transforms, Axis axis, float value) {
    for (const auto& transform : transforms) SetAxisPosition(*transform, axis, value);
}

}  // namespace

void AlignTransforms(Transforms transforms, Position position, Axis axis) {
    if (position == Position::Middle) {
        MiddleAlignment(transforms, axis);
    } else {
        TopBotAlignment(transforms, position, axis);
    }
}

void MiddleAlignment(Transforms transforms, Axis axis) {
    if (transforms.size() < 2) return;
    // The midpoint of the extremes is not the average: 1, 2 and 9 all go to 5, not 4.
    SetAll(transforms, axis, (Extreme(transforms, axis, true) + Extreme(transforms, axis, false)) / 2);
}

void TopBotAlignment(Transforms transforms, Position position, Axis axis) {
    if (transforms.size() < 2) return;
    SetAll(transforms, axis, Extreme(transforms, axis, position != Position::Top));
}

void SpacingDistribution(Transforms transforms, Axis axis) {
    if (transforms.size() < 3) return;
    std::vector ordered(transforms.begin(), transforms.end());
    // The sort is stable, so objects with equal sibling indices, as under different parents, keep
    // their list order.
    std::ranges::stable_sort(ordered, {}, [](const auto& transform) { return transform->SiblingIndex(); });

    const float first = GetAxisPosition(ordered.front()->Position(), axis);
    const float last = GetAxisPosition(ordered.back()->Position(), axis);
    // Four objects from 2 to 8 have three gaps of 2, so the inner two land on 4 and 6.
    const float gap = (last - first) / static_cast<float>(ordered.size() - 1);
    for (std::size_t i = 1; i + 1 < ordered.size(); ++i)
        SetAxisPosition(*ordered[i], axis, first + gap * static_cast<float>(i));
}

int GetMinMaxAxisIndex(Transforms transforms, Axis axis, bool minValue) {
    const auto coordinate = [axis](const auto& transform) { return GetAxisPosition(transform->Position(), axis); };
    const auto found = minValue ? std::ranges::min_element(transforms, {}, coordinate)
                                : std::ranges::max_element(transforms, {}, coordinate);
    return static_cast<int>(found - transforms.begin());
}

float GetAxisPosition(const engine::Vec3& pos, Axis axis) {
    switch (axis) {
        case Axis::X:
            return pos.x;
        case Axis::Y:
            return pos.y;
        case Axis::Z:
            return pos.z;
    }
    // Reached only by a value outside the enum.
    return 0;
}

void SetAxisPosition(engine::SceneObject& trans, Axis axis, float value) {
    trans.SetPosition(SetAxisPosition(trans.Position(), axis, value));
}

engine::Vec3 SetAxisPosition(const engine::Vec3& pos, Axis axis, float value) {
    switch (axis) {
        case Axis::X:
            return VectorExtensions::SetX(pos, value);
        case Axis::Y:
            return VectorExtensions::SetY(pos, value);
        case Axis::Z:
            return VectorExtensions::SetZ(pos, value);
    }
    return pos;
}

}  // namespace sablewing::ZKQ::TransformPlacement
