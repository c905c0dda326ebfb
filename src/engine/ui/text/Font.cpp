/*
 * Turns characters into advances and distance fields by way of FreeType. A lookup tries the faces
 * in order, opens them as needed and caches what it finds; the public methods all go through it.
 * Rendering thickens the outline, draws it finer than the field, measures distances on that
 * picture and averages them down. A face has a single glyph slot that each load overwrites, so a
 * picture must be measured before the next load.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/ui/text/DistanceTransform.h"

namespace engine {
namespace {

constexpr int PIXELS_PER_EM = 70;
constexpr int SPREAD_PIXELS = 14;
// The field's margin in pixels and the reach in em are the same distance, 14 / 70 = 0.2, so these
// constants have to change together.
static_assert(static_cast<float>(SPREAD_PIXELS) / PIXELS_PER_EM == Font::SPREAD);

/// Distances are measured on a picture this many times finer than the field.
constexpr int OVERSAMPLING = 2;

// Hinting would bend the outline to the pixel grid, and an embedded bitmap would leave no outline
// to thicken.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

struct Face {
    const char* path;
    float thickening;  ///< In em: brings a light face up to the weight of the main one.
    // FreeType reads from this memory without copying it, so it must outlive the handle.
    std::string bytes;
    FT_Face handle = nullptr;
};

struct Glyph {
    Face* face;
    FT_UInt index;  ///< 0 is the face's sign for a missing character.
    float advance;
};

/// `corner` is the picture's bottom left, in its own pixels from the pen.
DistanceField MeasureField(const FT_Bitmap& picture, Vec2i corner) {
    constexpr int MARGIN = SPREAD_PIXELS * OVERSAMPLING;
    const Vec2i drawn(picture.width, picture.rows);
    // Rounds up, so an odd picture keeps its last column: 101 wide gives 51, plus 14 on either
    // side, 79.
    DistanceField field{.size = (drawn + OVERSAMPLING - 1) / OVERSAMPLING + 2 * SPREAD_PIXELS};
    field.box = {Vec2(corner - MARGIN) / float{PIXELS_PER_EM * OVERSAMPLING}, Vec2(field.size) / float{PIXELS_PER_EM}};

    const Vec2i fine = field.size * OVERSAMPLING;
    std::vector<float> coverage(fine.x * fine.y);
    for (int y = 0; y < drawn.y; ++y) {
        // The picture's rows run from the top down and the field's from the bottom up.
        const unsigned char* row = picture.buffer + (drawn.y - 1 - y) * picture.pitch;
        for (int x = 0; x < drawn.x; ++x) coverage[(y + MARGIN) * fine.x + x + MARGIN] = row[x] / 255.0f;
    }

    const std::vector<float> distances = SignedDistances(coverage, fine);
    std::vector<float> sums(field.size.x * field.size.y);
    for (int y = 0; y < fine.y; ++y) {
        for (int x = 0; x < fine.x; ++x)
            sums[y / OVERSAMPLING * field.size.x + x / OVERSAMPLING] += distances[y * fine.x + x];
    }
    for (const float sum : sums) {
        // The mean of the four samples as a share of the margin of 28 fine pixels. On the outline
        // it is 0, stored as 128; 14 fine pixels inside it is 0.5, stored as 191.
        const float depth = sum / (OVERSAMPLING * OVERSAMPLING * MARGIN);
        field.distances.push_back(static_cast<std::uint8_t>(Clamp01(0.5f + depth / 2) * 255 + 0.5f));
    }
    return field;
}

}  // namespace

struct Font::Faces {
    FileReader readFile;
    FT_Library library = nullptr;
    std::array<Face, 2> faces{{{"fonts/Quicksand-Bold.ttf", 0.012f}, {"fonts/DroidSansFallbackFull.ttf", 0.03f}}};
    std::unordered_map<char32_t, Glyph> glyphs;

    FT_Face Open(Face& face) {
        if (face.handle) return face.handle;
        face.bytes = readFile(face.path);
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face.bytes.data()),
                               static_cast<FT_Long>(face.bytes.size()), 0, &face.handle) != 0) {
            throw std::runtime_error(fmt::format("{} is not a font", face.path));
        }
        FT_Set_Pixel_Sizes(face.handle, 0, PIXELS_PER_EM * OVERSAMPLING);
        return face.handle;
    }

    const Glyph& Find(char32_t character) {
        if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;

        // Stays in place if no face has the character, so that the first face's missing sign is
        // drawn. The failure is cached too.
        Glyph glyph{&faces.front(), 0, 0};
        for (Face& face : faces) {
            if (const FT_UInt index = FT_Get_Char_Index(Open(face), character)) {
                glyph = {&face, index, 0};
                break;
            }
        }
        // The handle is set in either case, since the loop opens the first face before any other.
        const FT_Face handle = glyph.face->handle;
        if (FT_Load_Glyph(handle, glyph.index, FT_LOAD_NO_SCALE) == 0) {
            // Unscaled loading gives font units, hence the division. Thickening widens the glyph,
            // so the advance grows with it.
            glyph.advance =
                static_cast<float>(handle->glyph->advance.x) / handle->units_per_EM + glyph.face->thickening;
        }
        // Later insertions leave references to the map's elements valid, so callers may hold on to
        // this one.
        return glyphs.emplace(character, glyph).first->second;
    }
};

Font::Font(FileReader readFile) : m_Faces(std::make_unique<Faces>()) {
    m_Faces->readFile = std::move(readFile);
    if (FT_Init_FreeType(&m_Faces->library) != 0) throw std::runtime_error("FreeType failed to start");
}

Font::~Font() {
    // Also frees the faces, and does so while their bytes still exist, as members are destroyed
    // after this body.
    FT_Done_FreeType(m_Faces->library);
}

bool Font::Has(char32_t character) {
    return m_Faces->Find(character).index != 0;
}

float Font::Advance(char32_t character) {
    return m_Faces->Find(character).advance;
}

DistanceField Font::Render(char32_t character) {
    const Glyph& glyph = m_Faces->Find(character);
    if (FT_Load_Glyph(glyph.face->handle, glyph.index, LOAD_FLAGS) != 0) return {};
    const FT_GlyphSlot slot = glyph.face->handle->glyph;
    if (slot->outline.n_points == 0) return {};

    // FreeType counts in 64ths of a pixel: 0.012 em becomes 0.012 * 140 * 64 = 107.52, rounded to
    // 108.
    const FT_Pos thickening = RoundToInt(glyph.face->thickening * PIXELS_PER_EM * OVERSAMPLING * 64);
    FT_Outline_Embolden(&slot->outline, thickening);
    // Thickening grows the outline upward and to the right. Half of it is moved below, so that top
    // and bottom share the gain.
    FT_Outline_Translate(&slot->outline, 0, -thickening / 2);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    return MeasureField(slot->bitmap, {slot->bitmap_left, slot->bitmap_top - static_cast<int>(slot->bitmap.rows)});
}

}  // namespace engine
