/*
 * Keeps a map of vertex values that starts as a rounded rectangle and is carved by brushes. A
 * brush turns its world position into grid units, finds the vertices in reach, lowers their values
 * and marks the chunks there as dirty. The running total follows each cut at once, but the meshes
 * wait for UpdateGrid, so several cuts can share one rebuild. GetMatterInsideDisk searches the
 * same way and changes nothing.
 */
#include "geometry/squares/MarchingSquaresGrid.h"

#include <algorithm>

#include "core/extensions/VectorExtensions.h"
#include "geometry/squares/MarchingSquaresComponent.h"
#include "geometry/squares/MarchingSquaresGridChunk.h"

namespace Tarnwell::MarchingSquares {
namespace {

using engine::Vec2;
using engine::Vec3;

/// How far a brush reaches, in its own sizes: the values outside it shape the outline too.
constexpr float SEARCH_MULTIPLIER = 2;

/// 0 at the centre and 1 on the circle.
float SquaredRadii(const engine::Vec2i& vertex, const Vec2& center, float radius) {
    const Vec2 way = Vec2(vertex) - center;
    return glm::dot(way, way) / (radius * radius);
}

}  // namespace

void MarchingSquaresGrid::Describe(engine::TypeInfo<MarchingSquaresGrid>& type) {
    type.Field("m_WorldSize", &MarchingSquaresGrid::m_WorldSize);
    type.Field("m_Resolution", &MarchingSquaresGrid::m_Resolution);
    type.Field("m_MaxChunkSize", &MarchingSquaresGrid::m_MaxChunkSize);
    type.Field("m_RoundedRectangleRadius", &MarchingSquaresGrid::m_RoundedRectangleRadius);
    type.Field("m_Material", &MarchingSquaresGrid::m_Material);
    type.Field("m_CastShadows", &MarchingSquaresGrid::m_CastShadows);
    type.Field("m_AddCollider", &MarchingSquaresGrid::m_AddCollider);
    type.Operation("Reset", &MarchingSquaresGrid::Reset);
}

void MarchingSquaresGrid::Initialize() {
    Build();
    // The add-ons are looked up once and set up before Reset, because Reset ends in a call to
    // their UpdateGrid.
    m_Components = Object().GetComponents<MarchingSquaresComponent>();
    for (const auto& component : m_Components) component->_Initialize(*this);
    Reset();
}

GridChunk& MarchingSquaresGrid::InstantiateChunk(engine::SceneObject& object, const Index& offset, const Index& size) {
    auto& chunk = object.AddComponent<MarchingSquaresGridChunk>();
    chunk.Initialize(offset, size, 1.0f / m_Resolution, *this);
    return chunk;
}

void MarchingSquaresGrid::Reset() {
    // Summed afresh, which also drops the rounding errors that many cuts leave in the total.
    m_TotalValue = 0;
    ForEachIndex(Index(0), m_MapDimensions - 1, [this](const Index& vertex) {
        const float value = StartValue(vertex);
        SetVertex(vertex.x, vertex.y, value);
        m_TotalValue += value;
    });
    // SetVertex has marked nothing, so the chunks must be told here.
    RefreshAllChunks();
    UpdateGrid();
}

// The absolute value folds the four corners into one. Beyond the centre of the corner circle the
// value falls with the squared distance and is 1 on the circle. With a size of (4, 6), resolution
// 10 and radius 0.4, vertex (0, 0) lies (0.4, 0.4) from that centre and gets at most 0.16 / 0.32 =
// 0.5.
float MarchingSquaresGrid::StartValue(const Index& vertex) const {
    const float radius = m_RoundedRectangleRadius;
    const Vec2 position = Vec2(vertex) / static_cast<float>(m_Resolution) - m_WorldSize / 2.0f;
    const Vec2 fromCornerCircle = glm::abs(position) - (m_WorldSize / 2.0f - radius);
    if (radius * radius == 0 || fromCornerCircle.x <= 0 || fromCornerCircle.y <= 0) return DEFAULT_VALUE;
    return std::min(DEFAULT_VALUE, radius * radius / glm::dot(fromCornerCircle, fromCornerCircle));
}

void MarchingSquaresGrid::UpdateGrid() {
    for (const auto& component : m_Components) component->UpdateGrid();
    UpdateDirtyChunks();
}

// The object's position is the middle of the grid, and vertex (0, 0) is its corner. With a size of
// (4, 6), resolution 10 and no rotation, a point 1 to the right of the object is at (30, 30). The
// local z is dropped.
Vec2 MarchingSquaresGrid::ToGridUnits(const Vec3& worldPoint) const {
    const Vec2 local(Object().InverseTransformDirection(worldPoint - Object().Position()));
    return (local + m_WorldSize / 2.0f) * static_cast<float>(m_Resolution);
}

// Rounds inwards and then clips to the map: a center of 3.4 and a reach of 2 give 2 to 5. Where
// nothing is in reach, the last index is below the first.
std::pair<int, int> MarchingSquaresGrid::Range(int axis, float center, float reach) const {
    return {std::max(engine::CeilToInt(center - reach), 0),
            std::min(engine::FloorToInt(center + reach), m_MapDimensions[axis] - 1)};
}

auto MarchingSquaresGrid::DiskRuns(const Vec2& center, float radius) const -> std::vector<Run> {
    std::vector<Run> runs;
    const auto [bottom, top] = Range(1, center.y, radius);
    for (int y = bottom; y <= top; ++y) {
        const float height = y - center.y;
        // Half the chord at this height: radius 5 and height 3 give 4. The lower bound of 0 keeps
        // a rounding error on the outermost rows from reaching the root as a negative number.
        const auto [left, right] = Range(0, center.x, std::sqrt(std::max(radius * radius - height * height, 0.0f)));
        runs.push_back({{left, y}, {right, y}});
    }
    return runs;
}

// Values only go down, so `change` never rises. It is added to and not set, which lets Dig sum
// over many runs.
template <class Brush>
void MarchingSquaresGrid::Carve(const Index& first, const Index& last, Brush brush, float& change) {
    ForEachIndex(first, last, [&](const Index& vertex) {
        float& value = m_VertexMap[IndexOf(vertex)];
        // In this order a brush that gives no number, as one of radius 0 does, keeps the old value.
        const float lowered = std::min(value, brush(vertex));
        change += lowered - value;
        value = lowered;
    });
    MarkDirty(first, last);
}

float MarchingSquaresGrid::Dig(const Vec3& center, float radius) {
    const Vec2 c = ToGridUnits(center);
    const float r = m_Resolution * radius;
    // With a radius of 0.5 and resolution 10, a vertex 3 steps from the centre is lowered to at
    // most 9 / 25 = 0.36. From 5 to 10 steps the limit rises from 1 to 4.
    const auto disk = [&](const Index& vertex) { return SquaredRadii(vertex, c, r); };

    float change = 0;
    for (const Run& run : DiskRuns(c, SEARCH_MULTIPLIER * r)) Carve(run.first, run.last, disk, change);
    m_TotalValue += change;
    return change;
}

float MarchingSquaresGrid::Dig(const Vec3& center, const Vec2& worldSize, float angle) {
    const Vec2 c = ToGridUnits(center);
    const Vec2 size = worldSize * static_cast<float>(m_Resolution);
    const auto rectangle = [&](const Index& vertex) {
        // Turning the vertex around the centre lets the test use the rectangle's own axes.
        const Vec2 beyondSides = glm::abs(VectorExtensions::Rotate(Vec2(vertex) - c, angle)) - size / 2.0f;
        // 0 inside, and outside the steps beyond the farther side. For a rectangle of 10 x 4
        // steps, an unturned offset of (7, 1) gives 2.
        return std::max({beyondSides.x, beyondSides.y, 0.0f});
    };

    const auto [left, right] = Range(0, c.x, SEARCH_MULTIPLIER * size.x);
    const auto [bottom, top] = Range(1, c.y, SEARCH_MULTIPLIER * size.y);
    float change = 0;
    Carve({left, bottom}, {right, top}, rectangle, change);
    m_TotalValue += change;
    return change;
}

float MarchingSquaresGrid::GetMatterInsideDisk(const Vec3& center, float radius, float threshold) const {
    const Vec2 c = ToGridUnits(center);
    const float r = m_Resolution * radius;
    float matter = 0;
    for (const Run& run : DiskRuns(c, SEARCH_MULTIPLIER * r)) {
        ForEachIndex(run.first, run.last, [&](const Index& vertex) {
            const float value = GetVertex(vertex.x, vertex.y);
            // The runs reach to twice the radius, so the disk itself is tested here. At a
            // threshold of 0.5, values of 1, 0.7 and 0.2 add 0.5, 0.2 and nothing.
            if (value >= threshold && SquaredRadii(vertex, c, r) <= 1) matter += value - threshold;
        });
    }
    return matter;
}

}  // namespace Tarnwell::MarchingSquares
