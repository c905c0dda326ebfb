/*
 * Turns a fixed horizontal extent into the vertical size or field of view that the camera takes,
 * from its aspect when the object is created and whenever Refresh runs again.
 */
#include "presentation/motion/HorizontalFOVLock.h"

#include "engine/render/Camera.h"

namespace Tarnwell::Widgets {

void HorizontalFOVLock::Describe(engine::TypeInfo<HorizontalFOVLock>& type) {
    type.Requires<engine::Camera>();
    type.Field("m_HorizontalFoV", &HorizontalFOVLock::m_HorizontalFoV);
    type.Field("m_HorizontalSize", &HorizontalFOVLock::m_HorizontalSize);
    type.Field("m_UseReferenceRatio", &HorizontalFOVLock::m_UseReferenceRatio);
    type.Field("m_ReferenceRatio", &HorizontalFOVLock::m_ReferenceRatio);
    type.Operation("Refresh", &HorizontalFOVLock::Refresh);
}

void HorizontalFOVLock::SetHorizontalSize(float size) {
    m_HorizontalSize = size;
    Refresh();
}

void HorizontalFOVLock::Refresh() {
    engine::Camera& camera = *GetComponent<engine::Camera>();
    float aspect = camera.Aspect();
    // Past the reference ratio the divisor stops growing. With 1080:1920 and a half width of 10,
    // an orthographic camera at aspect 0.5 gets 10 / 0.5 = 20, and at aspect 1 it gets 10 /
    // 0.5625, about 17.8.
    if (m_UseReferenceRatio) aspect = std::min(aspect, m_ReferenceRatio.x / m_ReferenceRatio.y);

    if (camera.m_IsOrthographic) {
        camera.m_OrthographicSize = m_HorizontalSize / aspect;
    } else {
        camera.m_FieldOfView = engine::Camera::HorizontalToVerticalFieldOfView(m_HorizontalFoV, aspect);
    }
}

}  // namespace Tarnwell::Widgets
