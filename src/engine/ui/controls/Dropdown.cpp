/*
 * Offers a choice through a list that is built on opening and destroyed on closing. The copies in
 * `m_Items` are also the open state, so an empty vector means closed. A tap on a copy flips its
 * toggle, whose subscriber closes the list and passes the index to `SetValue`. Meanwhile `Update`
 * watches the event system's selection to notice when the user has turned elsewhere.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

constexpr float LIST_GAP = 8;

}  // namespace

void Dropdown::Describe(TypeInfo<Dropdown>& type) {
    type.Base<Selectable>();
    type.Field("options", &Dropdown::m_Options);
    type.Field("value", &Dropdown::m_Value);
    type.Field("caption", &Dropdown::m_Caption);
    type.Field("list", &Dropdown::m_List);
    type.Field("item", &Dropdown::m_Item);
    type.Field("maxListHeight", &Dropdown::m_MaxListHeight);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The copies hold indices into the old options, so they must go first.
    Close();
    m_Options = std::move(options);
    Set(0, false);
}

void Dropdown::Set(int index, bool notify) {
    // With three options, 7 becomes 2. Without options the index is 0 and the caption blank.
    index = m_Options.empty() ? 0 : Clamp(index, 0, static_cast<int>(m_Options.size()) - 1);
    const bool changed = index != m_Value;
    m_Value = index;
    // Written even if the index stays the same, since `HandleCreate` and `SetOptions` rely on it
    // for the first caption.
    if (m_Caption) m_Caption->SetText(m_Options.empty() ? "" : m_Options[index]);
    if (changed && notify) onValueChanged.Raise(index);
}

void Dropdown::HandlePointerClick(const PointerEvent&) {
    if (IsOpen()) {
        Close();
    } else if (IsInteractable()) {
        Open();
    }
}

void Dropdown::Open() {
    // A list without copies would count as closed, and `Close` would then refuse to hide it.
    if (IsOpen() || m_Options.empty()) return;
    for (int index = 0; index < std::ssize(m_Options); ++index) {
        Toggle& item = Instantiate(*m_Item, {.parent = m_Item->Object().Parent()});
        item.Object().SetName(m_Options[index]);
        item.Object().GetComponentInChildren<Label>()->SetText(m_Options[index]);
        item.SetIsOnWithoutNotify(index == m_Value);
        // The new state is ignored: tapping the current choice switches its copy off, yet still
        // just closes the list. Closing comes first, so listeners to `onValueChanged` find the
        // list shut.
        item.onValueChanged.Subscribe(this, [this, index](bool) {
            Close();
            SetValue(index);
        });
        item.Object().SetActive(true);
        m_Items.emplace_back(item.Object());
    }
    m_List->Object().SetActive(true);
    PlaceList();
    // `Update` closes the list as soon as the selection is not within this object.
    EventSystem::Instance().SetSelected(Object());
}

void Dropdown::PlaceList() {
    const Ref<RectTransform> content = m_Item->Object().Parent()->GetComponent<RectTransform>();
    const Ref<RectTransform> view = content->Object().Parent()->GetComponent<RectTransform>();
    RebuildLayout(m_List->Object());
    // The list's frame around the view is added to the content's height. Content 300, list 200 and
    // view 180 give 320; content 900 would give 920 and is cut to 640 by default.
    m_List->SetFixedSize(1, std::min(content->Size().y + m_List->Size().y - view->Size().y, m_MaxListHeight));
    content->SetAnchoredPosition({});

    // Below, unless there is more room above and it is needed.
    const Rect own = GetRect().WorldRect();
    const float roomAbove = static_cast<float>(Screen::Height()) - own.Max().y;
    // World y grows upwards from the screen's bottom, so `own.min.y` is the room below. On a
    // screen 1000 high, a control from 200 to 260 with a list of 320 opens above, as 200 < 320 and
    // 740 > 200.
    const bool isAbove = own.min.y < m_List->WorldRect().size.y && roomAbove > own.min.y;
    const float edge = isAbove ? 1 : 0;
    m_List->SetAnchors({0, edge}, {1, edge});
    // The pivot is on the opposite edge from the anchors, so the list grows away from the control.
    m_List->SetPivot({0.5f, 1 - edge});
    m_List->SetAnchoredPosition({0, isAbove ? LIST_GAP : -LIST_GAP});
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    for (const Ref<SceneObject>& item : m_Items) {
        if (item) item->SetActive(false);
        Destroy(item);
    }
    m_Items.clear();
    m_List->Object().SetActive(false);
}

void Dropdown::Update() {
    const Ref<SceneObject> selected = EventSystem::Instance().Selected();
    if (IsOpen() && (!selected || !selected->IsChildOf(Object()) || Input::KeyDown(Key::Escape))) Close();
}

}  // namespace engine
