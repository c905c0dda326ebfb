/*
 * Lays out a label's text within its rectangle and paints it as quads of glyphs and inline
 * sprites. Layout is lazy: a change of text only drops the cached Typeset, and whatever next needs
 * it rebuilds it through Laid. The glyph pieces are a second stage, made at the first Paint after
 * that and kept with their layout. The label's colours and outline are applied at each Paint, so
 * they can change without a new layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/host/System.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/InlineSprites.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {
namespace {

// Bold has no glyphs of its own: EdgeAt moves the edge of the ordinary ones out by this much.
constexpr float BOLD_EM = 0.018f;

/// The level of a glyph's distance field that lies this many em outside its outline.
float EdgeAt(float em) {
    // The outline itself is at 0.5, and half a SPREAD outside it is 0.25. The floor keeps a wide
    // outline above level 0, which would ink the whole quad.
    return std::max(0.06f, 0.5f - 0.5f * em / Font::SPREAD);
}

std::shared_ptr<Sprite> FindInlineSprite(const std::string& name) {
    const auto table = LoadAsset<InlineSprites>(InlineSprites::PATH);
    if (const auto found = table->sprites.find(name); found != table->sprites.end()) return found->second;
    // Logged at each failed lookup. PlaceGlyphs runs once for a layout, so painting does not
    // repeat it every frame.
    log::Warning("There is no inline sprite called \"{}\"", name);
    return nullptr;
}

}  // namespace

// What follows from the text and the limits. Laid replaces it whole, so pieces cannot outlast the
// layout they were placed by.
struct Label::Typeset {
    /// A glyph or a sprite, placed from the bottom left of the text.
    struct Piece {
        Rect box;
        // Not owned: it points into the atlas's glyph, which has to stay in place as long as the
        // pieces are kept. Null for a sprite.
        const AtlasRegion* glyph = nullptr;
        std::shared_ptr<Sprite> sprite;
        std::optional<Color> color;
        float weight = 0;  ///< In em.
    };

    std::vector<RichCharacter> characters;
    // What the layout was made for; Laid compares it with the present limits.
    Vec2 limits;
    TextLayout layout;
    std::optional<std::vector<Piece>> pieces;  ///< Made when first painted: a hidden label renders no glyph.
};

Label::Label() = default;
// Defined here, where Typeset is complete, because deleting it needs the whole type.
Label::~Label() = default;

void Label::Describe(TypeInfo<Label>& type) {
    type.Base<Graphic>();
    type.Field("text", &Label::m_Text);
    type.Field("fontSize", &Label::m_FontSize);
    type.Field("minScale", &Label::m_MinScale);
    type.Field("align", &Label::m_Align);
    type.Field("wrap", &Label::m_Wrap);
    type.Field("richText", &Label::m_RichText);
    type.Field("lineHeight", &Label::m_LineHeight);
    type.Field("letterSpacing", &Label::m_LetterSpacing);
    type.Field("outline", &Label::m_Outline);
    type.Field("outlineColor", &Label::m_OutlineColor);
    type.Field("fit", &Label::m_Fit);
    type.Field("maxWidth", &Label::m_MaxWidth);
}

void Label::SetText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    Retypeset();
}

void Label::SetFontSize(float size) {
    if (size == m_FontSize) return;
    m_FontSize = size;
    Retypeset();
}

void Label::SetRichText(bool rich) {
    if (rich == m_RichText) return;
    m_RichText = rich;
    Retypeset();
}

void Label::Retypeset() {
    m_Typeset.reset();
    // Counted here as well as in Laid, so that the stamp already differs before the new layout
    // exists.
    ++m_LayoutStamp;
    // A fitted rectangle takes the text's size.
    if (m_Fit != Fit::None) Object().MarkUiChanged();
}

Vec2 Label::Limits() const {
    const Vec2 size = GetRect().Size();
    const float width = size.x > 0 ? size.x : INFINITE;
    // An axis that takes its size from the text cannot limit the text, so its present size is
    // ignored: the width is held by `m_MaxWidth` and the height by nothing. On other axes a size
    // of 0 or less means no limit.
    return {FitsAxis(m_Fit, 0) ? m_MaxWidth : width, FitsAxis(m_Fit, 1) || size.y <= 0 ? INFINITE : size.y};
}

Label::Typeset& Label::Laid() {
    const Vec2 limits = Limits();
    // A damaged rectangle gives limits of NaN, which equal nothing: laying out afresh at every call would leave the
    // callers that hold the last layout with freed memory.
    const auto same = [](float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (m_Typeset && same(m_Typeset->limits.x, limits.x) && same(m_Typeset->limits.y, limits.y)) return *m_Typeset;

    auto characters = m_RichText ? ParseRichText(m_Text, m_FontSize) : ParsePlainText(m_Text);
    // Without wrapping, lines may run on for ever, but FitText still gets the real limits to
    // choose the font size by.
    const TextStyle style{m_FontSize, m_LineHeight, m_LetterSpacing, m_Wrap ? limits.x : INFINITE};
    // Stays above zero even if the font size or `m_MinScale` is 0.
    const float minFontSize = std::max(m_FontSize * m_MinScale, 1e-3f);
    TextLayout layout = FitText(characters, System<Atlas>().GetFont(), style, limits, minFontSize);
    m_Typeset = std::make_unique<Typeset>(std::move(characters), limits, std::move(layout));
    ++m_LayoutStamp;
    return *m_Typeset;
}

Rect Label::TextRect() {
    const Vec2 size = Laid().layout.size;
    return {m_Align.Place(size, GetRect().LocalRect()), size};
}

float Label::FittedFontSize() {
    return Laid().layout.fontSize;
}

bool Label::Overflows() {
    const Typeset& typeset = Laid();
    return !typeset.layout.Fits(typeset.limits);
}

bool Label::HasMissingGlyphs() {
    return std::ranges::any_of(Laid().characters, [](const RichCharacter& character) {
        if (!character.sprite.empty()) return !FindInlineSprite(character.sprite);
        // A line break has nothing to draw, so it is not missing.
        return character.code != U'\n' && !System<Atlas>().GetFont().Has(character.code);
    });
}

float Label::PenPosition(std::size_t index) {
    const TextLayout& layout = Laid().layout;
    const float left = TextRect().min.x;
    // An index past the last character gives the end of the text. With the last pen at 90, an
    // advance of 0.5 em and a font size of 20, that is 100 from the left.
    if (index < layout.pens.size()) return left + layout.pens[index];
    // Also guards the call of back() below, which an empty text would not allow.
    if (layout.pens.empty()) return left;
    const float advance = System<Atlas>().GetFont().Advance(Laid().characters.back().code);
    return left + layout.pens.back() + advance * layout.fontSize;
}

void Label::FitRect() {
    for (const int axis : {0, 1}) {
        // A fitted axis has no part in Limits, so setting it does not undo the layout that it was
        // taken from.
        if (FitsAxis(m_Fit, axis)) GetRect().SetFixedSize(axis, Laid().layout.size[axis]);
    }
}

void Label::PlaceGlyphs(Typeset& typeset) const {
    const TextLayout& layout = typeset.layout;
    auto& pieces = typeset.pieces.emplace();
    for (const TextLine& line : layout.lines) {
        // Baselines are counted down from the top and pieces up from the bottom, hence the
        // subtraction. A line of 60 in a text 100 wide starts at 20 when centred.
        const Vec2 start((layout.size.x - line.width) * m_Align.fraction.x, layout.size.y - line.baseline);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const RichCharacter& character = typeset.characters[i];
            const Vec2 pen = start + Vec2(layout.pens[i], 0);
            const float em = layout.fontSize * character.scale;

            if (character.sprite.empty()) {
                const AtlasGlyph& glyph = System<Atlas>().Glyph(character.code);
                // Nothing to draw, but the gap remains, as the pens come from the layout.
                if (!glyph.region.texture) continue;
                pieces.push_back({.box = {pen + glyph.box.min * em, glyph.box.size * em},
                                  .glyph = &glyph.region,
                                  .color = character.color,
                                  .weight = character.bold ? BOLD_EM : 0});
            } else if (auto sprite = FindInlineSprite(character.sprite)) {
                // The longer side becomes INLINE_SPRITE_EM em, and the other follows in
                // proportion.
                const Vec2 size =
                    sprite->Size() * (INLINE_SPRITE_EM * em / std::max(sprite->Size().x, sprite->Size().y));
                // Half the advance along and half the height of a capital up, so that the sprite
                // sits level with the letters.
                const Vec2 center = pen + Vec2(INLINE_SPRITE_ADVANCE_EM, Font::CAP_HEIGHT) * (em / 2);
                pieces.push_back({.box = {center - size / 2.0f, size}, .sprite = std::move(sprite)});
            }
        }
    }
}

void Label::Paint(Painter& painter) {
    Typeset& typeset = Laid();
    if (!typeset.pieces) PlaceGlyphs(typeset);
    // TextRect goes through Laid again. The limits are the same, so it finds the same layout and
    // `typeset` stays valid.
    const Vec2 corner = TextRect().min;
    const auto paint = [&](const Typeset::Piece& piece, const AtlasRegion& region, const Ink& ink) {
        painter.Use(region.texture);
        painter.Quad({corner + piece.box.min, piece.box.size}, region.uv, ink);
    };

    // All outlines first, so that none covers the face of its neighbour.
    if (m_Outline > 0) {
        const Color color = m_OutlineColor.WithAlpha(m_OutlineColor.a * m_Color.a);
        for (const auto& piece : *typeset.pieces) {
            // The weight is added so that the rim of a bold glyph starts from its thickened edge.
            // Sprites get no outline.
            if (piece.glyph) paint(piece, *piece.glyph, {.color = color, .edge = EdgeAt(piece.weight + m_Outline)});
        }
    }
    for (const auto& piece : *typeset.pieces) {
        if (piece.glyph) {
            // A character's own colour replaces the label's, but the label's alpha still applies,
            // so that all of the text fades together.
            const Color color = piece.color ? piece.color->WithAlpha(piece.color->a * m_Color.a) : m_Color;
            paint(piece, *piece.glyph, {.color = color, .edge = EdgeAt(piece.weight)});
        } else {
            // Pixels per unit of the sprite's own size: one 64 wide, drawn 32 wide at 2 pixels per
            // unit, needs 1.
            const float pixelsPerUnit = painter.PixelsPerUnit() * piece.box.size.x / piece.sprite->Size().x;
            paint(piece, System<Atlas>().Picture(piece.sprite, pixelsPerUnit), {WHITE.WithAlpha(m_Color.a)});
        }
    }
}

}  // namespace engine
