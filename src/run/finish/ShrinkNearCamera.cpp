#include "run/finish/ShrinkNearCamera.h"

#include "engine/render/Camera.h"

namespace sablewing::QXJ {

void ShrinkNearCamera::Describe(engine::TypeInfo<ShrinkNearCamera>& type) {
    type.Field("m_WholeDistance", &ShrinkNearCamera::m_WholeDistance);
    type.Field("m_GoneDistance", &ShrinkNearCamera::m_GoneDistance);
    type.Field("m_Reach", &ShrinkNearCamera::m_Reach);
    type.Field("m_WholeAhead", &ShrinkNearCamera::m_WholeAhead);
    type.Field("m_GoneAhead", &ShrinkNearCamera::m_GoneAhead);
}

void ShrinkNearCamera::LateUpdate() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    // The near plane reaches about this far round the camera's eye.
    constexpr float CLEARANCE = 0.8f;
    const engine::Vec3 at = Object().Position();
    const engine::Vec3 eye = camera->Object().Position();
    const bool isInTheWay = eye.y < at.y + m_Reach + CLEARANCE;
    float size = isInTheWay ? engine::InverseLerp(m_GoneDistance, m_WholeDistance, at.z - eye.z) : 1;
    if (m_Runner) size = std::min(size, engine::InverseLerp(m_GoneAhead, m_WholeAhead, at.z - m_Runner->Position().z));
    // Flattened all the way it would still lie across the camera's path: gone is gone in every direction.
    const engine::Vec3 scale = size > 0 ? engine::Vec3(1, size, 1) : engine::Vec3(0);
    if (scale != Object().LocalScale()) Object().SetLocalScale(scale);
}

}  // namespace sablewing::QXJ
