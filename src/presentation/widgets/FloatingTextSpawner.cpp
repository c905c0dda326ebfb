/*
 * Shows short texts from a pool, moves them along curves and gives them back. Spawn picks one of
 * three ways: wait in a queue, follow the youngest text, or float alone. A text that floats alone
 * is driven by Co_Float, while a follower has no routine and copies its leader in LateUpdate. Both
 * switch their object off and then call onEnd, which returns the text to the pool and spawns the
 * next one waiting.
 */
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
    // Each axis is centred on 0: with a size of 40, a roll of 0.25 gives 40 * (0.25 - 0.5) = -10.
    return size * (Vec2(x, y) - 0.5f);
}

}  // namespace

engine::Label& FloatingText::GetGraphic() {
    // The label's own colours are read together with the first lookup, before either setter can
    // change them, because HandleDisable restores them for the next use.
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
    m_Leader = nullptr;
    m_OnEnd = nullptr;
    if (!m_TMPText) return;
    m_TMPText->SetColor(m_DefaultColor);
    m_TMPText->SetOutlineColor(m_DefaultOutlineColor);
}

void FloatingText::Float(const engine::SceneObject& parent, std::string text, FloatMotion motion, EndCallback onEnd,
                         std::optional<float> behind) {
    GetGraphic().SetText(std::move(text));
    const auto canvas = GetComponent<engine::Canvas>();
    m_ScaleFactorCanvas = canvas ? canvas->ScaleFactor() : 1;
    Vec2 start = Vec2(parent.Position()) + RandomIn(motion.positionRandomness) * m_ScaleFactorCanvas;
    // A rising text may start no higher than the given height, and a falling one no lower. With a
    // limit of 100, a rising text placed at 120 is moved to 100, and one at 80 stays.
    if (behind) start.y = motion.translation.y >= 0 ? std::min(start.y, *behind) : std::max(start.y, *behind);
    m_Clock = 0;

    Object().SetActive(true);
    StartRoutine(Co_Float(start, std::move(motion), std::move(onEnd)));
}

void FloatingText::FloatWith(FloatingText& leader, std::string text, EndCallback onEnd) {
    GetGraphic().SetText(std::move(text));
    m_Clock = leader.m_Clock;
    m_Leader = leader;
    m_OnEnd = std::move(onEnd);
    Object().SetActive(true);
    // Run once by hand, so that the text takes the leader's place, scale and alpha at once and
    // does not show those of its last use.
    LateUpdate();
}

