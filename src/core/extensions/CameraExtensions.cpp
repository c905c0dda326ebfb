/*
 * Adjusts which layers a camera draws and how wide it sees, and converts between screen and world
 * positions.
 */
#include "core/extensions/CameraExtensions.h"

#include "engine/render/Camera.h"

namespace CameraExtensions {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

void AddCulling(Camera& c, std::string_view maskName) {
    c.m_CullingMask.bits |= engine::LayerMask::Of(engine::LayerFromName(maskName)).bits;
}

void RemoveCulling(Camera& c, std::string_view maskName) {
    c.m_CullingMask.bits &= ~engine::LayerMask::Of(engine::LayerFromName(maskName)).bits;
}

Vec2 GetNormalizedScreenPosition(const Camera& c, const Vec3& position) {
    return Vec2(c.WorldToScreenPoint(position)) / c.PixelRect().size;
}

Vec3 GetWorldPositionOnPlane(const Camera& c, const Vec2& screenPosition, float distanceFromCamera) {
    const engine::Ray ray = c.ScreenPointToRay(screenPosition);
    const Vec3 forward = c.Object().Forward();
    const Vec3 onPlane = c.Object().Position() + forward * distanceFromCamera;
    // Not a raycast: the plane may lie before the near plane, where the ray starts.
    const float slope = glm::dot(ray.direction, forward);
    // Divides the distance to the plane by the ray's progress along forward: 10 ahead at slope 0.5
    // means going 20 along the ray. A ray parallel to the plane never meets it, so its origin is
    // given.
    return ray.At(slope == 0 ? 0 : glm::dot(onPlane - ray.origin, forward) / slope);
}

void SetHorizontalFOV(Camera& c, float fov) {
    c.m_FieldOfView = Camera::HorizontalToVerticalFieldOfView(fov, c.Aspect());
}

// The camera stores the vertical size: 8 across at an aspect of 2 becomes 4.
void SetHorizontalOrthographicSize(Camera& c, float size) {
    c.m_OrthographicSize = size / c.Aspect();
}

}  // namespace CameraExtensions
