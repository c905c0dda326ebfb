#include "run/finish/ShrinkNearCamera.h"

#include "engine/render/Camera.h"

namespace sablewing::QXJ {

void ShrinkNearCamera::Describe(engine::TypeInfo<ShrinkNearCamera>& type) {
    type.Field("m_WholeDistance", &ShrinkNearCamera::m_WholeDistance);
    type.Field("m_GoneDistance", &ShrinkNearCamera::m_GoneDistance);
}

void ShrinkNearCamera::LateUpdate() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    const float ahead = Object().Position().z - camera->Object().Position().z;
    const float size = engine::InverseLerp(m_GoneDistance, m_WholeDistance, ahead);
    if (size != Object().LocalScale().y) Object().SetLocalScale({1, size, 1});
}

}  // namespace sablewing::QXJ
