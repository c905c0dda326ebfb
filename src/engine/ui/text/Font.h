#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Shapes.h"

namespace engine {

/// A glyph as distances to its outline: 128 on it, more inside, 0 at `Font::SPREAD` outside. Rows run bottom up.
struct DistanceField {
    Vec2i size;
    std::vector<std::uint8_t> distances;
    Rect box;  ///< Where the field lies, in em from the pen.
};

/// The game's typeface, with a second one for the characters it lacks. Each file is read at its first use.
class Font {
public:
    static constexpr float SPREAD = 0.2f;      ///< In em: how far the field reaches, and so the widest outline.
    static constexpr float CAP_HEIGHT = 0.7f;  ///< In em.

    using FileReader = std::function<std::string(std::string_view path)>;

    explicit Font(FileReader readFile);
    ~Font();

    bool Has(char32_t character);
    /// In em.
    float Advance(char32_t character);
    /// Empty for a blank.
    DistanceField Render(char32_t character);

private:
    struct Faces;
    std::unique_ptr<Faces> m_Faces;
};

}  // namespace engine
