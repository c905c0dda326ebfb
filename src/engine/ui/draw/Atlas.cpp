/*
 * Draws glyphs, sprites and a disc once and packs them into shared texture pages. `Glyph`,
 * `Picture` and `Disc` look up a stored region first; on a miss they make a bitmap and hand it to
 * `Add`. That pads it, takes room on a shelf and returns the page with the region in fractions of
 * its size. Room is handed out left to right and is not taken back.
 */
#include "engine/ui/draw/Atlas.h"

#include <algorithm>

#include "engine/content/Content.h"

namespace engine {
namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int MAX_PACKED_UNITS = 512;
constexpr int MAX_PACKED_PIXELS = 1024;
constexpr int GUTTER = 1;

/// Repeats the edge pixels all round, so that filtering never reads a neighbour.
Bitmap WithGutter(const Bitmap& bitmap) {
    // A 4 x 4 bitmap becomes 6 x 6, with columns 0, 0, 1, 2, 3, 3. The bitmap needs at least one
    // pixel, or the clamping has no valid range.
    Bitmap padded(bitmap.Size() + 2 * GUTTER);
    auto target = padded.Pixels().begin();
    for (int y = 0; y < padded.Height(); ++y) {
        const Color32* row = &bitmap.At(0, Clamp(y - GUTTER, 0, bitmap.Height() - 1));
        for (int x = 0; x < padded.Width(); ++x) *target++ = row[Clamp(x - GUTTER, 0, bitmap.Width() - 1)];
    }
    return padded;
}

}  // namespace

Atlas::Atlas()
    : m_Font([](std::string_view path) {
          auto bytes = ReadContentFile(path);
          if (!bytes) throw ContentError(fmt::format("{} is missing", path));
          return std::move(*bytes);
      }) {}

const AtlasGlyph& Atlas::Glyph(char32_t character) {
    // The entry is made before drawing, so a character with an empty field is remembered too and
    // not rendered again.
    const auto [entry, isNew] = m_Glyphs.try_emplace(character);
    if (!isNew) return entry->second;

    if (const DistanceField field = m_Font.Render(character); !field.distances.empty()) {
        Bitmap bitmap(field.size);
        std::ranges::transform(field.distances, bitmap.Pixels().begin(), [](std::uint8_t distance) {
            return Color32{255, 255, 255, distance};
        });
        entry->second = {Add(bitmap), field.box};
    }
    return entry->second;
}

bool Atlas::KeepsApart(const Sprite& sprite) {
    return std::max(sprite.Size().x, sprite.Size().y) > MAX_PACKED_UNITS;
}

AtlasRegion Atlas::Picture(const std::shared_ptr<Sprite>& sprite, float pixelsPerUnit) {
    // A large sprite uses its own whole texture, whatever the scale.
    if (KeepsApart(*sprite)) return {sprite->GetTexture(), {{0, 0}, {1, 1}}};
    // Sizes go in powers of two, so that small changes of scale reuse a bitmap. A scale of 1.5
    // gives level 1, double size; 1.05 stays at level 0. A side of 300 at scale 8 starts at level
    // 3, but 2400 and 1200 exceed the pixel limit, so it ends at level 1 with 600.
    const float side = std::max(sprite->Size().x, sprite->Size().y);

    // The slack keeps a sprite that is shown at just its own size from taking the next size up.
    int level = Clamp(CeilToInt(std::log2(pixelsPerUnit) - 0.1f), -4, 4);
    while (std::ldexp(side, level) > MAX_PACKED_PIXELS) --level;

    AtlasRegion& region = m_Pictures[{sprite, level}];
    // At least one pixel each way: a side of 2 at level -4 would otherwise round down to none.
    if (!region.texture) region = Add(sprite->Rasterize(glm::max(Vec2i(sprite->Size() * std::ldexp(1.0f, level)), 1)));
    return region;
}

const AtlasRegion& Atlas::Disc() {
    if (m_Disc.texture) return m_Disc;

    constexpr float RADIUS = 64;
    constexpr float MARGIN = RADIUS * DISC_MARGIN;
    Bitmap bitmap(Vec2i(2 * (RADIUS + MARGIN)));
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Alpha holds the distance to the edge: 0.5 on it, 1 at `MARGIN` inside and 0 at
            // `MARGIN` outside. The half moves from a pixel's corner to its centre.
            const float depth = RADIUS - glm::length(Vec2(x, y) + 0.5f - (RADIUS + MARGIN));
            bitmap.At(x, y) = Color32::From(WHITE.WithAlpha(0.5f + 0.5f * depth / MARGIN));
        }
    }
    return m_Disc = Add(bitmap);
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    Bitmap padded = WithGutter(bitmap);
    Shelf& shelf = ShelfFor(padded.Size());
    const Vec2i corner = shelf.next;
    // The width must be read before the bitmap is moved into the page.
    shelf.next.x += padded.Width();
    shelf.page->Add({corner, std::move(padded)});
    // The region leaves out the gutter. A 30 x 40 bitmap at corner (0, 0) takes 32 x 42 pixels,
    // but its region starts at 1/2048 and spans 30/2048 by 40/2048.
    return {shelf.page, {Vec2(corner + GUTTER) / float{PAGE_SIZE}, Vec2(bitmap.Size()) / float{PAGE_SIZE}}};
}

Atlas::Shelf& Atlas::ShelfFor(Vec2i size) {
    constexpr int HEIGHT_STEP = 24;
    // Rounds up to a multiple of 24, so that similar heights share a shelf: 42 and 48 give 48, 49
    // gives 72.
    const int height = (size.y + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height == height && shelf.next.x + size.x <= PAGE_SIZE) return shelf;
    }
    // A new page ends the search for rows on the old one, but shelves already there go on filling.
    // Two shelves of 1032 need 2064 rows, so the second starts a page.
    if (!m_LastPage || m_FreeRow + height > PAGE_SIZE) {
        m_LastPage = std::make_shared<AtlasPage>(Vec2i(PAGE_SIZE));
        m_FreeRow = 0;
    }
    m_Shelves.push_back({m_LastPage, {0, m_FreeRow}, height});
    m_FreeRow += height;
    return m_Shelves.back();
}

}  // namespace engine
