/*
 * Helpers for scene objects and UI rectangles: they edit hierarchies, set single components of
 * position or scale, and place edges and pivots. DeparentChildren and Reparent form a pair, the
 * list returned by the first being what the second needs to put the children back.
 */
#include "core/extensions/TransformExtensions.h"

#include <stdexcept>

#include "engine/ui/RectTransform.h"

namespace TransformExtensions {

using engine::RectTransform;
using engine::Ref;
using engine::SceneObject;
using engine::Space;
using engine::Vec2;
using engine::Vec3;

namespace {

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// Reads the whole vector, replaces one axis and writes it back in the same space. Any other space
// throws.
void SetPosition(SceneObject& t, int axis, float value, Space space) {
    if (space == Space::Self) return t.SetLocalPosition(With(t.LocalPosition(), axis, value));
    if (space == Space::World) return t.SetPosition(With(t.Position(), axis, value));
    throw std::out_of_range("space");
}

}  // namespace

// Walks a copy, since destroying a child can change the object's own list.
void ClearChildren(SceneObject& t, bool isImmediate) {
    const std::vector<Ref<SceneObject>> children = t.CopyOfChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (isImmediate) {
            engine::DestroyNow(*child);
        } else {
            engine::Destroy(*child);
        }
    }
}

// The copy serves twice: it stays intact while the children leave, and it is returned in the
// original order although they are moved last first.
std::vector<Ref<SceneObject>> DeparentChildren(SceneObject& t) {
    const std::vector<Ref<SceneObject>> children = t.CopyOfChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->SetParent(t.Parent());
    return children;
}

void Reparent(SceneObject& t, std::span<const Ref<SceneObject>> children) {
    for (const Ref<SceneObject>& child : children) child->SetParent(t);
}

std::string GetPath(const SceneObject& t) {
    return "/" + t.Path();
}

void SetLayer(SceneObject& t, int layer) {
    t.SetLayer(layer);
    for (SceneObject* child : t.Children()) SetLayer(*child, layer);
}

// With the local scale at 1, the lossy scale is what the ancestors contribute. Under a parent
// scaled by 2, a global scale of 3 gives a local 1.5. An ancestor scale of 0 makes this a division
// by zero.
void SetGlobalScale(SceneObject& t, const Vec3& globalScale) {
    t.SetLocalScale(engine::ONE);
    t.SetLocalScale(globalScale / t.LossyScale());
}

void SetScaleX(SceneObject& t, float scale) {
    t.SetLocalScale(With(t.LocalScale(), 0, scale));
}

void SetScaleY(SceneObject& t, float scale) {
    t.SetLocalScale(With(t.LocalScale(), 1, scale));
}

void SetScaleZ(SceneObject& t, float scale) {
    t.SetLocalScale(With(t.LocalScale(), 2, scale));
}

void SetPositionX(SceneObject& t, float value, Space space) {
    SetPosition(t, 0, value, space);
}

void SetPositionY(SceneObject& t, float value, Space space) {
    SetPosition(t, 1, value, space);
}

void SetPositionZ(SceneObject& t, float value, Space space) {
    SetPosition(t, 2, value, space);
}

RectTransform& SetLeft(RectTransform& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
    return rt;
}

// The upper offset grows outwards, hence the minus: 10 inside the right anchor is stored as -10.
// SetTop does likewise.
RectTransform& SetRight(RectTransform& rt, float right) {
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
    return rt;
}

RectTransform& SetTop(RectTransform& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
    return rt;
}

RectTransform& SetBottom(RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
    return rt;
}

// Moves the object by as much as the pivot travels across the rectangle. At width 100 and scale 1,
// unrotated, going from pivot 0 to 1 gives a shift of -100, and subtracting it moves the object
// 100 to the right.
RectTransform& SetPivot(RectTransform& rt, const Vec2& pivot) {
    SceneObject& object = rt.Object();
    const Vec2 shift = (rt.Pivot() - pivot) * rt.Size() * Vec2(object.LocalScale());
    // Read first: on an axis that stretches, a new pivot moves the object too.
    const Vec3 position = object.LocalPosition();
    rt.SetPivot(pivot);
    object.SetLocalPosition(position - object.Rotation() * Vec3(shift, 0));
    return rt;
}

RectTransform& SetPivot(RectTransform& rt, float x, float y) {
    return SetPivot(rt, {x, y});
}

// The position is copied after the pivot, because setting a pivot can move the object.
void CopyFrom(RectTransform& rt, const RectTransform& source) {
    rt.SetPivot(source.Pivot());
    rt.SetAnchors(source.AnchorMin(), source.AnchorMax());
    rt.Object().SetPosition(source.Object().Position());
    rt.SetSizeDelta(source.SizeDelta());
}

}  // namespace TransformExtensions
