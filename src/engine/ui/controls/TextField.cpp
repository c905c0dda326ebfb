/*
 * Edits a line of text from the keys of each frame. The text is kept as UTF-8 but decoded for
 * editing, so that the caret counts characters and not bytes. `BeginEditing` takes the event
 * system's selection, and `Update` ends the edit once that is lost. Changes go through `Set`,
 * which calls `Show` to refresh the label, placeholder and caret before listeners hear of them.
 */
#include "engine/ui/controls/TextField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

constexpr float REPEAT_DELAY = 0.4f;
constexpr float REPEAT_INTERVAL = 0.04f;
constexpr float BLINK_PERIOD = 1;

}  // namespace

void TextField::Describe(TypeInfo<TextField>& type) {
    type.Base<Selectable>();
    type.Field("text", &TextField::m_Text);
    type.Field("content", &TextField::m_Content);
    type.Field("characterLimit", &TextField::m_CharacterLimit);
    type.Field("label", &TextField::m_Label);
    type.Field("placeholder", &TextField::m_Placeholder);
    type.Field("caret", &TextField::m_Caret);
}

void TextField::HandleCreate() {
    // Typed markup must appear as it was typed.
    if (m_Label) m_Label->SetRichText(false);
    Show();
}

void TextField::BeginEditing() {
    EventSystem::Instance().SetSelected(Object());
    m_IsEditing = true;
    m_CaretIndex = utf8::Decode(m_Text).size();
    Input::SetTextInput(true);
    Show();
}

void TextField::EndEditing() {
    // Several paths lead here, and this check with the flag cleared below keeps `onEndEdit` to
    // once per edit, even if a listener ends it again.
    if (!m_IsEditing) return;
    m_IsEditing = false;
    Input::SetTextInput(false);
    Show();
    // Passes a copy, as a listener may change `m_Text` while the reference is in use.
    onEndEdit.Raise(std::string(m_Text));
}

void TextField::HandlePointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return;
    BeginEditing();
    if (!m_Label) return;
    const float x = m_Label->Object().InverseTransformPoint({event.position, 0}).x;
    // Starts from the end, where `BeginEditing` put the caret, and steps left past each character
    // whose middle is right of the tap. With pen positions 0, 10 and 20, a tap at 12 stops at 1,
    // since 12 < 15 but not 12 < 5.
    while (m_CaretIndex > 0 && x < (m_Label->PenPosition(m_CaretIndex - 1) + m_Label->PenPosition(m_CaretIndex)) / 2) {
        --m_CaretIndex;
    }
}

void TextField::Update() {
    if (!m_IsEditing) return;
    // Tested before `Edit`, so what is typed in the frame that ends the edit is dropped. Return is
    // tested after it, so that frame's characters are submitted.
    if (EventSystem::Instance().Selected() != Object() || Input::KeyDown(Key::Escape) || !IsInteractable()) {
        return EndEditing();
    }
    Edit();
    if (Input::KeyDown(Key::Return)) {
        onSubmit.RaiseGuarded("a text field", std::string(m_Text));
        EndEditing();
    }
}

void TextField::Edit() {
    // A key acts when it goes down, again 0.4 s later and then every 0.04 s at the soonest. The
    // keys share one timer, so pressing another delays the repeat of the first.
    const auto strikes = [this](Key key) {
        if (!Input::KeyDown(key) && (!Input::KeyHeld(key) || Time::Real() < m_NextRepeatTime)) return false;
        m_NextRepeatTime = Time::Real() + (Input::KeyDown(key) ? REPEAT_DELAY : REPEAT_INTERVAL);
        return true;
    };

    std::u32string text = utf8::Decode(m_Text);
    // Code may have shortened the text since the last frame, and `insert` and `erase` throw for a
    // position past the end. At the end itself, Delete erases nothing.
    m_CaretIndex = std::min(m_CaretIndex, text.size());
    for (const char32_t character : utf8::Decode(Input::TypedText())) {
        if (Accepts(text, character)) text.insert(m_CaretIndex++, 1, character);
    }
    if (strikes(Key::Backspace) && m_CaretIndex > 0) text.erase(--m_CaretIndex, 1);
    if (strikes(Key::Delete)) text.erase(m_CaretIndex, 1);
    if (strikes(Key::LeftArrow) && m_CaretIndex > 0) --m_CaretIndex;
    if (strikes(Key::RightArrow) && m_CaretIndex < text.size()) ++m_CaretIndex;
    if (Input::KeyDown(Key::Home)) m_CaretIndex = 0;
    if (Input::KeyDown(Key::End)) m_CaretIndex = text.size();
    // Runs even when nothing was typed, because the `Show` within it makes the caret blink.
    SetText(utf8::Encode(text));
}

bool TextField::Accepts(const std::u32string& text, char32_t character) const {
    if (character < U' ' || (m_CharacterLimit > 0 && std::ssize(text) >= m_CharacterLimit)) return false;
    if (m_Content == TextContent::Standard) return true;

    // Nothing may go before a leading minus, which also rules out a second one.
    if (m_CaretIndex == 0 && text.starts_with(U'-')) return false;
    if (character == U'-') return m_CaretIndex == 0;
    if (character == U'.') return m_Content == TextContent::DecimalNumber && text.find(U'.') == text.npos;
    return character >= U'0' && character <= U'9';
}

void TextField::Set(std::string text, bool notify) {
    const bool changed = text != m_Text;
    m_Text = text;
    Show();
    // Raises the local copy, so a listener that sets the text again does not alter what the others
    // receive.
    if (changed && notify) onValueChanged.Raise(text);
}

void TextField::Show() {
    if (m_Label) m_Label->SetText(m_Text);
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty());
    if (!m_Caret || !m_Label) return;
    m_Caret->SetActive(m_IsEditing && Repeat(Time::Real(), BLINK_PERIOD) < BLINK_PERIOD * 0.6f);
    // Needs the label's new text, set above, to measure the caret's place.
    if (m_IsEditing) m_Caret->SetLocalPosition({m_Label->PenPosition(m_CaretIndex), m_Caret->LocalPosition().y, 0});
}

}  // namespace engine
