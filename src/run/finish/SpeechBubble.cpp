#include "run/finish/SpeechBubble.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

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
    const Vec2 corner = speaker + m_Reach * Object().GetComponentInParent<engine::Canvas>()->ScaleFactor();
    m_Balloon->SetActive(speaker.x >= 0 && speaker.x <= screen.x && speaker.y >= 0 && corner.y <= screen.y);

    const engine::Vec3 facing(corner.x > screen.x ? -1 : 1, 1, 1);
    Object().SetLocalScale(facing);
    m_Text->SetLocalScale(facing);
}

}  // namespace sablewing::QXJ
