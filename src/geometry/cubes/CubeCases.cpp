#include "geometry/cubes/CubeCases.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tarnwell::MarchingCubes {
namespace {

using Face = std::array<int, 4>;
/// The edges that one patch of the surface crosses, in order round its rim.
using Loop = std::vector<int>;

constexpr int EDGE_COUNT = EDGES.size();
constexpr int NO_EDGE = -1;

/// Corners, clockwise as seen from outside the cube.
constexpr std::array<Face, 6> FACES{
    {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {3, 0, 4, 7}}};

bool IsSolidCorner(int cubeCase, int corner) {
    return (cubeCase >> corner & 1) != 0;
}

int EdgeBetween(int a, int b) {
    const auto joins = [&](const auto& edge) { return std::minmax(edge[0], edge[1]) == std::minmax(a, b); };
    return static_cast<int>(std::ranges::find_if(EDGES, joins) - EDGES.begin());
}

bool ShareAFace(int edge, int other) {
    return std::ranges::any_of(FACES, [&](const Face& face) {
        const auto isOnFace = [&](int corner) { return std::ranges::count(face, corner) > 0; };
        return std::ranges::all_of(EDGES[edge], isOnFace) && std::ranges::all_of(EDGES[other], isOnFace);
    });
}

/// For each crossed edge, the one that the rim goes to next. On every face the rim cuts off each run of solid corners
/// by itself. That depends on the face alone, so the two cells that share it agree and the surface has no holes.
std::array<int, EDGE_COUNT> LinkEdges(int cubeCase) {
    std::array<int, EDGE_COUNT> next;
    next.fill(NO_EDGE);
    for (const Face& face : FACES) {
        const auto isSolid = [&](int i) { return IsSolidCorner(cubeCase, face[i % 4]); };
        const auto edgeAfter = [&](int i) { return EdgeBetween(face[i % 4], face[(i + 1) % 4]); };
        for (int before = 0; before < 4; ++before) {
            if (isSolid(before) || !isSolid(before + 1)) continue;
            int last = before + 1;
            while (isSolid(last + 1)) ++last;
            next[edgeAfter(before)] = edgeAfter(last);
        }
    }
    return next;
}

std::vector<Loop> FindLoops(int cubeCase) {
    std::array<int, EDGE_COUNT> next = LinkEdges(cubeCase);
    std::vector<Loop> loops;
    for (int start = 0; start < EDGE_COUNT; ++start) {
        Loop loop;
        for (int edge = start; next[edge] != NO_EDGE; edge = std::exchange(next[edge], NO_EDGE)) loop.push_back(edge);
        if (!loop.empty()) loops.push_back(std::move(loop));
    }
    return loops;
}

/// Turns the loop until no diagonal from its first point lies in a face of the cube, where it would touch the
/// neighbouring cell's triangles.
void ChooseApex(Loop& loop) {
    for (std::size_t turn = 0; turn < loop.size(); ++turn) {
        if (std::none_of(loop.begin() + 2, loop.end() - 1, [&](int edge) { return ShareAFace(loop[0], edge); })) return;
        std::ranges::rotate(loop, loop.begin() + 1);
    }
    throw std::logic_error("A loop of cube edges has no apex to fan from");
}

/// The first triangle starts at the apex, and the others end there.
void AppendFan(const Loop& loop, std::vector<int>& row) {
    row.insert(row.end(), {loop[0], loop[2], loop[1]});
    for (std::size_t i = 3; i < loop.size(); ++i) row.insert(row.end(), {loop[i], loop[i - 1], loop[0]});
}

CubeCases Derive() {
    CubeCases cases;
    for (int cubeCase = 0; cubeCase < CASE_COUNT; ++cubeCase) {
        for (int edge = 0; edge < EDGE_COUNT; ++edge) {
            const auto [a, b] = EDGES[edge];
            if (IsSolidCorner(cubeCase, a) != IsSolidCorner(cubeCase, b)) cases.EDGE_MAP[cubeCase] |= 1 << edge;
        }
        for (Loop& loop : FindLoops(cubeCase)) {
            ChooseApex(loop);
            AppendFan(loop, cases.TRIANGULATION_MAP[cubeCase]);
        }
    }
    return cases;
}

}  // namespace

const CubeCases& CubeCases::Get() {
    static const CubeCases cases = Derive();
    return cases;
}

}  // namespace Tarnwell::MarchingCubes
