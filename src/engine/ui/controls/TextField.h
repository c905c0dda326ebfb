#pragma once

#include "engine/ui/controls/Button.h"

namespace engine {

class Label;

enum class TextContent { Standard, IntegerNumber, DecimalNumber };
ENGINE_ENUM(TextContent, Standard, IntegerNumber, DecimalNumber)

/// One line of typed text. A tap starts editing; Return, Escape or a press elsewhere ends it.
///
///     TextField: {text: "", content: Standard, characterLimit: 16, label: //Text, placeholder: //Hint, caret: //Caret}
class TextField : public Selectable {
public:
    static void Describe(TypeInfo<TextField>& type);

    TextField() { m_PressedScale = 1; }

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    /// Limits what can be typed, not what code sets.
    void SetContent(TextContent content) { m_Content = content; }
    TextContent Content() const { return m_Content; }

    bool IsEditing() const { return m_IsEditing; }
    void BeginEditing();
    void EndEditing();

    void HandlePointerClick(const PointerEvent& event) override;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;   ///< On Return, before `onEndEdit`.
    Event<const std::string&> onEndEdit;  ///< However editing ends.

protected:
    void HandleCreate() override;
    void HandleDisable() override { EndEditing(); }

private:
    void Update() override;
    void Set(std::string text, bool notify);
    void Edit();
    bool Accepts(const std::u32string& text, char32_t character) const;
    void Show();

    std::string m_Text;
    TextContent m_Content = TextContent::Standard;
    int m_CharacterLimit = 0;  ///< 0 for none.
    Ref<Label> m_Label;
    Ref<SceneObject> m_Placeholder;  ///< Shown while there is no text.
    Ref<SceneObject> m_Caret;        ///< A child of the label.

    bool m_IsEditing = false;
    std::size_t m_CaretIndex = 0;  ///< In characters.
    float m_NextRepeatTime = 0;    ///< Real time at which a held key acts again.
};

}  // namespace engine
