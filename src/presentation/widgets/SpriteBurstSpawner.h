#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace Tarnwell::Pooling {
class ObjectPool;
}

namespace Tarnwell::Widgets {

/// Coins flying to a counter: pooled sprites burst out, then fly to a destination, each with its share of a value.
/// Nothing is lost when the spawner is hidden: what is in flight, or spawned meanwhile, arrives at once.
///
///     SpriteBurstSpawner: {m_PooledObject: templates/widgets/burst_coin, m_DestinationTransform: //CoinIcon}
class SpriteBurstSpawner final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<SpriteBurstSpawner>& type);

    /// The shares are whole numbers, but for the last, and add up to `value`. `position` defaults to the spawner's.
    void Spawn(int amount, double value, std::optional<engine::Vec3> position = {});
    void SpawnSprite(std::optional<engine::Vec3> position, double value);

    engine::Event<double> OnSpriteReachedDestination;
    /// When as many sprites have arrived as the latest `Spawn` made.
    engine::Event<> OnAllSpritesReachedDestination;

    engine::Ref<engine::SceneObject> m_PooledObject;
    int m_InitialCount = 50;
    engine::Ref<engine::SceneObject> m_DestinationTransform;  ///< Followed as it moves.
    int m_BurstSoundEvent = 0;                                ///< Values of the game's audio enum.
    int m_ReachSoundEvent = 0;
    float m_ScaleMin = 1;
    float m_ScaleMax = 1.4f;
    float m_Spread = 0.5f;  ///< How far a flight curves sideways, as a factor of the burst radius.

    float m_BurstDelay = 0;  ///< Each sprite stays hidden for up to so many seconds.
    float m_BurstDurationMin = 0.2f;
    float m_BurstDurationMax = 0.2f;
    float m_BurstRadiusMin = 50;  ///< Pixels.
    float m_BurstRadiusMax = 100;
    engine::Curve m_BurstProgressCurve = engine::Curve::EaseInOut();
    engine::Curve m_BurstScaleCurve = engine::Curve::Constant(1);

    float m_TravelDurationMin = 1;
    float m_TravelDurationMax = 1.2f;
    engine::Curve m_TravelProgressCurve = engine::Curve::EaseInOut();
    engine::Curve m_TravelScaleCurve = engine::Curve::Constant(1);

private:
    struct Flight {
        engine::Ref<engine::SceneObject> sprite;
        double value;
    };

    void HandleCreate() override;
    void HandleDisable() override;

    engine::Routine Co_Fly(Flight flight, engine::Vec3 from);
    void Pay(double value);

    engine::Ref<Pooling::ObjectPool> m_ObjectPool;
    std::vector<Flight> m_Flights;
    int m_RemainingSprites = 0;
};

}  // namespace Tarnwell::Widgets
