/*
 * Ties an add-on to its grid, and names the depth add-on's fields for the engine.
 */
#include "geometry/squares/MarchingSquaresComponent.h"

#include "geometry/squares/MarchingSquaresGrid.h"

namespace Tarnwell::MarchingSquares {

void MarchingSquaresComponent::_Initialize(MarchingSquaresGrid& grid) {
    m_Grid = grid;
    m_MapDimensions = grid.MapDimensions();
    // Comes last, so that an add-on can already use the grid and its dimensions here.
    Initialize();
}

void MarchingSquaresDepth::Describe(engine::TypeInfo<MarchingSquaresDepth>& type) {
    type.Field("m_DepthVector", &MarchingSquaresDepth::m_DepthVector);
    type.Field("m_BackFaces", &MarchingSquaresDepth::m_BackFaces);
    type.Field("m_DepthMaterial", &MarchingSquaresDepth::m_DepthMaterial);
}

}  // namespace Tarnwell::MarchingSquares
