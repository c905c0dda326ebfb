/*
 * Keeps a column of pooled rings, shows as many as the ring count asks for and sends the head to
 * the top one. Adding and removing both end in SetRingCount, which settles the count, grows the
 * neck if needed, updates the rings, moves the head and last reports through RingNeckUpdate.
 * InitializeNeck creates the rings and hands their objects to the smoother. A forced count may
 * exceed the number of ring objects, because growth stops at OverallMaxNeckCount, so code that
 * turns the count into an index limits it first.
 */
#include "run/character/NeckController.h"

#include "run/character/CharacterModel.h"
#include "run/character/Head.h"
#include "run/character/RingNeck.h"
#include "run/character/RingNeckPoolManager.h"
#include "run/character/SmoothDamper.h"
#include "run/elements/ColorChangerTrigger.h"
#include "run/flow/Library.h"

namespace sablewing::QXJ {

using engine::Quat;
using engine::Vec3;

void NeckController::Describe(engine::TypeInfo<NeckController>& type) {
    type.Field("m_NeckRoot", &NeckController::m_NeckRoot);
    type.Field("m_SpawnRoot", &NeckController::m_SpawnRoot);
    type.Field("m_Head", &NeckController::m_Head);
    type.Field("m_BodySmoother", &NeckController::m_BodySmoother);
    type.Field("m_RingCount", &NeckController::m_RingCount);
    type.Field("m_MinRingCount", &NeckController::m_MinRingCount);
    type.Field("m_NeckYOffset", &NeckController::m_NeckYOffset);
    type.Field("m_NecksYDeltaPosition", &NeckController::m_NecksYDeltaPosition);
    type.Field("m_InitialScale", &NeckController::m_InitialScale);
    type.Field("m_MaxUnoptimizedRingCount", &NeckController::m_MaxUnoptimizedRingCount);
    type.Field("m_IsVertical", &NeckController::m_IsVertical);
}

void NeckController::HandleCreate() {
    // The rings have to exist before the count is set, since their number is the upper limit of
    // the clamp. Asking for the present count then only brings it within the limits and shows the
    // rings at once.
    InitializeNeck(Library::MaxNeckCount);
    SetRingCount(m_RingCount, false, true, false);
    ColorChangerTrigger::OnColorChangerIsTrigger.Subscribe(this, &NeckController::OnColorChangerIsTrigger);
}

RingNeck& NeckController::GetNormalRingNeck(const Vec3& position, const Quat& rotation) {
    return RingNeckPoolManager::Instance()->InstantiateRingNeck(position, rotation);
}

RingNeck& NeckController::GetOptimizedRingNeck(const Vec3& position, const Quat& rotation) {
    return RingNeckPoolManager::Instance()->InstantiateOptimizedRingNeck(position, rotation);
}

void NeckController::InitializeNeck(int maxNeckCount) {
    const Vec3 along = m_IsVertical ? engine::UP : -engine::FORWARD;
    const Quat rotation = m_IsVertical ? Quat() : engine::FromEuler({90, 0, 0});
    Vec3 foot = m_SpawnRoot->Position();
    // New rings start where the top of the neck has swayed to, or they would appear beside it.
    if (!m_TransformFollowers.empty()) foot.x = m_TransformFollowers.back()->Position().x;

    InitializeLists(m_TransformFollowers);
    // Starts at the present capacity, so growth adds just the missing rings. With the default
    // spacing, index 3 stands 1 + 0.125 * 3 = 1.375 from the foot.
    for (int i = RingMaxCount(); i < std::min(maxNeckCount, Library::OverallMaxNeckCount); ++i) {
        const Vec3 position = foot + along * (m_NeckYOffset + m_NecksYDeltaPosition * static_cast<float>(i));
        RingNeck& ring = i < m_MaxUnoptimizedRingCount ? GetNormalRingNeck(position, rotation)
                                                       : GetOptimizedRingNeck(position, rotation);
        ring.Object().SetName(fmt::format("{}{}", RING_NECK_NAME, i + 1));
        ring.Object().SetLocalScale(m_InitialScale);
        ring.Initialize(i);
        ring.Show(false, true);
        m_RingNecks.emplace_back(ring);
        m_TransformFollowers.emplace_back(ring.Object());
    }
    InitializeSmoother();
}

void NeckController::InitializeSmoother() {
    m_BodySmoother->Fill(m_TransformFollowers);
}

void NeckController::AddRingNeck(int count, bool force) {
    const int ringCount = m_RingCount + count;
    // Reaching the capacity counts as forced: with 98 rings of 100, adding 5 asks for 103, and the
    // neck grows instead of stopping at 100.
    SetRingCount(ringCount, false, false, force || ringCount >= RingMaxCount());
}

// True means that the request was accepted, not that rings went: at the minimum the count stays as
// it is.
bool NeckController::TryRemoveRingNeck(int count, bool byObstacle) {
    if (CharacterModel::Instance()->InFeverMode()) return false;
    SetRingCount(m_RingCount - count, byObstacle, false, false);
    return true;
}

void NeckController::SetRingCount(int ringCount, bool byObstacle, bool instant, bool force) {
    // Taken from the request, before any clamping. With 3 rings and a minimum of 1, removing 5
    // asks for -2: the count becomes 1, while the report says -5 and not between limits.
    const int ringCountAdded = ringCount - m_RingCount;
    m_RingCount = force ? std::max(ringCount, 0) : engine::Clamp(ringCount, m_MinRingCount, RingMaxCount());
    if (m_RingCount > RingMaxCount()) InitializeNeck(m_RingCount);

    ShowRings(ringCountAdded > 0, instant);
    MoveHead(ringCountAdded, instant);

    if (m_RingCount == 0) return RingNeckUpdate({});
    RingNeckUpdate({.ringAdded = ringCountAdded > 0,
                    .betweenLimits = ringCount >= 0 && ringCount <= RingMaxCount(),
                    .ringCount = m_RingCount,
                    .byObstacle = byObstacle,
                    .ringCountAdded = ringCountAdded});
}

void NeckController::ShowRings(bool added, bool instant) {
    for (int i = 0; i < RingMaxCount(); ++i) {
        RingNeck& ring = *m_RingNecks[i];
        // Rings above the count are hidden on every change. An addition sends the wave through all
        // the rings below it, old ones included; a removal that is not instant leaves those as
        // they are.
        if (i >= m_RingCount || instant) {
            ring.Show(i < m_RingCount, instant);
        } else if (added) {
            ring.TriggerMexicanWave(i, i >= m_MaxUnoptimizedRingCount);
        }
    }
}

void NeckController::MoveHead(int ringCountAdded, bool instant) {
    const bool added = ringCountAdded > 0;
    if (instant || m_RingCount == 0) m_Head->SetTarget(Top(), Quat(), added, true, 0);
    if (m_RingCount == 0) return;

    const int steps = std::abs(ringCountAdded);
    const bool teleports = instant || steps >= MAX_TELEPORTATION_ACTIVE_VALUE;
    const float waveDelay = Library::Instance()->m_MexicanWaveDelay;
    if (!added) {
        // Each removal cancels the one before it, so only that of the last ring needs making.
        if (steps > 0) m_Head->SetTarget(Top(), Quat(), false, teleports, waveDelay * static_cast<float>(steps - 1));
        return;
    }

    // The head climbs with the wave, which takes no time over the optimised rings.
    const int last = std::min(m_RingCount, RingMaxCount()) - 1;
    // Going from 7 to 10 rings gives the head the targets 7, 8 and 9, each waiting as many wave
    // delays as its index. From index m_MaxUnoptimizedRingCount - 1 up, the wait no longer grows.
    for (int i = std::clamp(m_RingCount - steps, 0, last); i <= last; ++i) {
        const float delay = waveDelay * static_cast<float>(std::min(i, m_MaxUnoptimizedRingCount - 1));
        m_Head->SetTarget(*m_TransformFollowers[i], Quat(), true, teleports, delay);
    }
}

engine::SceneObject& NeckController::Top() const {
    return m_RingCount > 0 ? *m_TransformFollowers.at(std::min(m_RingCount, RingMaxCount()) - 1) : *m_NeckRoot;
}

// Hidden rings are coloured too, so that they have the right colour once they show.
void NeckController::InitializeRingsColor(GameplayColors startColor) {
    for (const auto& ring : m_RingNecks) ring->SetCurrentColor(startColor);
}

void NeckController::OnColorChangerIsTrigger(GameplayColors color, bool inFeverMode) {
    for (const auto& ring : m_RingNecks) ring->ChangeColor(color, inFeverMode);
}

}  // namespace sablewing::QXJ
