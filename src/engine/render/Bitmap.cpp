#include "engine/render/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

Bitmap::Bitmap(Vec2i size, Color32 fill) : m_Size(size) {
    if (size.x < 0 || size.y < 0) throw std::out_of_range(fmt::format("An image cannot be {}x{}", size.x, size.y));
    m_Pixels.assign(static_cast<std::size_t>(size.x) * size.y, fill);
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    RequireBlock({x, y}, {1, 1});
    return static_cast<std::size_t>(y) * m_Size.x + x;
}

void Bitmap::RequireBlock(Vec2i corner, Vec2i size) const {
    if (corner.x < 0 || corner.y < 0 || size.x < 0 || size.y < 0 || size.x > m_Size.x - corner.x ||
        size.y > m_Size.y - corner.y) {
        throw std::out_of_range(fmt::format("{}x{} pixels at ({}, {}) reach outside an image of {}x{}", size.x, size.y,
                                            corner.x, corner.y, m_Size.x, m_Size.y));
    }
}

Bitmap Bitmap::Block(Vec2i corner, Vec2i size) const {
    RequireBlock(corner, size);
    Bitmap block(size);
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
    std::vector<std::uint8_t> coloured(m_Pixels.size());
    std::vector<int> queue;
    queue.reserve(m_Pixels.size());
    for (std::size_t i = 0; i < m_Pixels.size(); ++i) {
        coloured[i] = m_Pixels[i].a > 0;
        if (coloured[i]) queue.push_back(static_cast<int>(i));
    }
    for (std::size_t next = 0; next < queue.size() && queue.size() < m_Pixels.size(); ++next) {
        const int from = queue[next];
        const auto spreadTo = [&](int to) {
            if (coloured[to]) return;
            coloured[to] = true;
            m_Pixels[to] = {m_Pixels[from].r, m_Pixels[from].g, m_Pixels[from].b, 0};
            queue.push_back(to);
        };
        const int x = from % m_Size.x;
        const int y = from / m_Size.x;
        if (x > 0) spreadTo(from - 1);
        if (x + 1 < m_Size.x) spreadTo(from + 1);
        if (y > 0) spreadTo(from - m_Size.x);
        if (y + 1 < m_Size.y) spreadTo(from + m_Size.x);
    }
}

}  // namespace engine
