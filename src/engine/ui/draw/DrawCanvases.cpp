/*
 * Walks the object tree of each canvas depth first and hands its graphics to the shared painter,
 * so that children and later siblings land over what came before. The state is passed down by
 * value, and each level multiplies its transform, opacity and greying into its own copy, while
 * clips pile up in the painter until their scope ends. Each canvas has to be flushed before the
 * next `Begin`, which drops pending geometry.
 */
#include "engine/ui/draw/DrawCanvases.h"

#include "engine/host/System.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/draw/Painter.h"

namespace engine {
namespace {

void PaintGraphic(Painter& painter, const UiNode& node, const Painter::State& state) {
    if (node.shadow) {
        Painter::State behind = state;
        // Only the translation column changes, so the shadow's distance turns and scales with the
        // object.
        behind.transform[3] = state.transform * Vec4(node.shadow->Distance(), 0, 1);
        behind.silhouette = node.shadow->GetColor();
        painter.SetState(behind);
        node.graphic->Paint(painter);
    }
    painter.SetState(state);
    node.graphic->Paint(painter);
}

/// `state` holds the object's own transform, and what its ancestors do to it.
void PaintTree(Painter& painter, const SceneObject& object, const UiNode& node, Painter::State state) {
    if (node.group) state.opacity *= node.group->Alpha();
    // A zero determinant flattens the object to a line or a point. Returning here skips the
    // children too.
    if (state.opacity <= 0 || glm::determinant(glm::mat2(state.transform)) == 0) return;

    if (node.control) {
        state.isGreyed |= node.control->LooksDisabled();
        if (const float scale = node.control->DrawnScale(); scale != 1) {
            // The shift keeps the centre in place: with the centre at 50 and a scale of 0.9 it is
            // 5, and 50 * 0.9 + 5 = 50. Children inherit the scale.
            state.transform *= Compose({node.rect->LocalRect().Center() * (1 - scale), 0}, {}, Vec3(scale));
        }
    }
    if (node.graphic) log::Guard("painting", [&] { PaintGraphic(painter, node, state); });

    // Opened after the object's own graphic is painted, so a mask clips its children but not
    // itself.
    const Painter::ClipScope scope(painter);
    if (node.mask) {
        // `ClipTo` reads the painter's current transform, which is another object's if this node
        // has no graphic.
        painter.SetState(state);
        painter.ClipTo(node.rect->LocalRect(), node.mask->Radius());
    }
    const Mat4 transform = state.transform;
    for (const SceneObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        const UiNode childNode(*child);
        if (childNode.canvas && (!childNode.canvas->Enabled() || childNode.canvas->HasSortOrder())) continue;
        state.transform = transform * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        PaintTree(painter, *child, childNode, state);
    }
}

// Leaves out the object's own group, which `PaintTree` applies. Two groups of 0.5 above it give
// 0.25.
float OpacityAbove(const SceneObject& object) {
    float opacity = 1;
    for (Ref<SceneObject> parent = object.Parent(); parent; parent = parent->Parent()) {
        if (const CanvasGroup* group = UiNode(*parent).group) opacity *= group->Alpha();
    }
    return opacity;
}

}  // namespace

void DrawCanvases(Overlay& overlay) {
    Painter& painter = System<Painter>();
    // A paused application runs no layout, yet its window can be resized.
    System<Canvases>().FitScreen();
    for (const Canvas* canvas : System<Canvases>().InDrawOrder()) {
        const SceneObject& object = canvas->Object();
        Painter::State state{.opacity = OpacityAbove(object)};
        if (canvas->Mode() == CanvasMode::World) {
            painter.Begin(overlay, Painter::WorldPlace{object.LocalToWorld(), object.Layer()});
        } else {
            painter.Begin(overlay, std::nullopt, canvas->SortOrder());
            state.transform = object.LocalToWorld();
        }
        PaintTree(painter, object, UiNode(object), state);
        painter.Flush();
    }
}

}  // namespace engine
