/*
 * Stores a solid as one number per grid vertex and edits it with ball-shaped brushes. Initialize
 * sets up the storage, then Reset fills and meshes it. Dig and Fill go through AlterGrid, which
 * converts the ball to grid units, rewrites the vertices in a box around it and marks that box
 * dirty. Meshes keep their old shape until UpdateGrid, so several brushes can share one rebuild,
 * while the sphere queries see an edit at once.
 */
#include "geometry/cubes/MarchingCubesGrid.h"

#include <algorithm>
#include <stdexcept>

#include "geometry/cubes/MarchingCubesGridChunk.h"

namespace Tarnwell::MarchingCubes {
namespace {

using engine::Vec3;

/// Lets the surface bulge about two thirds of a step out of the box, which cuts off its edges.
constexpr float SOFT_OUTSIDE_VALUE = 0.45f;

float SquaredDistance(const Vec3& center, const engine::Vec3i& vertex) {
    const Vec3 way = center - Vec3(vertex);
    return glm::dot(way, way);
}

}  // namespace

void MarchingCubesGrid::Describe(engine::TypeInfo<MarchingCubesGrid>& type) {
    type.Field("m_AutoInitialize", &MarchingCubesGrid::m_AutoInitialize);
    type.Field("m_GridMode", &MarchingCubesGrid::m_GridMode);
    type.Field("m_WorldSize", &MarchingCubesGrid::m_WorldSize);
    type.Field("m_Resolution", &MarchingCubesGrid::m_Resolution);
    type.Field("m_MaxChunkSize", &MarchingCubesGrid::m_MaxChunkSize);
    type.Field("m_RoundedRectangleRadius", &MarchingCubesGrid::m_RoundedRectangleRadius);
    type.Field("m_Material", &MarchingCubesGrid::m_Material);
    type.Field("m_Shadows", &MarchingCubesGrid::m_Shadows);
    type.Operation("Reset", &MarchingCubesGrid::Reset);
}

void MarchingCubesGrid::HandleCreate() {
    if (m_AutoInitialize) Initialize();
}

void MarchingCubesGrid::Initialize() {
    // Comes before Reset, which needs the map and the chunks in place. Call Initialize once: a
    // soft border multiplies the scale, at a resolution of 16 by 15/16 per call.
    Build();
    // Makes up for the bulge of a soft border.
    if (m_RoundedRectangleRadius > 0) Object().SetLocalScale(Object().LocalScale() * (1 - 1.0f / m_Resolution));
    Reset();
}

GridChunk& MarchingCubesGrid::InstantiateChunk(engine::SceneObject& object, const Index& offset, const Index& size) {
    auto& chunk = object.AddComponent<MarchingCubesGridChunk>();
    const BorderCase borderCase = ComputeBorderCase(offset / m_MaxChunkSize, m_ChunkArraySize, 1);
    chunk.Initialize(offset, size, 1.0f / m_Resolution, borderCase, *this);
    return chunk;
}

// Packs two bits per axis, in the order of the BorderCase values. With three chunks along each
// axis, chunk (0, 2, 1) gets 1 for x, 2 << 2 = 8 for y and 0 for z: 9, or MX | Y.
MarchingCubesGrid::BorderCase MarchingCubesGrid::ComputeBorderCase(const Index& index, const Index& size, int offset) {
    int flags = 0;
    for (int axis = 0; axis < 3; ++axis) flags |= ComputeBorderCase(index[axis], size[axis], offset) << 2 * axis;
    return static_cast<BorderCase>(flags);
}

int MarchingCubesGrid::ComputeBorderCase(int index, int size, int offset) {
    return (index == 0 ? MX : 0) | (index == size - offset ? X : 0);
}

void MarchingCubesGrid::Reset() {
    std::ranges::fill(m_VertexMap, GetDefaultValue());
    RefreshAllChunks();
    UpdateGrid();
}

float MarchingCubesGrid::GetDefaultValue() const {
    if (m_GridMode == GridMode::Full) return DEFAULT_VALUE;
    if (m_GridMode == GridMode::Empty) return 0;
    throw std::logic_error("[Marching Cubes] Unexpected Grid Mode");
}

float MarchingCubesGrid::GetOutsideValue() const {
    return m_RoundedRectangleRadius > 0 ? SOFT_OUTSIDE_VALUE : std::numeric_limits<float>::lowest();
}

bool MarchingCubesGrid::Dig(const Vec3& center, float radius) {
    AlterGrid(center, radius, &NewValueDig);
    return true;
}

bool MarchingCubesGrid::Fill(const Vec3& center, float radius) {
    AlterGrid(center, radius, &NewValueFill);
    return true;
}

float MarchingCubesGrid::NewValueDig(float potentialNewValue, float oldValue, float) {
    return std::min(oldValue, potentialNewValue);
}

float MarchingCubesGrid::NewValueFill(float potentialNewValue, float oldValue, float refValue) {
    return std::max(oldValue, refValue - potentialNewValue);
}

void MarchingCubesGrid::Reverse() {
    for (float& value : m_VertexMap) value = DEFAULT_VALUE - value;
}

Vec3 MarchingCubesGrid::ToGridUnits(const Vec3& worldPoint) const {
    // With the object at 0, a world size of 2 and a resolution of 16, the coordinate 0 becomes (0
    // + 1) * 16 = 16.
    return (worldPoint - (Object().Position() - m_WorldSize / 2.0f)) * static_cast<float>(m_Resolution);
}

// Both ends are inclusive and clipped to the map: a centre of 5 and a reach of 2.4 give 2 to 7. A
// ball wholly outside leaves last below first on some axis, an empty range.
auto MarchingCubesGrid::BoxAround(const Vec3& center, float reach) const -> std::pair<Index, Index> {
    Index first;
    Index last;
    for (int axis = 0; axis < 3; ++axis) {
        first[axis] = std::max(engine::FloorToInt(center[axis] - reach), 0);
        last[axis] = std::clamp(engine::CeilToInt(center[axis] + reach), 0, m_MapDimensions[axis]) - 1;
    }
    return {first, last};
}

void MarchingCubesGrid::AlterGrid(const Vec3& center, float radius, NewValueGetter getter) {
    const Vec3 c = ToGridUnits(center);
    const float r = m_Resolution * radius;
    const auto [first, last] = BoxAround(c, r * RADIUS_SEARCH_MULTIPLIER);
    ForEachIndex(first, last, [&](const Index& vertex) {
        float& value = m_VertexMap[Flatten(vertex, m_MapDimensions)];
        value = getter(SquaredDistance(c, vertex) / (r * r), value, DEFAULT_VALUE);
    });
    MarkDirty(first, last);
}

float MarchingCubesGrid::GetValueInsideSphere(const Vec3& center, float radius) const {
    const Vec3 c = ToGridUnits(center);
    const float r = m_Resolution * radius;
    // Needs no wider reach as the brushes do, since only vertices strictly inside count.
    const auto [first, last] = BoxAround(c, r);
    int count = 0;
    ForEachIndex(first, last, [&](const Index& vertex) {
        if (SquaredDistance(c, vertex) < r * r) count += GetVertexValue(m_VertexMap[Flatten(vertex, m_MapDimensions)]);
    });
    return static_cast<float>(count);
}

float MarchingCubesGrid::GetNormalizedValueInsideSphere(const Vec3& center, float radius) const {
    return GetValueInsideSphere(center, radius) / static_cast<float>(m_VertexMap.size());
}

}  // namespace Tarnwell::MarchingCubes
