/*
 * Splits a value over pooled sprites, flies each one out from a point and on to a target, and
 * raises an event with its share when it lands. Spawn works out the shares, SpawnSprite takes a
 * sprite and starts Co_Fly, and that routine ends by returning the sprite and calling Pay.
 * m_Flights lists what is in the air, so that HandleDisable can settle it early. A flight must
 * leave that list before it is paid, or a listener that disables the spawner would have it paid
 * twice.
 */
#include "presentation/widgets/SpriteBurstSpawner.h"

#include "core/pooling/ObjectPool.h"
#include "engine/math/Random.h"
#include "presentation/audio/AudioManager.h"

namespace Tarnwell::Widgets {
namespace {

using Audio::AudioManager;
using engine::Vec2;
using engine::Vec3;

/// The sideways swing of a flight: widest half-way, and quicker to close than to open.
const engine::Curve SPREAD_CURVE({
    {0, 0, 2.34f, 2.34f, 0, 0.23f, true},
    {0.5f, 1, 0, 0, 0.33f, 0.33f, true},
    {1, 0, -3.82f, -3.82f, 0.11f, 0, true},
});

}  // namespace

void SpriteBurstSpawner::Describe(engine::TypeInfo<SpriteBurstSpawner>& type) {
    type.Field("m_PooledObject", &SpriteBurstSpawner::m_PooledObject);
    type.Field("m_InitialCount", &SpriteBurstSpawner::m_InitialCount);
    type.Field("m_DestinationTransform", &SpriteBurstSpawner::m_DestinationTransform);
    type.Field("m_BurstSoundEvent", &SpriteBurstSpawner::m_BurstSoundEvent);
    type.Field("m_ReachSoundEvent", &SpriteBurstSpawner::m_ReachSoundEvent);
    type.Field("m_ScaleMin", &SpriteBurstSpawner::m_ScaleMin);
    type.Field("m_ScaleMax", &SpriteBurstSpawner::m_ScaleMax);
    type.Field("m_Spread", &SpriteBurstSpawner::m_Spread);
    type.Field("m_BurstDelay", &SpriteBurstSpawner::m_BurstDelay);
    type.Field("m_BurstDurationMin", &SpriteBurstSpawner::m_BurstDurationMin);
    type.Field("m_BurstDurationMax", &SpriteBurstSpawner::m_BurstDurationMax);
    type.Field("m_BurstRadiusMin", &SpriteBurstSpawner::m_BurstRadiusMin);
    type.Field("m_BurstRadiusMax", &SpriteBurstSpawner::m_BurstRadiusMax);
    type.Field("m_BurstProgressCurve", &SpriteBurstSpawner::m_BurstProgressCurve);
    type.Field("m_BurstScaleCurve", &SpriteBurstSpawner::m_BurstScaleCurve);
    type.Field("m_TravelDurationMin", &SpriteBurstSpawner::m_TravelDurationMin);
    type.Field("m_TravelDurationMax", &SpriteBurstSpawner::m_TravelDurationMax);
    type.Field("m_TravelProgressCurve", &SpriteBurstSpawner::m_TravelProgressCurve);
    type.Field("m_TravelScaleCurve", &SpriteBurstSpawner::m_TravelScaleCurve);
}

void SpriteBurstSpawner::HandleCreate() {
    m_ObjectPool = Object().AddComponent<Pooling::ObjectPool>();
    m_ObjectPool->SetPoolData(m_PooledObject, m_InitialCount, Pooling::ObjectPool::ExtensionMethod::Add);
}

void SpriteBurstSpawner::HandleDisable() {
    // When the scene goes, so do the counters that would be paid.
    if (IsBeingDestroyed()) return;
    // The routines stop first: one that ran on would return its sprite and pay its share a second
    // time.
    StopAllRoutines();
    for (const Flight& flight : std::exchange(m_Flights, {})) {
        if (flight.sprite) m_ObjectPool->PoolReturn(*flight.sprite);
        Pay(flight.value);
    }
}

void SpriteBurstSpawner::Spawn(int amount, double value, std::optional<Vec3> position) {
    if (m_BurstSoundEvent > 0) AudioManager::Play(AudioManager::IntToMainEnum(m_BurstSoundEvent));
    // Set before the loop, because SpawnSprite may pay at once and Pay counts this down.
    m_RemainingSprites = amount;

    double sum = 0;
    for (int i = 1; i <= amount; ++i) {
        // Each share is the rounded-down running total less what was already given, and the last
        // takes the rest: 10 over 3 sprites gives 3, then 6 - 3 = 3, then 10 - 6 = 4.
        const double share = (i < amount ? std::floor(value / amount * i) : value) - sum;
        sum += share;
        SpawnSprite(position, share);
    }
}

void SpriteBurstSpawner::SpawnSprite(std::optional<Vec3> position, double value) {
    // Before HandleCreate there is no pool, and a routine needs an active object, so the share is
    // paid without a flight.
    if (!m_ObjectPool || !Object().ActiveInHierarchy()) return Pay(value);
    m_Flights.push_back({m_ObjectPool->PoolTake(), value});
    StartRoutine(Co_Fly(m_Flights.back(), position.value_or(Object().Position())));
}

engine::Routine SpriteBurstSpawner::Co_Fly(Flight flight, Vec3 from) {
    engine::RandomGenerator& random = engine::Random();
    const float radius = random.Range(m_BurstRadiusMin, m_BurstRadiusMax);
    const float burstDuration = random.Range(m_BurstDurationMin, m_BurstDurationMax);
    const float travelDuration = random.Range(m_TravelDurationMin, m_TravelDurationMax);
    const Vec3 scale = engine::ONE * random.Range(m_ScaleMin, m_ScaleMax);
    const Vec2 burstOffset = radius * random.InsideUnitCircle();

    // A sprite curves towards the side of the straight way that it was thrown to.
    const Vec3 way = engine::Normalized(m_DestinationTransform->Position() - from);
    const Vec2 side(-way.y, way.x);
    // The dot product gives the swing its sign and strength. With the way straight up, side is
    // (-1, 0); a throw straight to the right gives -1, so a radius of 100 and m_Spread of 0.5
    // yield a swing of 50 to the right.
    const Vec2 spread = side * (radius * m_Spread * glm::dot(engine::Normalized(burstOffset), side));

    const auto sprite = flight.sprite;
    sprite->SetPosition(from);
    if (m_BurstDelay > 0) {
        sprite->SetActive(false);
        co_await engine::Seconds(random.Range(0.0f, m_BurstDelay));
        sprite->SetActive(true);
    }

    const Vec3 burstEnd(Vec2(from) + burstOffset, 0);
    // A duration of 0 skips the loop, and with it the division by zero.
    for (float clock = 0; clock < burstDuration;) {
        const float t = clock / burstDuration;
        sprite->SetLocalScale(scale * m_BurstScaleCurve.Evaluate(t));
        sprite->SetPosition(engine::Lerp(from, burstEnd, m_BurstProgressCurve.Evaluate(t)));
        clock += engine::Time::Delta();
        co_await engine::NextFrame();
    }

    // Read back from the sprite, since the loop above stops short of t = 1 and starting from
    // burstEnd could make a visible jump.
    const Vec2 travelStart = sprite->Position();
    for (float clock = 0; clock < travelDuration;) {
        const float t = clock / travelDuration;
        const Vec2 destination = m_DestinationTransform->Position();
        const Vec2 straight = engine::Lerp(travelStart, destination, m_TravelProgressCurve.Evaluate(t));
        // The curve is 0 at both ends, so the swing shifts neither the start nor the landing
        // point.
        sprite->SetPosition({straight + spread * SPREAD_CURVE.Evaluate(t), 0});
        sprite->SetLocalScale(scale * m_TravelScaleCurve.Evaluate(t));
        clock += engine::Time::Delta();
        co_await engine::NextFrame();
    }

    std::erase_if(m_Flights, [sprite](const Flight& other) { return other.sprite == sprite; });
    m_ObjectPool->PoolReturn(*sprite);
    if (m_ReachSoundEvent >= 0) AudioManager::Play(AudioManager::IntToMainEnum(m_ReachSoundEvent));
    Pay(flight.value);
}

void SpriteBurstSpawner::Pay(double value) {
    // The share goes out before the count is checked, so listeners have the whole value when the
    // second event comes.
    OnSpriteReachedDestination.Raise(value);
    if (--m_RemainingSprites == 0) OnAllSpritesReachedDestination.Raise();
}

}  // namespace Tarnwell::Widgets
