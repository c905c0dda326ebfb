/*
 * Adapts the finish to the camera each frame: objects close in front of it shrink in height, and
 * the fog moves away as the camera moves sideways off the track. The fog is left alone until the
 * end-level transition starts, and gets its old span back when the component is destroyed.
 */
#include "run/finish/FinishScenery.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "run/camera/CameraManager.h"

namespace sablewing::QXJ {
namespace {

using engine::RenderSettings;
using engine::Vec2;

/// For each unit that the camera stands beside the track. A monument's middle is about a third further than the track.
constexpr Vec2 FOG_RETREAT{1.4f, 4};

void SetFog(Vec2 span) {
    RenderSettings::Current().fogStart = span.x;
    RenderSettings::Current().fogEnd = span.y;
}

}  // namespace

void ShrinkNearCamera::Describe(engine::TypeInfo<ShrinkNearCamera>& type) {
    type.Field("m_WholeDistance", &ShrinkNearCamera::m_WholeDistance);
    type.Field("m_GoneDistance", &ShrinkNearCamera::m_GoneDistance);
}

void ShrinkNearCamera::LateUpdate() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    const float ahead = Object().Position().z - camera->Object().Position().z;
    // With m_GoneDistance at 2 and m_WholeDistance at 6, an object 4 ahead has half its height.
    const float size = engine::InverseLerp(m_GoneDistance, m_WholeDistance, ahead);
    if (size != Object().LocalScale().y) Object().SetLocalScale({1, size, 1});
}

void FinishFog::HandleCreate() {
    CameraManager::OnEndLevelTransitionStart.Subscribe(this, [this] {
        // Only the first transition stores the span; a later one would take fog already moved for
        // the run's own.
        if (!m_RunFog) m_RunFog = Vec2(RenderSettings::Current().fogStart, RenderSettings::Current().fogEnd);
    });
}

void FinishFog::HandleDestroy() {
    if (m_RunFog) SetFog(*m_RunFog);
}

void FinishFog::LateUpdate() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    // Reckoned from the stored span, so nothing adds up over the frames: a span of 20 to 60 with
    // the camera at x = 5 becomes 27 to 80. A negative x counts as 0.
    if (m_RunFog && camera) SetFog(*m_RunFog + FOG_RETREAT * std::max(camera->Object().Position().x, 0.0f));
}

}  // namespace sablewing::QXJ
