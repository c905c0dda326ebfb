/*
 * Measures the runner on the screen each frame and scales the neck rings and the face to suit. The
 * rings' landing switches it on and a state change in the main menu switches it off. In between,
 * LateUpdate turns the runner's pixel height into a wanted widening, eases m_Widening towards it
 * and hands it to Widen.
 */
#include "run/finish/ReadableRunner.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "run/camera/CameraManager.h"
#include "run/character/CharacterModel.h"
#include "run/character/CharacterNeckController.h"
#include "run/character/Head.h"
#include "run/character/RingNeck.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/flow/StateManager.h"

namespace sablewing::QXJ {

using engine::Vec3;

void ReadableRunner::Describe(engine::TypeInfo<ReadableRunner>& type) {
    type.Field("m_NeckWidth", &ReadableRunner::m_NeckWidth);
    type.Field("m_RingWidth", &ReadableRunner::m_RingWidth);
    type.Field("m_HeadRadius", &ReadableRunner::m_HeadRadius);
    type.Field("m_HeadGrowth", &ReadableRunner::m_HeadGrowth);
    type.Field("m_MostWidening", &ReadableRunner::m_MostWidening);
    type.Field("m_Speed", &ReadableRunner::m_Speed);
}

void ReadableRunner::HandleCreate() {
    CharacterModel::OnFinishLineRingsAdded.Subscribe(this, [this](float) { m_IsOn = true; });
    StateManager::Instance()->UpdateStateChange.Subscribe(this, [this](State) {
        if (!GameManager::Instance()->IsInMainMenu()) return;
        m_IsOn = false;
        // The next finish then eases in from the natural width.
        m_Widening = 1;
    });
}

void ReadableRunner::LateUpdate() {
    const auto runner = CharacterModel::Instance();
    const auto rig = CameraManager::Instance();
    if (!m_IsOn || !runner || !rig) return;

    const engine::Camera& camera = rig->Camera();
    const Vec3 feet = runner->Object().Position();
    const float height = Library::GetPlayerHeight();
    const float pixels = camera.WorldToScreenPoint(feet + engine::UP * height).y - camera.WorldToScreenPoint(feet).y;
    // Zero would end up as a divisor below, and a negative height would turn the ratio round; the
    // last scales simply stay.
    if (pixels <= 0) return;
    const float ringPixels = m_RingWidth * pixels / height;
    // With a screen 1000 wide, a share of 0.05 asks for 50 pixels; a ring that covers 6.8 needs
    // about 7.35 times its width. The lower bound of 1 keeps a near runner from being thinned.
    const float wanted =
        std::clamp(m_NeckWidth * static_cast<float>(engine::Screen::Width()) / ringPixels, 1.0f, m_MostWidening);
    // The cap lands a long frame on the target instead of beyond it.
    m_Widening = engine::Lerp(m_Widening, wanted, std::min(1.0f, m_Speed * engine::Time::UnscaledDelta()));
    Widen(m_Widening);
}

void ReadableRunner::Widen(float widening) const {
    CharacterNeckController& neck = CharacterModel::Instance()->CharacterNeckController();
    const engine::SceneObject& head = neck.m_Head->Object();
    for (const auto& ring : neck.RingNecks()) {
        // The ring that carries the head would flatten it; the head covers that ring.
        if (ring->IsShown() && !head.IsChildOf(ring->Object())) ring->Object().SetLocalScale({widening, 1, widening});
    }
    if (const auto face = head.Find("Face")) {
        // A widening of 3 with a head growth of 1.3 gives 3.6. The face then sinks by 2.6 radii,
        // which leaves its top where it was.
        const float growth = 1 + (widening - 1) * m_HeadGrowth;
        face->SetLocalScale(Vec3(growth));
        face->SetLocalPosition(engine::UP * -(growth - 1) * m_HeadRadius);
    }
}

}  // namespace sablewing::QXJ
