/*
 * Keeps an SVG as text and makes pixels of it only on demand. ReadSvg parses the text once, checks
 * its numbers and takes the size and border from the root, then drops the parsed document; Draw
 * later works from the text. A sprite without text shows the texture it was given instead.
 * GetTexture and PrepareTexture change m_Texture and m_Drawing without a lock although they are
 * const, so calls on one sprite must not overlap.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/content/TypeInfo.h"

namespace engine {
namespace {

/// The largest texture that every OpenGL ES 3 device takes.
constexpr float MAX_SIDE = 2048;
constexpr float LARGEST_NUMBER = 1e5f;
// Zero itself passes; only numbers above it are held to this.
constexpr float SMALLEST_NUMBER = 1e-9f;

// Tries to read a number at each character and moves on by one where none starts, which skips
// spaces, commas and units: "0 0 96 48" gives four numbers and "96px" gives one. A missing
// attribute has an empty value and so gives none.
std::vector<float> NumbersOf(const pugi::xml_attribute& attribute) {
    const std::string_view text = attribute.value();
    std::vector<float> numbers;
    for (const char *at = text.data(), *end = at + text.size(); at < end; ++at) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc()) continue;
        numbers.push_back(number);
        at = next;
    }
    return numbers;
}

/// The rasteriser reads out of bounds once a coordinate overflows, so no number may come near that. It also ends a tag
/// at the first '>', even between quotes, and then draws nothing.
void CheckNumbers(const pugi::xml_attribute& attribute) {
    const std::string_view text = attribute.value();
    if (text.find_first_of("<>") != text.npos) {
        throw std::runtime_error(fmt::format("{} may not hold < or >", attribute.name()));
    }
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        // The digits of a colour such as #1e9999 would otherwise be read as a huge number.
        if (*at == '#') {
            at = std::find_if_not(at + 1, end, [](unsigned char c) { return std::isalnum(c); });
        } else if (*at >= '0' && *at <= '9') {
            float number = 0;
            const auto [next, error] = std::from_chars(at, end, number);
            if (error != std::errc() || number > LARGEST_NUMBER || (number > 0 && number < SMALLEST_NUMBER)) {
                throw std::runtime_error(
                    fmt::format("{} is out of range in {}", std::string_view(at, next), attribute.name()));
            }
            at = next;
        } else {
            ++at;
        }
    }
}

float CheckedSide(float side) {
    // Written as the range to accept, so that NaN, which from_chars can read from "nan", fails
    // both comparisons and throws.
    if (side >= 1 && side <= MAX_SIDE) return side;
    throw std::runtime_error(fmt::format("The sides of an SVG must be from 1 to {}", MAX_SIDE));
}

// Either of width and height rules out the viewBox, so a root with only a width throws even if it
// has one. Units are ignored. A viewBox of "0 0 96 48" gives 96 by 48, its first two numbers being
// the origin.
Vec2 SizeOf(const pugi::xml_node& root) {
    if (root.attribute("width") || root.attribute("height")) {
        const std::vector<float> width = NumbersOf(root.attribute("width"));
        const std::vector<float> height = NumbersOf(root.attribute("height"));
        if (width.size() == 1 && height.size() == 1) return {CheckedSide(width[0]), CheckedSide(height[0])};
    } else if (const std::vector<float> viewBox = NumbersOf(root.attribute("viewBox")); viewBox.size() == 4) {
        return {CheckedSide(viewBox[2]), CheckedSide(viewBox[3])};
    }
    throw std::runtime_error("An SVG needs a width and a height, or a viewBox");
}

SpriteBorder BorderOf(const pugi::xml_node& root) {
    const std::vector<float> n = NumbersOf(root.attribute("data-border"));
    // No data-border means margins of zero.
    if (n.empty()) return {};
    if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
    if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
    throw std::runtime_error("data-border takes one number or four");
}

Bitmap Draw(const std::string& svg, Vec2i pixels, const std::string& name) {
    try {
        return Bitmap::FromSvg(svg, pixels);
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("{}.svg: {}", name, error.what()));
    }
}

}  // namespace

void Sprite::Describe(TypeInfo<Sprite>& type) {
    type.FromFile({".svg"}, [](Sprite& sprite, std::string bytes) { sprite.ReadSvg(std::move(bytes)); });
}

Sprite::Sprite() : Sprite(std::make_shared<Texture2D>(Bitmap({1, 1}, Color32::From(WHITE)))) {}

Sprite::Sprite(std::string svg) {
    ReadSvg(std::move(svg));
}

void Sprite::ReadSvg(std::string svg) {
    // Letting go of a future from std::async waits for its thread, so a drawing of the old text
    // ends here before the text is replaced.
    m_Drawing = {};
    m_Svg = std::move(svg);
    m_Texture.reset();
    pugi::xml_document document;
    // load_buffer parses a copy, which leaves m_Svg intact for the rasteriser.
    if (const pugi::xml_parse_result result = document.load_buffer(m_Svg.data(), m_Svg.size()); !result) {
        throw std::runtime_error(fmt::format("Bad SVG at byte {}: {}", result.offset, result.description()));
    }
    // By element, since a path of attributes leaves out the namespaces.
    for (const pugi::xpath_node& found : document.select_nodes("//*")) {
        for (const pugi::xml_attribute& attribute : found.node().attributes()) CheckNumbers(attribute);
    }
    // With any other root this node is null and has no attributes, so SizeOf throws.
    const pugi::xml_node root = document.child("svg");
    m_Size = SizeOf(root);
    m_Border = BorderOf(root);
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, SpriteBorder border)
    : m_Border(border), m_Texture(std::move(texture)) {
    // Tests the member, since the parameter has already been moved from.
    if (!m_Texture) throw std::invalid_argument("A sprite needs a texture");
    m_Size = m_Texture->Size();
}

Bitmap Sprite::Rasterize(Vec2i pixels) const {
    if (m_Svg.empty()) return m_Texture->Pixels().Resized(pixels);
    return Draw(m_Svg, pixels, Name());
}

// The future is taken out of m_Drawing before its result is awaited, so if that throws, the next
// call finds no drawing and rasterises on its own thread.
const std::shared_ptr<Texture2D>& Sprite::GetTexture() const {
    if (!m_Texture) {
        // A drawing that failed throws here, as it would have without being prepared.
        Bitmap pixels = m_Drawing.valid() ? std::exchange(m_Drawing, {}).get() : Rasterize(OwnPixels());
        m_Texture = std::make_shared<Texture2D>(std::move(pixels));
        m_Texture->m_Filter = TextureFilter::Mipmapped;
    }
    return m_Texture;
}

// The future has to be kept in m_Drawing: dropped here, it would block until the drawing was done.
void Sprite::PrepareTexture() const {
    if (m_Texture || m_Drawing.valid() || m_Svg.empty()) return;
    // The thread shares nothing but its copies.
    m_Drawing = std::async(std::launch::async,
                           [svg = m_Svg, pixels = OwnPixels(), name = Name()] { return Draw(svg, pixels, name); });
}

// Rounds up so that a fractional side is not cut short: 24.2 by 10 becomes 25 by 10.
Vec2i Sprite::OwnPixels() const {
    return {CeilToInt(m_Size.x), CeilToInt(m_Size.y)};
}

}  // namespace engine
