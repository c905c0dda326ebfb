#pragma once

#include "geometry/cubes/MarchingCubesGrid.h"
#include "geometry/squares/MarchingSquaresComponent.h"
#include "geometry/squares/MarchingSquaresGrid.h"

namespace Tarnwell::MarchingCubes::Demo {

/// The left button digs, the right one fills and the middle one fills at the origin. With Left Alt the left button
/// orbits the main camera round what is left of the grid; the wheel zooms.
class MarchingCubesDebugControls final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<MarchingCubesDebugControls>& type);

    void UpdateCameraPosition();
    /// Digs under the mouse, or with `inverse` fills.
    void DigRaycast(bool inverse);
    /// What the main camera sees at that pixel, within 20 units.
    static std::optional<engine::Vec3> GetPosition(const engine::Vec2& pixelPosition);

    engine::Ref<MarchingCubesGrid> m_Grid;
    float m_Radius = 0.05f;
    engine::Vec3 m_SphericalCoordinates{30, 20, 10};  ///< Yaw, pitch and distance.

private:
    void Start() override;
    void Update() override;
    void Orbit();
    void Brush();
    float LargestExtent() const;

    engine::Ref<engine::SceneObject> m_CameraTransform;
    engine::Vec2 m_PreviousMousePosition;
};

}  // namespace Tarnwell::MarchingCubes::Demo

namespace Tarnwell::MarchingSquares::Demo {

/// Carves a grid under the mouse while the left button is held.
class MarchingSquaresDebugControls final : public engine::Component {
public:
    enum class DigMethod { Circle, Rectangle };

    static void Describe(engine::TypeInfo<MarchingSquaresDebugControls>& type);

    /// What the main camera sees at that pixel, within 20 units.
    static std::optional<engine::Vec3> GetPosition(const engine::Vec2& pixelPosition);

    engine::Ref<MarchingSquaresGrid> m_Grid;
    DigMethod m_DigMethod = DigMethod::Circle;
    float m_CircleRadius = 0.05f;
    engine::Vec2 m_RectangleSize{0.05f};
    float m_RectangleRotation = 0;  ///< Degrees.

private:
    void HandleCreate() override { m_DepthComponent = GetComponent<MarchingSquaresDepth>(); }
    void Update() override;

    engine::Ref<MarchingSquaresDepth> m_DepthComponent;
};

ENGINE_ENUM(MarchingSquaresDebugControls::DigMethod, Circle, Rectangle)

}  // namespace Tarnwell::MarchingSquares::Demo
