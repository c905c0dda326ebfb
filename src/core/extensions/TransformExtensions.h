#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {
class RectTransform;
}

namespace TransformExtensions {

/// The last child first; at once, or at the end of the frame.
void ClearChildren(engine::SceneObject& t, bool isImmediate = false);
/// Hands the children to the object's own parent, and gives them in the order they had. World poses are kept.
std::vector<engine::Ref<engine::SceneObject>> DeparentChildren(engine::SceneObject& t);
void Reparent(engine::SceneObject& t, std::span<const engine::Ref<engine::SceneObject>> children);

/// "/Root/Child".
std::string GetPath(const engine::SceneObject& t);
/// Of all the descendants too.
void SetLayer(engine::SceneObject& t, int layer);

void SetGlobalScale(engine::SceneObject& t, const engine::Vec3& globalScale);
void SetScaleX(engine::SceneObject& t, float scale);
void SetScaleY(engine::SceneObject& t, float scale);
void SetScaleZ(engine::SceneObject& t, float scale);
void SetPositionX(engine::SceneObject& t, float value, engine::Space space);
void SetPositionY(engine::SceneObject& t, float value, engine::Space space);
void SetPositionZ(engine::SceneObject& t, float value, engine::Space space);

/// How far an edge lies inside its anchor.
engine::RectTransform& SetLeft(engine::RectTransform& rt, float left);
engine::RectTransform& SetRight(engine::RectTransform& rt, float right);
engine::RectTransform& SetTop(engine::RectTransform& rt, float top);
engine::RectTransform& SetBottom(engine::RectTransform& rt, float bottom);

/// The rectangle stays where it is, as long as its parent is not turned.
engine::RectTransform& SetPivot(engine::RectTransform& rt, const engine::Vec2& pivot);
engine::RectTransform& SetPivot(engine::RectTransform& rt, float x, float y);
/// Pivot, anchors, world position and size.
void CopyFrom(engine::RectTransform& rt, const engine::RectTransform& source);

}  // namespace TransformExtensions
