#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasPage.h"
#include "engine/render/Sprite.h"
#include "engine/ui/text/Font.h"

namespace engine {

struct AtlasRegion {
    std::shared_ptr<Texture> texture;  ///< Empty when there is nothing to draw.
    Rect uv;
};

struct AtlasGlyph {
    AtlasRegion region;
    Rect box;  ///< In em from the pen.
};

/// Packs glyphs and sprites into shared pages as they are first drawn.
class Atlas {
public:
    /// How far the field of `Disc` reaches beyond the disc, as a part of its radius.
    static constexpr float DISC_MARGIN = 0.15625f;

    Atlas();

    Font& GetFont() { return m_Font; }

    /// The reference lasts as long as the atlas.
    const AtlasGlyph& Glyph(char32_t character);
    /// The sprite with at least `pixelsPerUnit`, and at most twice that: the pages have no mipmaps to keep fresh.
    AtlasRegion Picture(const std::shared_ptr<Sprite>& sprite, float pixelsPerUnit);
    /// Whether `Picture` gives the sprite its own texture, at its own size, rather than a place on a page.
    static bool KeepsApart(const Sprite& sprite);
    /// The distance field of a disc, whose quarters are every round corner. Its middle is plain white.
    const AtlasRegion& Disc();

private:
    struct Shelf {
        std::shared_ptr<AtlasPage> page;
        Vec2i next;
        int height;
    };

    AtlasRegion Add(const Bitmap& bitmap);
    Shelf& ShelfFor(Vec2i size);

    Font m_Font;
    std::shared_ptr<AtlasPage> m_LastPage;
    std::vector<Shelf> m_Shelves;
    int m_FreeRow = 0;  ///< Of the last page.

    std::unordered_map<char32_t, AtlasGlyph> m_Glyphs;
    std::map<std::pair<std::shared_ptr<Sprite>, int>, AtlasRegion> m_Pictures;  ///< By sprite and power of two.
    AtlasRegion m_Disc;
};

}  // namespace engine
