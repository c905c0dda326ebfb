#include "run/finish/SpeechBubble.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "run/hud/GiveWay.h"

namespace sablewing::QXJ {

using engine::Vec2;

void SpeechBubble::Describe(engine::TypeInfo<SpeechBubble>& type) {
    type.Field("m_Balloon", &SpeechBubble::m_Balloon);
    type.Field("m_Text", &SpeechBubble::m_Text);
    type.Field("m_Reach", &SpeechBubble::m_Reach);
}

void SpeechBubble::LateUpdate() {
    const Vec2 screen(engine::Screen::Width(), engine::Screen::Height());
    const Vec2 speaker(Object().Position());
    const Vec2 reach = m_Reach * Object().GetComponentInParent<engine::Canvas>()->ScaleFactor();
    const Vec2 corner = speaker + reach;
    const engine::Vec3 facing(corner.x > screen.x ? -1 : 1, 1, 1);
    const Vec2 far = speaker + reach * Vec2(facing);
    const engine::Rect box = engine::Rect::FromCorners(glm::min(speaker, far), glm::max(speaker, far));
    // Nor is it shown over a counter or another label that keeps clear; those are not measured for a balloon that
    // the screen's edge hides anyway.
    const bool fits = speaker.x >= 0 && speaker.x <= screen.x && speaker.y >= 0 && corner.y <= screen.y;
    const auto isCovering = [&] { return KeepClear::GapTo(box, 1, m_Balloon->GetComponent<KeepClear>().Get()) <= 0; };
    m_Balloon->SetActive(fits && !isCovering());

    Object().SetLocalScale(facing);
    m_Text->SetLocalScale(facing);
}

}  // namespace sablewing::QXJ
