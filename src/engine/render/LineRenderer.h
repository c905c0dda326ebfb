#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through points, turned to face each camera:
/// `LineRenderer: {points: [[0, 0, 0], [0, 1, 5]], width: 0.1, loop: false, worldSpace: true, color: "#232046"}`.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeInfo<LineRenderer>& type);

    Bounds WorldBounds() const override;
    void Collect(DrawList& list) const override;

    std::vector<Vec3> m_Points;
    float m_Width = 0.1f;  ///< World units.
    bool m_Loop = false;
    bool m_UsesWorldSpace = true;  ///< Else the points are local to the object.

private:
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    std::vector<Vec3> WorldPoints() const;

    mutable Mesh m_Ribbon;  ///< Rebuilt for each camera.
};

}  // namespace engine
