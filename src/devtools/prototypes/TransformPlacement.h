#pragma once

#include <span>

#include "engine/scene/SceneObject.h"

/// Lines objects up on one world axis, or spaces them along it, while authoring. The other coordinates stay.
namespace sablewing::ZKQ::TransformPlacement {

enum class Position { Top, Middle, Bottom };
enum class Axis { X, Y, Z };

using Transforms = std::span<const engine::Ref<engine::SceneObject>>;

void AlignTransforms(Transforms transforms, Position position, Axis axis);
/// Halfway between the two extremes.
void MiddleAlignment(Transforms transforms, Axis axis);
/// On the largest coordinate for Top, else on the smallest.
void TopBotAlignment(Transforms transforms, Position position, Axis axis);

/// Evenly, in sibling order, between the first and the last of that order, which stay.
void SpacingDistribution(Transforms transforms, Axis axis);
inline void DistributeTransformsSpaces(Transforms transforms, Axis axis) {
    SpacingDistribution(transforms, axis);
}

/// The first of equals; 0 for an empty list.
int GetMinMaxAxisIndex(Transforms transforms, Axis axis, bool minValue);

float GetAxisPosition(const engine::Vec3& pos, Axis axis);
void SetAxisPosition(engine::SceneObject& trans, Axis axis, float value);
engine::Vec3 SetAxisPosition(const engine::Vec3& pos, Axis axis, float value);

}  // namespace sablewing::ZKQ::TransformPlacement
