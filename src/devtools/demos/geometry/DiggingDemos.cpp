/*
 * Turns the mouse into edits of a marching cubes or marching squares grid. Both controls find
 * their target with the same raycast from the main camera, change the grid there and then call
 * UpdateGrid. The cubes version also keeps the camera on a sphere round the grid's centre,
 * described by yaw, pitch and distance, and places it anew at the end of each frame's update.
 */
#include "devtools/demos/geometry/DiggingDemos.h"

#include "core/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {

namespace Input = engine::Input;
using engine::Vec2;
using engine::Vec3;

constexpr float REACH = 20;
constexpr float DEBUG_LINE_SECONDS = 0.5f;
constexpr float ZOOM_PER_NOTCH = 0.2f;
constexpr float DEGREES_PER_PIXEL = 0.3f;
// Just short of straight up or down, where the view direction would line up with the up axis and
// leave LookAt no definite roll.
constexpr float MAX_PITCH = 89.9f;

// Gives the point where the pixel's ray hits, on whatever collider that is, or nothing if there is
// none within reach. Each call leaves a debug line for half a second: green up to the hit, or red
// over the full reach.
std::optional<Vec3> PointAtPixel(const Vec2& pixel) {
    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(pixel);
    if (const auto hit = engine::Physics::Raycast(ray, REACH)) {
        Debug::DrawLine(ray.origin, hit->point, {0, 1, 0}, DEBUG_LINE_SECONDS);
        return hit->point;
    }
    Debug::DrawLine(ray.origin, ray.At(REACH), {1, 0, 0}, DEBUG_LINE_SECONDS);
    return std::nullopt;
}

}  // namespace

namespace Tarnwell::MarchingCubes::Demo {

void MarchingCubesDebugControls::Describe(engine::TypeInfo<MarchingCubesDebugControls>& type) {
    type.Field("m_Grid", &MarchingCubesDebugControls::m_Grid);
    type.Field("m_Radius", &MarchingCubesDebugControls::m_Radius);
    type.Field("m_SphericalCoordinates", &MarchingCubesDebugControls::m_SphericalCoordinates);
}

// Not on creation: the scene's camera is not yet enabled then, and the grid may not be built.
void MarchingCubesDebugControls::Start() {
    m_CameraTransform = engine::Camera::Main()->Object();
    // Replaces the described distance. A grid of 1 by 3 by 2 starts at 6, and Update then lets the
    // wheel zoom between 0 and 12.
    m_SphericalCoordinates.z = 2 * LargestExtent();
    UpdateCameraPosition();
}

void MarchingCubesDebugControls::Update() {
    float& distance = m_SphericalCoordinates.z;
    distance = engine::Clamp(distance - Input::MouseWheel() * ZOOM_PER_NOTCH, 0.0f, 4 * LargestExtent());
    if (Input::KeyHeld(engine::Key::LeftAlt)) {
        Orbit();
    } else {
        Brush();
    }
    // Needed even without orbiting or zooming, since the centre it looks at may shift as the grid
    // is edited.
    UpdateCameraPosition();
}

void MarchingCubesDebugControls::Orbit() {
    // Taking the position at the press makes the first turn zero. Otherwise the camera would jump
    // by however far the mouse had travelled since the last orbit.
    if (Input::MouseDown()) m_PreviousMousePosition = Input::MousePosition();
    if (!Input::MouseHeld()) return;
    const Vec2 turn = (Input::MousePosition() - m_PreviousMousePosition) * DEGREES_PER_PIXEL;
    m_SphericalCoordinates.x += turn.x;
    // A drag of 100 pixels turns by 30 degrees. Pitch is clamped, while yaw may grow past 360,
    // which the rotation does not mind.
    m_SphericalCoordinates.y = engine::Clamp(m_SphericalCoordinates.y - turn.y, -MAX_PITCH, MAX_PITCH);
    m_PreviousMousePosition = Input::MousePosition();
}

void MarchingCubesDebugControls::Brush() {
    if (Input::MouseHeld(engine::MouseButton::Left)) DigRaycast(false);
    if (Input::MouseHeld(engine::MouseButton::Right)) DigRaycast(true);
    if (Input::MouseHeld(engine::MouseButton::Middle)) {
        // Filling at the origin needs no ray hit, so it can put material back even when no surface
        // is left to aim at.
        m_Grid->Fill({}, m_Radius);
        m_Grid->UpdateGrid();
    }
}

void MarchingCubesDebugControls::DigRaycast(bool inverse) {
    const auto point = GetPosition(Input::MousePosition());
    // A miss leaves the grid untouched and skips its update.
    if (!point) return;
    if (inverse) {
        m_Grid->Fill(*point, m_Radius);
    } else {
        m_Grid->Dig(*point, m_Radius);
    }
    m_Grid->UpdateGrid();
}

void MarchingCubesDebugControls::UpdateCameraPosition() {
    Vec3 center = m_Grid->GetCenter();
    // A centre that is not a number would spread into the camera's position, so the origin is used
    // in its place.
    if (std::isnan(center.x)) center = {};
    const engine::Quat rotation = engine::FromEuler({m_SphericalCoordinates.y, m_SphericalCoordinates.x, 0});
    // Steps back from the centre against the rotated forward axis: at zero yaw and pitch and a
    // distance of 10, the camera sits 10 units behind the centre.
    m_CameraTransform->SetPosition(center - rotation * engine::FORWARD * m_SphericalCoordinates.z);
    m_CameraTransform->LookAt(center);
}

float MarchingCubesDebugControls::LargestExtent() const {
    const Vec3& size = m_Grid->WorldSize();
    return std::max({size.x, size.y, size.z});
}

std::optional<Vec3> MarchingCubesDebugControls::GetPosition(const Vec2& pixelPosition) {
    return PointAtPixel(pixelPosition);
}

}  // namespace Tarnwell::MarchingCubes::Demo

namespace Tarnwell::MarchingSquares::Demo {

void MarchingSquaresDebugControls::Describe(engine::TypeInfo<MarchingSquaresDebugControls>& type) {
    type.Field("m_Grid", &MarchingSquaresDebugControls::m_Grid);
    type.Field("m_DigMethod", &MarchingSquaresDebugControls::m_DigMethod);
    type.Field("m_CircleRadius", &MarchingSquaresDebugControls::m_CircleRadius);
    type.Field("m_RectangleSize", &MarchingSquaresDebugControls::m_RectangleSize);
    type.Field("m_RectangleRotation", &MarchingSquaresDebugControls::m_RectangleRotation);
}

void MarchingSquaresDebugControls::Update() {
    if (!Input::MouseHeld()) return;
    const auto point = GetPosition(Input::MousePosition());
    if (!point) return;
    // The circle takes only a radius; the other method uses the size and rotation, and ignores the
    // radius.
    if (m_DigMethod == DigMethod::Circle) {
        m_Grid->Dig(*point, m_CircleRadius);
    } else {
        m_Grid->Dig(*point, m_RectangleSize, m_RectangleRotation);
    }
    m_Grid->UpdateGrid();
}

std::optional<Vec3> MarchingSquaresDebugControls::GetPosition(const Vec2& pixelPosition) {
    return PointAtPixel(pixelPosition);
}

}  // namespace Tarnwell::MarchingSquares::Demo
