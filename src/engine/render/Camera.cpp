/*
 * Derives matrices, and the mapping from pixels to the world, from a camera's fields and its
 * object's pose. Nothing derived is kept, so a change to a field, the pose or the target's size
 * shows in the next call; only a projection set by hand overrides the fields. Enabling and
 * disabling tell the render system, whose list `Main` searches.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderSystem.h"

namespace engine {

void Camera::Describe(TypeInfo<Camera>& type) {
    type.Field("fieldOfView", &Camera::m_FieldOfView);
    type.Field("orthographic", &Camera::m_IsOrthographic);
    type.Field("orthographicSize", &Camera::m_OrthographicSize);
    type.Field("near", &Camera::m_Near);
    type.Field("far", &Camera::m_Far);
    type.Field("clear", &Camera::m_Clear);
    type.Field("background", &Camera::m_Background);
    type.Field("skyHeight", &Camera::m_SkyHeight);
    type.Field("fog", &Camera::m_SeesFog);
    type.Field("cullingMask", &Camera::m_CullingMask);
    type.Field("order", &Camera::m_Order);
    type.Field("target", &Camera::m_Target);
    type.Field("viewport", &Camera::m_Viewport);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> fallback;
    for (Camera* camera : System<RenderSystem>().Cameras()) {
        if (camera->Object().Tag() == "MainCamera") return camera;
        if (!fallback && !camera->m_Target) fallback = camera;
    }
    return fallback;
}

// The tangents of the half angles scale with the width, not the angles themselves: 90 degrees at
// aspect 2 gives about 53, not 45.
float Camera::HorizontalToVerticalFieldOfView(float degrees, float aspect) {
    return 2 * std::atan(std::tan(degrees * DEG_TO_RAD / 2) / aspect) * RAD_TO_DEG;
}

Rect Camera::PixelRect() const {
    const Vec2 size = m_Target ? m_Target->Size() : RenderSystem::ScreenSize();
    // Rounding corners, not sizes, lets neighbouring viewports meet without a gap: an edge at
    // 0.333 of 100 pixels is 33 for both.
    return Rect::FromCorners(glm::round(m_Viewport.min * size), glm::round(m_Viewport.Max() * size));
}

float Camera::Aspect() const {
    // An empty rectangle would otherwise divide by zero.
    const Vec2 size = glm::max(PixelRect().size, 1.0f);
    return size.x / size.y;
}

Mat4 Camera::WorldToView() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection() const {
    if (m_Projection) return *m_Projection;
    if (!m_IsOrthographic) return glm::perspectiveLH_NO(m_FieldOfView * DEG_TO_RAD, Aspect(), m_Near, m_Far);
    const Vec2 half = Vec2(Aspect(), 1) * m_OrthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    const Rect rect = PixelRect();
    const Vec2 device = (Vec2(point) - rect.min) / rect.size * 2.0f - 1.0f;
    // Solving for x and y at the given depth is exact, where the inverse of a far-reaching projection is not.
    const Mat4 projection = Projection();
    const Vec4 onAxis = projection * Vec4(0, 0, point.z, 1);
    // This needs a projection whose w depends on depth alone. With a field of view of 90 degrees,
    // aspect 1 and depth 10, w is 10, so a device x of 0.5 lands at 5.
    const Vec2 across = glm::inverse(glm::mat2(projection)) * (device * onAxis.w - Vec2(onAxis));
    return Object().Position() + Object().Rotation() * Vec3(across, point.z);
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
    // Two points behind the same pixel give the direction, whether rays spread or run parallel.
    const Vec3 origin = ScreenToWorldPoint({point, m_Near});
    return {origin, Normalized(ScreenToWorldPoint({point, m_Near + 100}) - origin)};
}

void Camera::Render() {
    System<RenderSystem>().Render(*this);
}

void Camera::HandleEnable() {
    System<RenderSystem>().Add(*this);
}

void Camera::HandleDisable() {
    System<RenderSystem>().Remove(*this);
}

}  // namespace engine
