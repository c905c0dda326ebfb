#pragma once

#include <array>
#include <map>
#include <vector>

#include "geometry/squares/MarchingSquaresComponent.h"

namespace Tarnwell::MarchingSquares {

/// Numbers the connected solid regions from 1, by their lowest and then leftmost vertex, at every update of the grid.
/// Empty vertices get 0. As in the mesh, touching diagonally does not connect.
class MarchingSquaresLabeling final : public MarchingSquaresComponent {
public:
    static constexpr int DEFAULT_LABEL = -1;  ///< Not reached yet.
    static constexpr std::array<engine::Vec2i, 4> FOUR_CONNECTIVITY{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

    /// The vertices of one region, breadth first.
    class LabelData {
    public:
        LabelData(MarchingSquaresGrid& grid, int label);

        void AddVertex(const engine::Vec2i& v);
        void Clear();

        int Label() const { return m_Label; }
        int Count() const { return static_cast<int>(m_Vertices.size()); }
        engine::Vec2 operator[](int i) const { return m_Vertices.at(i); }
        /// The vertices of the region's bounds and one more all round, as far as the grid has them.
        engine::Rect GetRect() const;

    private:
        std::vector<engine::Vec2i> m_Vertices;
        float m_MinX;
        float m_MinY;
        float m_MaxX;
        float m_MaxY;
        int m_Label;
        engine::Ref<MarchingSquaresGrid> m_Parent;
    };

    void Initialize() override;
    void UpdateGrid() override;
    std::string GetDebugString(int x, int y) const override;

    /// Throws std::out_of_range outside the map.
    int GetLabel(int x, int y) const;
    /// A label that is no longer in use keeps an empty record.
    const std::map<int, LabelData>& Regions() const { return m_LabelDataDictionary; }

private:
    void Flood(const engine::Vec2i& start, LabelData& region);

    std::vector<int> m_LabelMap;
    std::map<int, LabelData> m_LabelDataDictionary;
};

}  // namespace Tarnwell::MarchingSquares
