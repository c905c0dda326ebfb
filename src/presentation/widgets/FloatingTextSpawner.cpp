#include "presentation/widgets/FloatingTextSpawner.h"

#include "core/pooling/ObjectPool.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace Tarnwell::Widgets {
namespace {

using engine::Color;
using engine::Vec2;

/// A point of a box around the origin.
Vec2 RandomIn(const Vec2& size) {
    const float x = engine::Random().Value();
    const float y = engine::Random().Value();
    return size * (Vec2(x, y) - 0.5f);
}

}  // namespace

engine::Label& FloatingText::GetGraphic() {
    if (!m_TMPText) {
        m_TMPText = GetComponent<engine::Label>();
        m_DefaultColor = m_TMPText->GetColor();
        m_DefaultOutlineColor = m_TMPText->OutlineColor();
    }
    return *m_TMPText;
}

void FloatingText::SetColor(const Color& color) {
    GetGraphic().SetColor(color);
}

void FloatingText::SetOutlineColor(const Color& color) {
    GetGraphic().SetOutlineColor(color);
}

void FloatingText::HandleDisable() {
    if (!m_TMPText) return;
    m_TMPText->SetColor(m_DefaultColor);
    m_TMPText->SetOutlineColor(m_DefaultOutlineColor);
}

void FloatingText::Float(const engine::SceneObject& parent, std::string text, FloatMotion motion, EndCallback onEnd) {
    GetGraphic().SetText(std::move(text));
    const auto canvas = GetComponent<engine::Canvas>();
    m_ScaleFactorCanvas = canvas ? canvas->ScaleFactor() : 1;
    const Vec2 start = Vec2(parent.Position()) + RandomIn(motion.positionRandomness) * m_ScaleFactorCanvas;

    Object().SetActive(true);
    StartRoutine(Co_Float(start, std::move(motion), std::move(onEnd)));
}

engine::Routine FloatingText::Co_Float(Vec2 start, FloatMotion motion, EndCallback onEnd) {
    for (float clock = 0; clock <= motion.duration;) {
        const float t = motion.duration > 0 ? clock / motion.duration : 1;
        const Vec2 travelled = Vec2(motion.xCurve.Evaluate(t), motion.yCurve.Evaluate(t)) * motion.translation;
        m_TMPText->SetAlpha(motion.alphaCurve.Evaluate(t));
        Object().SetLocalScale(engine::ONE * motion.scaleCurve.Evaluate(t));
        Object().SetPosition({start + travelled * m_ScaleFactorCanvas, Object().Position().z});
        clock += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    Object().SetActive(false);
    if (onEnd) onEnd(*this);
}

void FloatingTextSpawner::Describe(engine::TypeInfo<FloatingTextSpawner>& type) {
    type.Field("m_TextTemplate", &FloatingTextSpawner::m_TextTemplate);
    type.Field("m_PoolCount", &FloatingTextSpawner::m_PoolCount);
    type.Field("m_AllowStack", &FloatingTextSpawner::m_AllowStack);
    type.Field("m_Duration", &FloatingTextSpawner::m_Duration);
    type.Field("m_XTranslation", &FloatingTextSpawner::m_XTranslation);
    type.Field("m_YTranslation", &FloatingTextSpawner::m_YTranslation);
    type.Field("m_PositionRandomness", &FloatingTextSpawner::m_PositionRandomness);
    type.Field("m_TranslationRandomness", &FloatingTextSpawner::m_TranslationRandomness);
    type.Field("m_AlphaCurve", &FloatingTextSpawner::m_AlphaCurve);
    type.Field("m_ScaleCurve", &FloatingTextSpawner::m_ScaleCurve);
    type.Field("m_XCurve", &FloatingTextSpawner::m_XCurve);
    type.Field("m_YCurve", &FloatingTextSpawner::m_YCurve);
    type.Operation("Spawn", static_cast<void (FloatingTextSpawner::*)(std::string)>(&FloatingTextSpawner::Spawn));
    type.Operation("Clear", &FloatingTextSpawner::Clear);
}

void FloatingTextSpawner::HandleCreate() {
    m_Pool = Object().AddComponent<Pooling::ObjectPool>();
    m_Pool->SetPoolData(m_TextTemplate, m_PoolCount, Pooling::ObjectPool::ExtensionMethod::Add);
}

void FloatingTextSpawner::Spawn(std::string text, std::optional<Color> color, std::optional<Color> outlineColor) {
    if (!m_Pool || !Object().ActiveInHierarchy()) return;
    if (!m_AllowStack && m_Pool->BusyCount() > 0) {
        m_TextWaitingRoom.push_back({std::move(text), color, outlineColor});
        return;
    }

    FloatingText& floating = *m_Pool->PoolTake().GetComponent<FloatingText>();
    if (color) floating.SetColor(*color);
    if (outlineColor) floating.SetOutlineColor(*outlineColor);

    const Vec2 translation = Vec2(m_XTranslation, m_YTranslation) + RandomIn(m_TranslationRandomness);
    floating.Float(Object(), std::move(text),
                   {m_Duration, translation, m_PositionRandomness, m_AlphaCurve, m_ScaleCurve, m_XCurve, m_YCurve},
                   [spawner = engine::Ref(this)](FloatingText& ended) {
                       if (spawner) spawner->FreeText(ended);
                   });
}

void FloatingTextSpawner::FreeText(FloatingText& text) {
    m_Pool->PoolReturn(text.Object());
    if (m_TextWaitingRoom.empty()) return;
    FloatingTextData next = std::move(m_TextWaitingRoom.front());
    m_TextWaitingRoom.pop_front();
    Spawn(std::move(next.Text), next.Color, next.OutlineColor);
}

void FloatingTextSpawner::Clear() {
    m_TextWaitingRoom.clear();
    if (m_Pool) m_Pool->Clear();
}

}  // namespace Tarnwell::Widgets
