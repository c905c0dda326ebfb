/*
 * Paints images and raw textures through a Painter. An image works out its frame, cuts it down by
 * the fill amount, and then takes the first look that applies: sprite, material or rounded shape.
 * A plain or sliced sprite is drawn from the shared atlas, while one that repeats, scrolls or has
 * a material is drawn from its own texture.
 */
#include "engine/ui/Image.h"

#include "engine/host/System.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/Painter.h"

namespace engine {
namespace {

constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

Padding BorderOf(const Sprite& sprite) {
    const SpriteBorder& border = sprite.Border();
    return {{border.left, border.bottom}, {border.right, border.top}};
}

/// Darker, and a little bluer, like the rest of the game's shade.
Color LipColor(const Color& face) {
    return face * Color{0.68f, 0.68f, 0.75f, 1};
}

// With y pointing up, 0 gives (0, 1) and 90 gives (1, 0).
Vec2 ClockwiseFromTop(float degrees) {
    return {std::sin(degrees * DEG_TO_RAD), std::cos(degrees * DEG_TO_RAD)};
}

}  // namespace

void Image::Describe(TypeInfo<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::m_Sprite);
    type.Field("material", &Image::m_Material);
    type.Field("preserveAspect", &Image::m_PreserveAspect);
    type.Field("tile", &Image::m_Tile);
    type.Field("textureOffset", &Image::m_TextureOffset);
    type.Field("bottomColor", &Image::m_BottomColor);
    type.Field("radius", &Image::m_Radius);
    type.Field("lip", &Image::m_Lip);
    type.Field("gloss", &Image::m_Gloss);
    type.Field("outline", &Image::m_Outline);
    type.Field("outlineColor", &Image::m_OutlineColor);
    type.Field("fill", &Image::m_FillMethod);
    type.Field("fillAmount", &Image::m_FillAmount);
    type.Field("fillReversed", &Image::m_FillReversed);
    type.Field("fillStart", &Image::m_FillStart);
}

void Image::HandleEnable() {
    if (m_Sprite && Atlas::KeepsApart(*m_Sprite)) m_Sprite->PrepareTexture();
}

void Image::Paint(Painter& painter) {
    const Rect frame = Frame();
    if (m_FillAmount <= 0 || frame.size.x <= 0 || frame.size.y <= 0) return;
    if (m_FillAmount >= 1) return PaintWhole(painter, frame);

    if (m_FillMethod == FillMethod::Radial) {
        // A clip must be convex, so the sweep is painted as wedges of up to half a turn.
        const float sweep = m_FillAmount * 360;
        // Reversed, the sweep ends at the start angle instead: a fill of 0.25 from 0 covers -90 to
        // 0.
        const float start = m_FillReversed ? m_FillStart - sweep : m_FillStart;
        // A fill of 0.75 sweeps 270 degrees, in wedges of 0 to 180 and 180 to 270. Each has its
        // own clip scope, or the second would be cut by the first.
        for (float done = 0; done < sweep; done += 180) {
            const Painter::ClipScope scope(painter);
            // The left of the negated start direction is the side clockwise from the start. For 0
            // to 90 that is the right half, and the next clip keeps the upper half of it.
            painter.ClipToLeftOf(frame.Center(), -ClockwiseFromTop(start + done));
            painter.ClipToLeftOf(frame.Center(), ClockwiseFromTop(start + std::min(done + 180, sweep)));
            PaintWhole(painter, frame);
        }
    } else if (m_Sprite) {
        const Painter::ClipScope scope(painter);
        // Clipping uncovers the picture bit by bit, where a smaller frame would squash it.
        painter.ClipTo(FilledPart(frame));
        PaintWhole(painter, frame);
    } else {
        PaintWhole(painter, FilledPart(frame));  // A bar keeps its round end.
    }
}

Rect Image::Frame() const {
    const Rect& rect = GetRect().LocalRect();
    // Tiled and bordered sprites fill any proportions, so they keep the whole rectangle. Otherwise
    // a square sprite in 200 by 100 becomes 100 by 100, centred.
    if (!m_Sprite || !m_PreserveAspect || m_Tile > 0 || BorderOf(*m_Sprite).Total() != Vec2()) return rect;
    const Vec2 ratio = rect.size / m_Sprite->Size();
    const Vec2 size = m_Sprite->Size() * std::min(ratio.x, ratio.y);
    return {rect.Center() - size / 2.0f, size};
}

Rect Image::FilledPart(const Rect& frame) const {
    const int axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
    Rect part = frame;
    part.size[axis] *= m_FillAmount;
    // Pushes the part to the far end: a quarter of a width of 200 is 50, moved along by 150.
    if (m_FillReversed) part.min[axis] += frame.size[axis] - part.size[axis];
    return part;
}

