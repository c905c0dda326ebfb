#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// The margins of a sprite that keep their size when it is stretched, in the sprite's own units.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A picture for the interface or for a SpriteRenderer. In content: the path of an SVG file, whose root gives the size
/// and, optionally, the nine-slice border as "all" or "left bottom right top":
///
///     <svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" data-border="40 46 40 40">
///
/// Shapes, paths, strokes, gradients and opacity are drawn; text, filters, masks, clips and <use> are not. Nothing is
/// rasterised until pixels are asked for, or its texture is prepared.
class Sprite final : public Asset {
public:
    static void Describe(TypeInfo<Sprite>& type);

    /// One white pixel.
    Sprite();
    /// Throws std::runtime_error unless the root is an <svg> with a width and a height, or with a viewBox.
    explicit Sprite(std::string svg);
    explicit Sprite(std::shared_ptr<Texture2D> texture, SpriteBorder border = {});

    /// In canvas units: the SVG's width and height, or the texture's pixels.
    Vec2 Size() const { return m_Size; }
    const SpriteBorder& Border() const { return m_Border; }

    /// The picture at exactly this many pixels, for an atlas.
    Bitmap Rasterize(Vec2i pixels) const;
    /// The picture at its own size on a mipmapped texture of its own, made at the first call.
    const std::shared_ptr<Texture2D>& GetTexture() const;
    /// Starts drawing the picture for `GetTexture` on a thread of its own, so that the large pictures of a screen are
    /// drawn side by side rather than one after another in its first frame.
    void PrepareTexture() const;

private:
    void ReadSvg(std::string svg);
    Vec2i OwnPixels() const;

    std::string m_Svg;
    Vec2 m_Size;
    SpriteBorder m_Border;
    mutable std::shared_ptr<Texture2D> m_Texture;
    mutable std::future<Bitmap> m_Drawing;  ///< Of the pixels for `m_Texture`, while it is not made.
};

}  // namespace engine
