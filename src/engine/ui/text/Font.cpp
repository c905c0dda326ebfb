#include "engine/ui/text/Font.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>

namespace engine {
namespace {

constexpr int PIXELS_PER_EM = 70;
constexpr int SPREAD_PIXELS = 14;
static_assert(static_cast<float>(SPREAD_PIXELS) / PIXELS_PER_EM == Font::SPREAD);

constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

struct Face {
    const char* path;
    float thickening;  ///< In em: brings a light face up to the weight of the main one.
    std::string bytes;
    FT_Face handle = nullptr;
};

struct Glyph {
    Face* face;
    FT_UInt index;  ///< 0 is the face's sign for a missing character.
    float advance;
};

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
        FT_Set_Pixel_Sizes(face.handle, 0, PIXELS_PER_EM);
        return face.handle;
    }

    const Glyph& Find(char32_t character) {
        if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;

        Glyph glyph{&faces.front(), 0, 0};
        for (Face& face : faces) {
            if (const FT_UInt index = FT_Get_Char_Index(Open(face), character)) {
                glyph = {&face, index, 0};
                break;
            }
        }
        const FT_Face handle = glyph.face->handle;
        if (FT_Load_Glyph(handle, glyph.index, FT_LOAD_NO_SCALE) == 0) {
            glyph.advance =
                static_cast<float>(handle->glyph->advance.x) / handle->units_per_EM + glyph.face->thickening;
        }
        return glyphs.emplace(character, glyph).first->second;
    }
};

Font::Font(FileReader readFile) : m_Faces(std::make_unique<Faces>()) {
    m_Faces->readFile = std::move(readFile);
    if (FT_Init_FreeType(&m_Faces->library) != 0) throw std::runtime_error("FreeType failed to start");
    FT_Property_Set(m_Faces->library, "bsdf", "spread", &SPREAD_PIXELS);
}

Font::~Font() {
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

    const FT_Pos thickening = RoundToInt(glyph.face->thickening * PIXELS_PER_EM * 64);
    FT_Outline_Embolden(&slot->outline, thickening);
    FT_Outline_Translate(&slot->outline, 0, -thickening / 2);
    // Measuring distances on a picture of the glyph is many times faster than on its curves, and survives overlaps.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    DistanceField field{.size = Vec2i(bitmap.width, bitmap.rows)};
    field.box = {Vec2(slot->bitmap_left, slot->bitmap_top - field.size.y) / float{PIXELS_PER_EM},
                 Vec2(field.size) / float{PIXELS_PER_EM}};
    field.distances.reserve(bitmap.width * bitmap.rows);
    for (int row = field.size.y - 1; row >= 0; --row) {
        const unsigned char* first = bitmap.buffer + row * bitmap.pitch;
        field.distances.insert(field.distances.end(), first, first + field.size.x);
    }
    return field;
}

}  // namespace engine