engine::Routine FloatingText::Co_Float(Vec2 start, FloatMotion motion, EndCallback onEnd) {
    // The clock is the member itself, not a copy, so that followers and Spawn can read how far
    // this text has got.
    for (float& clock = m_Clock; clock <= motion.duration;) {
        const float t = motion.duration > 0 ? clock / motion.duration : 1;
        const Vec2 travelled = Vec2(motion.xCurve.Evaluate(t), motion.yCurve.Evaluate(t)) * motion.translation;
        m_TMPText->SetAlpha(motion.alphaCurve.Evaluate(t));
        Object().SetLocalScale(engine::ONE * motion.scaleCurve.Evaluate(t));
        // The canvas factor scales the path: a translation of 100 at a curve value of 0.5 and a
        // factor of 2 moves the text by 100. Depth is kept.
        Object().SetPosition({start + travelled * m_ScaleFactorCanvas, Object().Position().z});
        clock += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // Switched off before the callback, because the callback may spawn a waiting text on this same
    // object, which a later switch-off would hide.
    Object().SetActive(false);
    if (onEnd) onEnd(*this);
}

void FloatingText::LateUpdate() {
    // After every routine, the leader's among them, so that it shows where the leader has got to in this frame.
    if (!m_Leader) return;
    // A leader that is no longer active has finished, and its follower ends in the same order as
    // Co_Float: off first, callback second.
    if (!m_Leader->Object().ActiveSelf()) {
        // Taken first: being disabled forgets it, and the text would then never go back to its pool.
        EndCallback onEnd = std::exchange(m_OnEnd, nullptr);
        m_Leader = nullptr;
        Object().SetActive(false);
        if (onEnd) onEnd(*this);
        return;
    }
    m_Clock = m_Leader->m_Clock;
    m_TMPText->SetAlpha(m_Leader->m_TMPText->Alpha());
    Object().SetLocalScale(m_Leader->Object().LocalScale());
    Object().SetPosition(m_Leader->Object().Position());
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
    type.Field("m_JoinWithin", &FloatingTextSpawner::m_JoinWithin);
    type.Operation("Spawn", static_cast<void (FloatingTextSpawner::*)(std::string)>(&FloatingTextSpawner::Spawn));
    type.Operation("Clear", &FloatingTextSpawner::Clear);
}

void FloatingTextSpawner::HandleCreate() {
    m_Pool = Object().AddComponent<Pooling::ObjectPool>();
    m_Pool->SetPoolData(m_TextTemplate, m_PoolCount, Pooling::ObjectPool::ExtensionMethod::Add);
}

void FloatingTextSpawner::Spawn(std::string text, std::optional<Color> color, std::optional<Color> outlineColor) {
    // A text that comes before the pool exists or while the spawner is hidden is dropped, not
    // queued.
    if (!m_Pool || !Object().ActiveInHierarchy()) return;
    if (!m_AllowStack && m_Pool->BusyCount() > 0) {
        m_TextWaitingRoom.push_back({std::move(text), color, outlineColor});
        return;
    }

    FloatingText& floating = *m_Pool->PoolTake().GetComponent<FloatingText>();
    // A colour left out needs no step here, since HandleDisable has put the label's own back after
    // any earlier use.
    if (color) floating.SetColor(*color);
    if (outlineColor) floating.SetOutlineColor(*outlineColor);

    const Vec2 translation = Vec2(m_XTranslation, m_YTranslation) + RandomIn(m_TranslationRandomness);
    FloatMotion motion{m_Duration, translation, m_PositionRandomness, m_AlphaCurve, m_ScaleCurve, m_XCurve, m_YCurve};
    auto onEnd = [spawner = engine::Ref(this)](FloatingText& ended) {
        if (spawner) spawner->FreeText(ended);
    };
    // Joining needs the same words and a youngest text that is still showing and young enough:
    // with m_JoinWithin at 0.2, a clock of 0.15 joins and 0.2 does not, and 0 turns joining off.
    // The pool may hand out the very text that m_Youngest still refers to, and a text must not
    // follow itself.
    const bool joins = m_Youngest && m_Youngest.Get() != &floating && m_Youngest->Object().ActiveSelf() &&
                       m_Youngest->Clock() < m_JoinWithin && m_Youngest->GetGraphic().Text() == text;
    if (joins) {
        floating.FloatWith(*m_Youngest, std::move(text), std::move(onEnd));
        // m_Youngest stays the leader, so further equal texts follow it directly and the time to
        // join counts from its start.
        return;
    }
    // One that comes later starts clear behind the last, wherever the spawner has moved to since.
    std::optional<float> behind;
    if (m_JoinWithin > 0 && m_Youngest && m_Youngest.Get() != &floating && m_Youngest->Object().ActiveSelf()) {
        const float height = m_Youngest->GetGraphic().TextRect().size.y * m_Youngest->Object().LossyScale().y;
        // One text height behind the last, against the direction of travel: with the last at y 300
        // and a height of 40, a rising text gets 260 and a falling one 340.
        behind = m_Youngest->Object().Position().y + (translation.y >= 0 ? -height : height);
    }
    floating.Float(Object(), std::move(text), std::move(motion), std::move(onEnd), behind);
    m_Youngest = floating;
}

void FloatingTextSpawner::FreeText(FloatingText& text) {
    // Returned first, so that Spawn does not count this text as busy and queue the waiting one
    // again.
    m_Pool->PoolReturn(text.Object());
    if (m_TextWaitingRoom.empty()) return;
    FloatingTextData next = std::move(m_TextWaitingRoom.front());
    // Removed before Spawn runs, since Spawn may add to the same queue.
    m_TextWaitingRoom.pop_front();
    Spawn(std::move(next.Text), next.Color, next.OutlineColor);
}

void FloatingTextSpawner::Clear() {
    // The queue is emptied first, so that a text ending while the pool is cleared finds nothing
    // left to spawn.
    m_TextWaitingRoom.clear();
    if (m_Pool) m_Pool->Clear();
}

}  // namespace Tarnwell::Widgets
