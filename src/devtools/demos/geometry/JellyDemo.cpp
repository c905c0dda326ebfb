/*
 * While the mouse button is held, casts a ray from the main camera through the pointer every frame
 * and presses on the jelly it hits.
 */
#include "devtools/demos/geometry/JellyDemo.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "geometry/effects/Jellyfier.h"

namespace Tarnwell::JellyPhysics {

void JellyToucher::Update() {
    if (engine::Input::MouseHeld()) JellyRayCasting();
}

void JellyToucher::JellyRayCasting() {
    const auto hit = engine::Physics::Raycast(engine::Camera::Main()->ScreenPointToRay(engine::Input::MousePosition()));
    if (!hit) return;
    // Colliders without a Jellyfier are ignored. The force is the jelly's own, applied once per
    // call.
    if (const auto jelly = hit->collider->GetComponent<Jellyfier>()) {
        jelly->ApplyPressureToPoint(hit->point, jelly->GetFallForce());
    }
}

}  // namespace Tarnwell::JellyPhysics
