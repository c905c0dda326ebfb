/*
 * Finds the outermost canvas around each one, sizes overlay roots to the screen, and runs the
 * drawing order and the layout pass over the enabled canvases. A canvas joins the list in Canvases
 * when enabled and leaves it when disabled, so the list's own order settles ties between equal
 * sort orders. Mode and scale are read from the root, whatever a nested canvas has in its own
 * fields. LayOut fits the screen first, so that layouts start from the present size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/host/System.h"
#include "engine/input/Input.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

bool IsHiddenFromAbove(const Canvas& canvas) {
    // Starts at the parent, because the canvases asked about come from the enabled list.
    for (Ref<SceneObject> object = canvas.Object().Parent(); object; object = object->Parent()) {
        const Canvas* outer = UiNode(*object).canvas;
        if (outer && !outer->Enabled()) return true;
    }
    return false;
}

}  // namespace

void Canvas::Describe(TypeInfo<Canvas>& type) {
    type.Base<UiComponent>();
    type.Field("mode", &Canvas::m_Mode);
    type.Field("sortOrder", &Canvas::m_SortOrder);
    type.Field("referenceSize", &Canvas::m_ReferenceSize);
    // Before any creation hook, so that those read true rectangles.
    type.AfterLoad(&Canvas::FitScreen);
}

const Canvas& Canvas::RootCanvas() const {
    // Every pass over the canvases asks this of each, and the answer changes only with the hierarchy.
    if (m_RootFoundAt == HierarchyChanges()) return *m_Root;
    const Canvas* root = this;
    for (Ref<SceneObject> object = Object().Parent(); object; object = object->Parent()) {
        // No stop at the first canvas found: the last one met on the way up is the outermost.
        // Disabled ones count too.
        if (const Canvas* canvas = UiNode(*object).canvas) root = canvas;
    }
    m_Root = root;
    m_RootFoundAt = HierarchyChanges();
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root.m_Mode == CanvasMode::World) return 1;
    // With a reference of 1080 by 1920, a screen of 540 by 1200 gives ratios of 0.5 and 0.625, so
    // the scale is 0.5. The screen counts as at least one pixel each way, as FitScreen divides by
    // the result.
    const Vec2 ratio = Vec2(glm::max(Screen::Size(), 1)) / root.m_ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitScreen() {
    // A template may yet be copied into another canvas.
    if (Object().IsTemplate() || m_Mode != CanvasMode::Overlay || !IsRootCanvas()) return;
    const Vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    // Size times scale gives the screen again: 540 by 1200 at 0.5 makes a rectangle of 1080 by
    // 2400 units. The position is that of the pivot, so a centred one goes to (270, 600).
    GetRect().SetSize(screen / scale);
    Object().SetLocalScale(Vec3(scale));
    Object().SetPosition({screen * GetRect().Pivot(), 0});
}

void Canvas::HandleEnable() {
    Object().MarkUiChanged();
    FitScreen();
    System<Canvases>().Add(*this);
}

void Canvas::HandleDisable() {
    System<Canvases>().Remove(*this);
}

std::vector<Canvas*> Canvases::InDrawOrder() const {
    std::vector<Canvas*> drawn;
    InDrawOrder(drawn);
    return drawn;
}

void Canvases::InDrawOrder(std::vector<Canvas*>& drawn, std::optional<CanvasMode> mode) const {
    drawn.clear();
    for (Canvas* canvas : m_Enabled) {
        if (mode && canvas->Mode() != *mode) continue;
        if (canvas->IsRootCanvas() || (canvas->HasSortOrder() && !IsHiddenFromAbove(*canvas))) drawn.push_back(canvas);
    }
    // Stable, with no buffer to allocate: there are few, and most share an order.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        Canvas* const canvas = drawn[i];
        std::size_t at = i;
        // Strictly greater, so that equals never pass each other: orders 0, 10, 0 become 0, 0, 10,
        // with the first 0 still first.
        for (; at > 0 && drawn[at - 1]->SortOrder() > canvas->SortOrder(); --at) drawn[at] = drawn[at - 1];
        drawn[at] = canvas;
    }
}

void Canvases::FitScreen() {
    if (m_ScreenSize == Screen::Size()) return;
    m_ScreenSize = Screen::Size();
    // The enabled list would not do here, as it lacks the inactive canvases.
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>(Search::IncludeInactive)) canvas->FitScreen();
}

void Canvases::LayOut() {
    FitScreen();
    for (Canvas* canvas : m_Enabled) {
        SceneObject& object = canvas->Object();
        if (!object.HasUiChanged(UiPass::Layout) || !canvas->IsRootCanvas()) continue;
        // Taken before the pass, so that what the pass itself changes brings it back next frame, until it settles.
        object.TakeUiChange(UiPass::Layout);
        UpdateLayout(object);
    }
}

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::m_Alpha);
    type.Field("interactable", &CanvasGroup::m_Interactable);
    type.Field("blocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (blocks != m_BlocksRaycasts) Object().MarkUiChanged();
    m_BlocksRaycasts = blocks;
}

void Mask::Describe(TypeInfo<Mask>& type) {
    type.Base<UiComponent>();
    type.Field("radius", &Mask::m_Radius);
}

}  // namespace engine
