#include "run/finish/ShrinkNearCamera.h"

#include "engine/render/Camera.h"

namespace sablewing::QXJ {

void ShrinkNearCamera::Describe(engine::TypeInfo<ShrinkNearCamera>& type) {
    type.Field("m_WholeDistance", &ShrinkNearCamera::m_WholeDistance);
    type.Field("m_GoneDistance", &ShrinkNearCamera::m_GoneDistance);
    type.Field("m_Reach", &ShrinkNearCamera::m_Reach);
}

void ShrinkNearCamera::LateUpdate() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    // The near plane reaches about this far round the camera's eye.
    constexpr float CLEARANCE = 0.8f;
    const engine::Vec3 eye = camera->Object().Position();
    const bool isInTheWay = eye.y < Object().Position().y + m_Reach + CLEARANCE;
    const float size =
        isInTheWay ? engine::InverseLerp(m_GoneDistance, m_WholeDistance, Object().Position().z - eye.z) : 1;
    if (size != Object().LocalScale().y) Object().SetLocalScale({1, size, 1});
}

}  // namespace sablewing::QXJ
