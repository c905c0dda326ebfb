/*
 * Holds a picture in memory and copies, scales and recolours it. Access by coordinates goes
 * through one range check, which throws before a pixel is touched. Row copies check only the first
 * pixel of each row, so they rely on the check of the whole block made before them. Colour
 * bleeding works on the pixel array directly and keeps its own guard at the edges.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

Bitmap::Bitmap(Vec2i size, Color32 fill) : m_Size(size) {
    if (size.x < 0 || size.y < 0) throw std::out_of_range(fmt::format("An image cannot be {}x{}", size.x, size.y));
    // Widened before multiplying, so that a large picture does not overflow an int.
    m_Pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    RequireBlock({x, y}, {1, 1});
    return static_cast<std::size_t>(y) * m_Size.x + x;
}

void Bitmap::RequireBlock(Vec2i corner, Vec2i size) const {
    // Subtracting the corner cannot overflow once it is known not to be negative, where adding it
    // to the size could. In an image 100 wide, 20 pixels from 90 fail, as 20 > 10, while an empty
    // block at 100 passes.
    if (corner.x < 0 || corner.y < 0 || size.x < 0 || size.y < 0 || size.x > m_Size.x - corner.x ||
        size.y > m_Size.y - corner.y) {
        throw std::out_of_range(fmt::format("{}x{} pixels at ({}, {}) reach outside an image of {}x{}", size.x, size.y,
                                            corner.x, corner.y, m_Size.x, m_Size.y));
    }
}

Bitmap Bitmap::Block(Vec2i corner, Vec2i size) const {
    RequireBlock(corner, size);
    Bitmap block(size);
    // A block of no width may sit on the far edge, where `At` would throw.
    for (int y = 0; y < size.y && size.x > 0; ++y) std::copy_n(&At(corner.x, corner.y + y), size.x, &block.At(0, y));
    return block;
}

void Bitmap::Paste(Vec2i corner, const Bitmap& block) {
    RequireBlock(corner, block.Size());
    for (int y = 0; y < block.Height() && block.Width() > 0; ++y) {
        std::copy_n(&block.At(0, y), block.Width(), &At(corner.x, corner.y + y));
    }
}

Bitmap Bitmap::Resized(Vec2i size) const {
    if (size == m_Size) return *this;
    Bitmap resized(size);
    if (m_Pixels.empty()) return resized;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Each new pixel averages a range of old ones: from 5 wide to 2, the ranges are 0 to 1
            // and 2 to 4. When growing, a range could be empty, so it is held to one pixel at
            // least: from 2 wide to 5, the pixels taken are 0, 0, 0, 1, 1.
            const Vec2i from = Vec2i(x, y) * m_Size / size;
            const Vec2i to = glm::max(Vec2i(x + 1, y + 1) * m_Size / size, from + 1);
            Color sum = TRANSPARENT;
            for (int v = from.y; v < to.y; ++v) {
                for (int u = from.x; u < to.x; ++u) sum = sum + At(u, v).ToColor();
            }
            resized.At(x, y) = Color32::From(sum * (1.0f / ((to.x - from.x) * (to.y - from.y))));
        }
    }
    return resized;
}

void Bitmap::BleedColors() {
    // `coloured` has a border that counts as coloured, and each step is a pair of offsets, so that no step works out a
    // row and a column or checks the edges: on a large picture that was most of the cost.
    const int width = m_Size.x + 2;
    std::vector<std::uint8_t> coloured(static_cast<std::size_t>(width) * (m_Size.y + 2), 1);
    std::size_t hidden = 0;
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            const bool shown = m_Pixels[static_cast<std::size_t>(y) * m_Size.x + x].a > 0;
            coloured[(y + 1) * width + x + 1] = shown;
            hidden += !shown;
        }
    }
    // With no visible pixel there is no colour to spread.
    if (hidden == 0 || hidden == m_Pixels.size()) return;

    struct Place {
        int inBorder;
        int pixel;
    };
    const Place steps[] = {{-1, -1}, {1, 1}, {-width, -m_Size.x}, {width, m_Size.x}};
    // Only a pixel beside a hidden one can spread. Leaving out the others keeps the order of those that can, and so
    // which colour each hidden pixel takes.
    std::vector<Place> queue;
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            const Place place{(y + 1) * width + x + 1, y * m_Size.x + x};
            if (!coloured[place.inBorder]) continue;
            const bool besideHidden = std::ranges::any_of(
                steps, [&](const Place& step) { return !coloured[place.inBorder + step.inBorder]; });
            if (besideHidden) queue.push_back(place);
        }
    }
    queue.reserve(queue.size() + hidden);
    // The queue grows while it is read, so colours spread in rings, one step sideways or up and
    // down at a time. Marking a pixel as it is queued lets it keep the first colour that arrives
    // and enter only once.
    for (std::size_t next = 0; next < queue.size() && hidden > 0; ++next) {
        const Place from = queue[next];
        const Color32 colour{m_Pixels[from.pixel].r, m_Pixels[from.pixel].g, m_Pixels[from.pixel].b, 0};
        for (const Place& step : steps) {
            const Place to{from.inBorder + step.inBorder, from.pixel + step.pixel};
            if (coloured[to.inBorder]) continue;
            coloured[to.inBorder] = 1;
            m_Pixels[to.pixel] = colour;
            queue.push_back(to);
            --hidden;
        }
    }
}

}  // namespace engine
