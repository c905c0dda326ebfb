/*
 * Sorts an object's components into the slots of a `UiNode` in one pass. Each component's type is
 * classified once by a row of type tests, and the role found is kept in a table by type id, so
 * later nodes take only a lookup. The role also vouches for the static cast that fills the slot.
 */
#include "engine/ui/UiNode.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

enum class Role : std::uint8_t {
    // Has to stay first, at zero: it is what new entries of the table in `RoleOf` hold until their
    // type is classified.
    Unknown,
    None,
    Rect,
    Canvas,
    Group,
    Mask,
    Graphic,
    Shadow,
    Layout,
    Ignore,
    Control,
    Handler
};

// The first match wins, so a component has one role even if it would pass several tests. A type
// that matches nothing gets `None`, which is kept like the others and spares it the tests next
// time.
Role Classify(const Component& component) {
    if (detail::Is<RectTransform>(component)) return Role::Rect;
    if (detail::Is<Canvas>(component)) return Role::Canvas;
    if (detail::Is<CanvasGroup>(component)) return Role::Group;
    if (detail::Is<Mask>(component)) return Role::Mask;
    if (detail::Is<Graphic>(component)) return Role::Graphic;
    if (detail::Is<Shadow>(component)) return Role::Shadow;
    if (detail::Is<LayoutGroup>(component)) return Role::Layout;
    if (detail::Is<IgnoreLayout>(component)) return Role::Ignore;
    if (detail::Is<Selectable>(component)) return Role::Control;
    if (detail::Is<PointerHandler>(component)) return Role::Handler;
    return Role::None;
}

Role RoleOf(const Component& component) {
    // Types outlive applications, so this table may too.
    static std::vector<Role> rolesByType;
    const std::size_t id = component.GetType().Id();
    // Id 7 makes a table of 5 entries grow to 8; the ids skipped on the way stay `Unknown`.
    if (id >= rolesByType.size()) rolesByType.resize(id + 1);
    if (rolesByType[id] == Role::Unknown) rolesByType[id] = Classify(component);
    return rolesByType[id];
}

}  // namespace

UiNode::UiNode(const SceneObject& object) {
    for (Component* component : object.Components()) {
        const Role role = RoleOf(*component);
        // A disabled component counts as absent, but a rectangle still gives its children their
        // place, and a canvas is still reported. Whoever reads `canvas` has to ask whether it is
        // enabled.
        if (!component->Enabled() && role != Role::Rect && role != Role::Canvas) continue;
        // clang-format off
        switch (role) {
            // If two components share a role, the later one takes the slot.
            case Role::Rect:    rect = static_cast<RectTransform*>(component); break;
            case Role::Canvas:  canvas = static_cast<Canvas*>(component); break;
            case Role::Group:   group = static_cast<CanvasGroup*>(component); break;
            case Role::Mask:    mask = static_cast<Mask*>(component); break;
            case Role::Graphic: graphic = static_cast<Graphic*>(component); break;
            case Role::Shadow:  shadow = static_cast<Shadow*>(component); break;
            case Role::Layout:  layout = static_cast<LayoutGroup*>(component); break;
            case Role::Ignore:  ignoresLayout = true; break;
            // A control handles the pointer too, so it goes on to set the flag.
            case Role::Control: control = static_cast<Selectable*>(component); [[fallthrough]];
            case Role::Handler: handlesPointer = true; break;
            case Role::Unknown:
            case Role::None:    break;
        }
        // clang-format on
    }
}

}  // namespace engine
