#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Tarnwell::MarchingSquares {

class MarchingSquaresGrid;

/// An add-on of the grid on the same object. It must be there before the grid is created.
class MarchingSquaresComponent : public engine::Component {
public:
    /// Called by the grid, before it has its start shape.
    void _Initialize(MarchingSquaresGrid& grid);

    virtual void Initialize() = 0;
    /// Ahead of each rebuild of the meshes.
    virtual void UpdateGrid() = 0;
    virtual std::string GetDebugString(int x, int y) const = 0;

protected:
    engine::Ref<MarchingSquaresGrid> m_Grid;
    engine::Vec2i m_MapDimensions;
};

/// Makes the chunks extrude the flat shape. It acts only by being found by them.
///
///     MarchingSquaresDepth: {m_DepthVector: [0, 0, 0.5], m_BackFaces: false, m_DepthMaterial: materials/rail}
class MarchingSquaresDepth final : public MarchingSquaresComponent {
public:
    static void Describe(engine::TypeInfo<MarchingSquaresDepth>& type);

    void Initialize() override {}
    void UpdateGrid() override {}
    std::string GetDebugString(int, int) const override { return ""; }

    const engine::Vec3& DepthVector() const { return m_DepthVector; }
    bool BackFaces() const { return m_BackFaces; }
    const std::shared_ptr<engine::Material>& DepthMaterial() const { return m_DepthMaterial; }

    engine::Vec3 m_DepthVector = engine::FORWARD;  ///< From the front to the back.
    bool m_BackFaces = false;
    std::shared_ptr<engine::Material> m_DepthMaterial;  ///< Of the walls.
};

}  // namespace Tarnwell::MarchingSquares
