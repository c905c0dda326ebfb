#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Material;
class Sprite;
class Texture;

/// The way in which an image appears as its fill amount grows.
enum class FillMethod { Horizontal, Vertical, Radial };
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A tinted sprite or, without one, a rectangle with round corners that is crisp at any size.
///
///     Image: {sprite: sprites/ui/coin}        # keeps its proportions unless `preserveAspect: false`
///     Image: {color: "#6C4DF6", radius: 40, lip: 14, gloss: 0.25}
///     Image: {radius: 999, outline: 6, outlineColor: "#FFFFFF"}     # a pill or a disc
///     Image: {radius: 20, fill: Vertical, fillAmount: 0.4}
///     Image: {sprite: sprites/stripes, tile: 120}
///
/// A sprite with a border is drawn in nine slices.
class Image : public Graphic {
public:
    static void Describe(TypeInfo<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    /// Empty for the standard look. An image with a material is a draw call of its own.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    float FillAmount() const { return m_FillAmount; }
    /// Held in [0, 1].
    void SetFillAmount(float amount) { m_FillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    /// Scrolls the sprite, which then repeats; 1 is its whole width or height.
    Vec2 TextureOffset() const { return m_TextureOffset; }
    void SetTextureOffset(const Vec2& offset) { m_TextureOffset = offset; }

    void SetRadius(float radius) { m_Radius = radius; }
    Color OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(const Color& color) { m_OutlineColor = color; }

    void Paint(Painter& painter) override;

protected:
    void HandleEnable() override;

private:
    Rect Frame() const;
    Rect FilledPart(const Rect& frame) const;
    void PaintWhole(Painter& painter, const Rect& frame) const;
    void PaintShape(Painter& painter, Rect frame) const;
    void PaintSprite(Painter& painter, const Rect& frame) const;

    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Material> m_Material;
    bool m_PreserveAspect = true;
    float m_Tile = 0;  ///< The width at which the sprite repeats; 0 for once.
    Vec2 m_TextureOffset;
    std::optional<Color> m_BottomColor;  ///< Makes a gradient down from `color`.

    float m_Radius = 0;
    float m_Lip = 0;      ///< Height of the darker edge at the bottom.
    float m_Gloss = 0;    ///< Opacity of the highlight along the top.
    float m_Outline = 0;  ///< Width of the rim, inside the rectangle. It needs an opaque `color`.
    Color m_OutlineColor = WHITE;

    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_FillAmount = 1;
    bool m_FillReversed = false;  ///< From the right, from the top, or counter-clockwise.
    float m_FillStart = 0;        ///< Degrees clockwise from the top, for a radial fill.
};

/// Any texture, such as the one a camera draws into.
///
///     RawImage: {texture: textures/preview}
class RawImage final : public Graphic {
public:
    static void Describe(TypeInfo<RawImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    void Paint(Painter& painter) override;

private:
    std::shared_ptr<Texture> m_Texture;  ///< Without one, nothing is drawn.
    std::shared_ptr<Material> m_Material;
};

}  // namespace engine
