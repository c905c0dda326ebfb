/*
 * Runs the character forward each frame, shifts it sideways while an arrow key is held, bends its
 * neck and then places the main camera. The runner moves first, since both the neck and the camera
 * are set from its new position.
 */
#include "devtools/prototypes/Character.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::Key;
using engine::SceneObject;
using engine::Vec3;

void Character::Describe(engine::TypeInfo<Character>& type) {
    type.Field("m_TranslationSpeed", &Character::m_TranslationSpeed);
    type.Field("m_ForwardSpeed", &Character::m_ForwardSpeed);
    type.Field("m_DampingFactor", &Character::m_DampingFactor);
    type.Field("m_NeckParts", &Character::m_NeckParts);
    type.Field("m_LookAtOffset", &Character::m_LookAtOffset);
    type.Field("m_CameraOffset", &Character::m_CameraOffset);
}

void Character::Update() {
    const float delta = engine::Time::Delta();
    Object().Translate(engine::FORWARD * (m_ForwardSpeed * delta));
    const Vec3 sideStep = engine::RIGHT * (m_TranslationSpeed * delta);
    if (engine::Input::KeyHeld(Key::LeftArrow)) Object().Translate(-sideStep);
    if (engine::Input::KeyHeld(Key::RightArrow)) Object().Translate(sideStep);

    SwayNeck();

    SceneObject& camera = engine::Camera::Main()->Object();
    camera.SetPosition(Object().Position() + m_CameraOffset);
    camera.LookAt(Object().Position() + m_LookAtOffset);
}

void Character::SwayNeck() {
    constexpr float TURN_PER_FRAME = 0.3f;
    // The lowest part follows the runner itself. Each later part follows the x just given to the
    // one under it, so a sidestep travels up the neck with a growing lag.
    Vec3 below = Object().Position();
    for (std::size_t i = 0; i < m_NeckParts.size(); ++i) {
        SceneObject& part = *m_NeckParts[i];
        const float x =
            engine::SmoothDamp(part.Position().x, below.x, m_XVelocity, m_DampingFactor, engine::Time::Delta());
        part.SetPosition({x, part.Position().y, below.z});
        below.x = x;
        // The top part has nothing above it to lean toward, so its rotation is left alone.
        if (i + 1 == m_NeckParts.size()) break;

        // The up vector points at the next part, which has not moved yet this frame.
        const engine::Quat upright =
            engine::LookRotation(engine::FORWARD, m_NeckParts[i + 1]->Position() - part.Position());
        part.SetRotation(engine::Slerp(part.Rotation(), upright, TURN_PER_FRAME));
    }
}
