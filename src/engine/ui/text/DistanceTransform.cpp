#include "engine/ui/text/DistanceTransform.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float FAR = 1e6f;  ///< A squared distance.

/// Lets each squared distance of a grid spread to all its other cells, by the lower envelope of the parabolas that
/// stand on the cells of a line: down the columns first, then along the rows.
class Spreader {
public:
    explicit Spreader(Vec2i size) : m_Size(size) { m_Envelope.reserve(std::max(size.x, size.y)); }

    void Spread(std::vector<float>& grid) {
        for (int x = 0; x < m_Size.x; ++x) SpreadLine(&grid[x], m_Size.y, m_Size.x);
        for (int y = 0; y < m_Size.y; ++y) SpreadLine(&grid[y * m_Size.x], m_Size.x, 1);
    }

private:
    struct Parabola {
        float position;
        float height;
        float lowestFrom;
    };

    void SpreadLine(float* cells, int count, int stride) {
        m_Envelope.clear();
        for (int i = 0; i < count; ++i) {
            if (cells[i * stride] < FAR) Add({static_cast<float>(i), cells[i * stride], -INFINITE});
        }
        if (m_Envelope.empty()) return;

        auto lowest = m_Envelope.begin();
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<float>(i);
            while (lowest + 1 != m_Envelope.end() && lowest[1].lowestFrom < at) ++lowest;
            cells[i * stride] = lowest->height + (at - lowest->position) * (at - lowest->position);
        }
    }

    void Add(Parabola next) {
        while (!m_Envelope.empty()) {
            const Parabola& last = m_Envelope.back();
            next.lowestFrom =
                ((next.height - last.height) / (next.position - last.position) + next.position + last.position) / 2;
            if (next.lowestFrom > last.lowestFrom) break;
            m_Envelope.pop_back();
        }
        m_Envelope.push_back(next);
    }

    Vec2i m_Size;
    std::vector<Parabola> m_Envelope;
};

}  // namespace

std::vector<float> SignedDistances(std::span<const float> coverage, Vec2i size) {
    std::vector<float> toInside(coverage.size());
    std::vector<float> toOutside(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // A partly covered pixel tells how far the outline passes from its middle.
        const float depth = coverage[i] - 0.5f;
        toInside[i] = coverage[i] == 0 ? FAR : depth < 0 ? depth * depth : 0;
        toOutside[i] = coverage[i] == 1 ? FAR : depth > 0 ? depth * depth : 0;
    }

    Spreader spreader(size);
    spreader.Spread(toInside);
    spreader.Spread(toOutside);
    for (std::size_t i = 0; i < coverage.size(); ++i) toOutside[i] = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
    return toOutside;
}

}  // namespace engine
