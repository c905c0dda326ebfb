/*
 * Each late update projects the runner's head to screen pixels, clamps that point and writes it as
 * the object's position. The finish line event or a disable ends the following and restores the
 * local position saved at creation; the next enable starts it again.
 */
#include "run/hud/OverHead.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterNeckController.h"
#include "run/character/Head.h"
#include "run/finish/FinishLineBehaviour.h"

namespace sablewing::QXJ {

void OverHead::Describe(engine::TypeInfo<OverHead>& type) {
    type.Field("m_Band", &OverHead::m_Band);
    type.Field("m_Reach", &OverHead::m_Reach);
}

void OverHead::HandleCreate() {
    m_Place = Object().LocalPosition();
}

void OverHead::HandleEnable() {
    m_IsFollowing = true;
    FinishLineBehaviour::OnFinishLineReached.Subscribe(this, &OverHead::StopFollowing);
}

void OverHead::HandleDisable() {
    FinishLineBehaviour::OnFinishLineReached.UnsubscribeAll(this);
    StopFollowing();
}

void OverHead::StopFollowing() {
    m_IsFollowing = false;
    Object().SetLocalPosition(m_Place);
}

void OverHead::LateUpdate() {
    const auto rig = CameraManager::Instance();
    const auto neck = CharacterNeckController::Instance();
    if (!m_IsFollowing || !rig || !neck || !neck->CharacterHead()) return;

    const engine::Camera& camera = rig->Camera();
    const engine::Vec3 head = camera.WorldToScreenPoint(neck->CharacterHead()->Object().Position());
    // With the head not in front of the camera the projected x and y mean nothing, so the object
    // keeps its last place.
    if (head.z <= 0) return;
    const engine::Rect screen = camera.PixelRect();
    const float y =
        std::clamp(head.y, screen.min.y + screen.size.y * m_Band.x, screen.min.y + screen.size.y * m_Band.y);
    // Scaled from canvas units to pixels, and capped at half the width because std::clamp needs a
    // lower bound no higher than the upper. On a screen 1000 pixels wide, 700 becomes 500 and x is
    // held at the centre.
    const float reach =
        std::min(m_Reach * Object().GetComponentInParent<engine::Canvas>()->ScaleFactor(), screen.size.x / 2);
    const float x = std::clamp(head.x, screen.min.x + reach, screen.Max().x - reach);
    Object().SetPosition({x, y, Object().Position().z});
}

}  // namespace sablewing::QXJ
