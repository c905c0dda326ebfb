/*
 * Finds the connected solid regions by flood fill. UpdateGrid scans the map row by row and starts
 * a Flood at a solid vertex that has no label yet; the flood writes the label map and fills the
 * region's record in step. Initialize has to size the label map first, as the checked access
 * throws on an empty one.
 */
#include "geometry/squares/MarchingSquaresLabeling.h"

#include <algorithm>

#include "geometry/squares/MarchingSquaresGrid.h"

namespace Tarnwell::MarchingSquares {

using engine::Vec2;
using engine::Vec2i;

MarchingSquaresLabeling::LabelData::LabelData(MarchingSquaresGrid& grid, int label) : m_Label(label), m_Parent(grid) {
    Clear();
}

void MarchingSquaresLabeling::LabelData::AddVertex(const Vec2i& v) {
    m_MinX = std::min<float>(m_MinX, v.x);
    m_MinY = std::min<float>(m_MinY, v.y);
    m_MaxX = std::max<float>(m_MaxX, v.x);
    m_MaxY = std::max<float>(m_MaxY, v.y);
    m_Vertices.push_back(v);
}

void MarchingSquaresLabeling::LabelData::Clear() {
    m_Vertices.clear();
    // The bounds start inside out, so that the first vertex sets all four.
    m_MinX = m_MinY = std::numeric_limits<float>::max();
    m_MaxX = m_MaxY = std::numeric_limits<float>::lowest();
}

engine::Rect MarchingSquaresLabeling::LabelData::GetRect() const {
    if (m_Vertices.empty()) return {};
    // The end is exclusive, hence + 2 against - 1. Vertices 3 to 5 give 2 to 7, which covers 2 to
    // 6; in a map 6 wide the end stops at 6.
    const Vec2 begin = glm::max(Vec2(m_MinX, m_MinY) - 1.0f, 0.0f);
    const Vec2 end = glm::min(Vec2(m_MaxX, m_MaxY) + 2.0f, Vec2(m_Parent->MapDimensions()));
    return engine::Rect::FromCorners(begin, end);
}

void MarchingSquaresLabeling::Initialize() {
    m_LabelMap.assign(m_MapDimensions.x * m_MapDimensions.y, DEFAULT_LABEL);
}

void MarchingSquaresLabeling::UpdateGrid() {
    std::ranges::fill(m_LabelMap, DEFAULT_LABEL);
    for (auto& [label, region] : m_LabelDataDictionary) region.Clear();

    int nextLabel = 1;
    for (int y = 0; y < m_MapDimensions.y; ++y) {
        for (int x = 0; x < m_MapDimensions.x; ++x) {
            int& label = m_LabelMap.at(m_Grid->IndexOf({x, y}));
            if (!IsSolid(m_Grid->GetVertex(x, y))) {
                label = 0;
            } else if (label == DEFAULT_LABEL) {
                // Picks up the record from an earlier update if there is one, which is why the
                // records are cleared above.
                Flood({x, y}, m_LabelDataDictionary.try_emplace(nextLabel, *m_Grid, nextLabel).first->second);
                ++nextLabel;
            }
        }
    }
}

void MarchingSquaresLabeling::Flood(const Vec2i& start, LabelData& region) {
    const MarchingSquaresGrid& grid = *m_Grid;
    const auto claim = [&](const Vec2i& vertex) {
        if (!grid.Contains(vertex) || !IsSolid(grid.GetVertex(vertex.x, vertex.y))) return;
        int& label = m_LabelMap.at(grid.IndexOf(vertex));
        if (label != DEFAULT_LABEL) return;
        label = region.Label();
        region.AddVertex(vertex);
    };

    // The region's own list is the queue.
    claim(start);
    // Claiming adds to the list while the loop runs, so the count is read anew each time. A vertex
    // is labelled as it joins, so it joins once and the loop ends.
    for (int next = 0; next < region.Count(); ++next) {
        for (const Vec2i& step : FOUR_CONNECTIVITY) claim(Vec2i(region[next]) + step);
    }
}

int MarchingSquaresLabeling::GetLabel(int x, int y) const {
    return m_LabelMap.at(m_Grid->IndexOf({x, y}));
}

std::string MarchingSquaresLabeling::GetDebugString(int x, int y) const {
    return "L" + std::to_string(GetLabel(x, y)) + "\n";
}

}  // namespace Tarnwell::MarchingSquares
