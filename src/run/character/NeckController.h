#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "run/flow/GameplayColors.h"

namespace sablewing::QXJ {

class Head;
class RingNeck;
class SmoothDamper;

/// What a request did to a neck. One that ends empty always reports the defaults below, whatever was asked.
struct RingNeckChange {
    bool ringAdded = false;
    bool betweenLimits = true;  ///< The count asked for lay between 0 and the capacity.
    int ringCount = 0;          ///< After the change.
    bool byObstacle = false;
    int ringCountAdded = 0;  ///< As asked for; negative for a removal.

    bool operator==(const RingNeckChange&) const = default;
};

/// A column of pooled rings with a head on top. Rings above the count are kept, hidden.
class NeckController : public engine::Component {
public:
    /// A change of this many rings moves the head without a glide.
    static constexpr int MAX_TELEPORTATION_ACTIVE_VALUE = 5;
    static constexpr std::string_view RING_NECK_NAME = "RingNeck_";

    static void Describe(engine::TypeInfo<NeckController>& type);

    int RingCount() const { return m_RingCount; }
    /// The capacity: how many ring objects the neck holds now.
    int RingMaxCount() const { return static_cast<int>(m_RingNecks.size()); }
    /// Bottom first.
    const std::vector<engine::Ref<RingNeck>>& RingNecks() const { return m_RingNecks; }

    virtual void AddRingNeck(int count, bool force);
    /// Refused in fever mode.
    virtual bool TryRemoveRingNeck(int count, bool byObstacle);
    /// Without `force` the count is held between `m_MinRingCount` and the capacity; with it the neck grows to fit.
    void SetRingCount(int ringCount, bool byObstacle, bool instant, bool force);

    void InitializeRingsColor(GameplayColors startColor);

    engine::Ref<engine::SceneObject> m_NeckRoot;   ///< Carries the head when there is no ring.
    engine::Ref<engine::SceneObject> m_SpawnRoot;  ///< The foot of the column.
    engine::Ref<Head> m_Head;
    engine::Ref<SmoothDamper> m_BodySmoother;
    int m_RingCount = 1;
    int m_MinRingCount = 0;
    float m_NeckYOffset = 1;  ///< From the spawn root to the first ring.
    float m_NecksYDeltaPosition = 0.125f;
    engine::Vec3 m_InitialScale = engine::ONE;
    int m_MaxUnoptimizedRingCount = 100;  ///< Rings above these have no animations or effects.
    bool m_IsVertical = true;             ///< Otherwise the column trails behind.

protected:
    using Followers = std::vector<engine::Ref<engine::SceneObject>>;

    void HandleCreate() override;

    virtual RingNeck& GetNormalRingNeck(const engine::Vec3& position, const engine::Quat& rotation);
    virtual RingNeck& GetOptimizedRingNeck(const engine::Vec3& position, const engine::Quat& rotation);
    /// Before the neck grows: the place to put followers of one's own before the rings.
    virtual void InitializeLists(Followers& /*followers*/) {}
    /// Hands the rings to the chains that move them, each time the neck has grown.
    virtual void InitializeSmoother();
    virtual void RingNeckUpdate(const RingNeckChange&) {}

    /// What the head rests on: the highest ring that shows, or the neck root.
    engine::SceneObject& Top() const;

    Followers m_TransformFollowers;  ///< The rings' objects.

private:
    void InitializeNeck(int maxNeckCount);
    void ShowRings(bool added, bool instant);
    void MoveHead(int ringCountAdded, bool instant);
    void OnColorChangerIsTrigger(GameplayColors color, bool inFeverMode);

    std::vector<engine::Ref<RingNeck>> m_RingNecks;
};

}  // namespace sablewing::QXJ