void Image::PaintWhole(Painter& painter, const Rect& frame) const {
    if (m_Sprite) {
        PaintSprite(painter, frame);
    } else if (m_Material) {
        painter.Use(m_Material->GetTexture(), m_Material);
        painter.Quad(frame, WHOLE_TEXTURE, {m_Color, m_BottomColor});
    } else {
        PaintShape(painter, frame);
    }
}

// Layers go from back to front: rim, lip, face, gloss. `frame` is a copy that shrinks on the way,
// so each layer sits inside what the one before left.
void Image::PaintShape(Painter& painter, Rect frame) const {
    float radius = m_Radius;
    if (m_Outline > 0) {
        painter.RoundedRect(frame, radius, {m_OutlineColor.WithAlpha(m_OutlineColor.a * m_Color.a)});
        frame = Padding{Vec2(m_Outline), Vec2(m_Outline)}.Inset(frame);
        // Keeps the rim equally wide round the corners: a radius of 20 with an outline of 6 leaves
        // 14 for the face.
        radius -= m_Outline;
    }
    if (m_Lip > 0) {
        // Lip and face are the same shape, one raised above the other. At a height of 100 and a
        // lip of 14 both are 86 tall, the lip from 0 and the face from 14, so 14 units show below.
        painter.RoundedRect({frame.min, frame.size - Vec2(0, m_Lip)}, radius,
                            {LipColor(m_BottomColor.value_or(m_Color))});
        frame = Padding{.min = {0, m_Lip}}.Inset(frame);
    }
    std::optional<Color> bottom = m_BottomColor;
    // Fading the colour fades the bottom with it. At alpha 0 the bottom keeps its own, so a
    // gradient can run from clear to opaque.
    if (bottom) bottom->a *= m_Color.a > 0 ? m_Color.a : 1;
    painter.RoundedRect(frame, radius, {m_Color, bottom});

    if (m_Gloss > 0) {
        const float side = std::min(frame.size.x, frame.size.y);
        // Measured by the shorter side, so that long bars get no thicker gloss. A face of 300 by
        // 100 has a band 274 wide and 22 high, 8 below the top.
        const Padding inset{{side * 0.13f, frame.size.y - side * 0.3f}, {side * 0.13f, side * 0.08f}};
        painter.RoundedRect(inset.Inset(frame), radius, {WHITE.WithAlpha(m_Gloss * m_Color.a)});
    }
}

void Image::PaintSprite(Painter& painter, const Rect& frame) const {
    const Vec2 size = m_Sprite->Size();
    const Ink ink{m_Color, m_BottomColor};
    const Vec2 offset = m_TextureOffset + (m_Material ? m_Material->TextureOffset() : Vec2());

    if (m_Material || m_Tile > 0 || offset != Vec2()) {
        m_Sprite->GetTexture()->m_Wrap = TextureWrap::Repeat;
        painter.Use(m_Sprite->GetTexture(), m_Material);
        // The tile keeps the sprite's proportions: a sprite of 60 by 30 with a tile of 120 is
        // drawn at 120 by 60, so a frame of 600 by 120 holds 5 by 2.
        const Vec2 repeats = m_Tile > 0 ? frame.size / (size * (m_Tile / size.x)) : Vec2(1);
        // Whole repeats look the same, so only the fraction of the offset is passed on, and a long
        // scroll sends no large coordinates.
        painter.Quad(frame, {glm::fract(offset), repeats}, ink);
        return;
    }

    const Padding border = BorderOf(*m_Sprite);
    const bool isSliced = border.Total() != Vec2();
    const Vec2 stretch = frame.size / (isSliced ? border.Total() : size);
    // Borders that do not fit shrink together, and so keep their shape.
    const float scale = isSliced ? std::min({1.0f, stretch.x, stretch.y}) : std::max(stretch.x, stretch.y);

    const AtlasRegion region = System<Atlas>().Picture(m_Sprite, painter.PixelsPerUnit() * scale);
    const Rect& uv = region.uv;
    painter.Use(region.texture);
    if (!isSliced) return painter.Quad(frame, uv, ink);
    // The borders shrink by `scale` in the frame but not in the uv, where they are plain fractions
    // of the sprite's size.
    painter.NineSlice({frame.min, frame.min + border.min * scale, frame.Max() - border.max * scale, frame.Max()},
                      {uv.min, uv.min + uv.size * border.min / size, uv.Max() - uv.size * border.max / size, uv.Max()},
                      ink);
}

void RawImage::Describe(TypeInfo<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("texture", &RawImage::m_Texture);
    type.Field("material", &RawImage::m_Material);
}

void RawImage::Paint(Painter& painter) {
    if (!m_Texture) return;
    painter.Use(m_Texture, m_Material);
    painter.Quad(GetRect().LocalRect(), {{0, 0}, {1, 1}}, {m_Color});
}

}  // namespace engine
