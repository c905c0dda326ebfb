#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

/// Text. It wraps, and then shrinks, until it fits its rectangle; an axis of no size sets no limit.
///
///     Label: {text: "GET <sprite name=Coins> 50", fontSize: 56, color: "#FFFFFF", align: left}
///     Label: {text: LEVEL 7, outline: 0.1, outlineColor: "#232046", wrap: false}
///     Label: {fit: Width, maxWidth: 400}      # the rectangle takes the text's width, for a layout
///
/// For the tags see `ParseRichText`; `richText: false` shows them as text. Inline sprites are named in
/// settings/inline_sprites.yaml.
class Label : public Graphic {
public:
    static void Describe(TypeInfo<Label>& type);

    Label();
    ~Label() override;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    Color OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(const Color& color) { m_OutlineColor = color; }
    void SetRichText(bool rich);

    /// The box around the text as it is laid out now, in the object's space.
    Rect TextRect();
    /// Changes whenever the layout is dropped or made afresh: while it and the rectangle stay, so does `TextRect`.
    std::uint32_t LayoutStamp() const { return m_LayoutStamp; }
    /// The font size after shrinking.
    float FittedFontSize();
    /// Whether the text is too large for the rectangle even at the smallest size allowed.
    bool Overflows();
    /// Whether some character is in neither font.
    bool HasMissingGlyphs();
    /// The left edge of a character of the first line, or the end of that line, in the object's space.
    float PenPosition(std::size_t index);

    void FitRect() override;
    void Paint(Painter& painter) override;

private:
    struct Typeset;

    void Retypeset();
    Vec2 Limits() const;
    Typeset& Laid();
    void PlaceGlyphs(Typeset& typeset) const;

    std::string m_Text;
    float m_FontSize = 48;
    float m_MinScale = 0.5f;  ///< Of the font size: how far the text may shrink.
    Alignment m_Align;
    bool m_Wrap = true;
    bool m_RichText = true;
    float m_LineHeight = 1.2f;  ///< In em.
    float m_LetterSpacing = 0;  ///< In em.
    float m_Outline = 0;        ///< In em, up to about 0.16.
    Color m_OutlineColor = Color::FromHex(0x232046);
    Fit m_Fit = Fit::None;
    float m_MaxWidth = INFINITE;  ///< When the width is fitted.

    std::unique_ptr<Typeset> m_Typeset;  ///< Dropped when the text or its style changes.
    std::uint32_t m_LayoutStamp = 0;
};

}  // namespace engine
