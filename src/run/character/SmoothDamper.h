#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Makes a column of objects follow this one with a lag that grows along the column, and turns each along it.
class SmoothDamper final : public engine::Component {
public:
    enum class UpdateType { EveryFrame, FixedStep, AfterFrame };

    /// The lag along one of the root's axes.
    struct Damping {
        static void Describe(engine::TypeInfo<Damping>& type);

        bool DampingEnabled() const { return m_UseDamping; }

        bool m_UseDamping = false;
        float m_DampingFactor = 0;            ///< The first follower's smoothing time, in seconds.
        float m_MultiplierDampingFactor = 0;  ///< The share of that which each further follower adds.
    };

    static void Describe(engine::TypeInfo<SmoothDamper>& type);

    /// Takes the followers, root end first, and measures where each rests. Those that a forward chain already had
    /// keep their rest and their speed, so a neck can grow in mid-sway.
    void Fill(std::vector<engine::Ref<engine::SceneObject>> followers);
    /// Starts afresh from `m_Followers`, which a reversed chain turns round first.
    void Setup();
    /// Takes the present shape as the rest.
    void Initialize() { Measure(0); }
    /// A reversed chain starts from the shape that it has now.
    void Active(bool active);
    void ManualUpdate();

    bool m_IsActive = true;
    bool m_AutoInitialize = false;  ///< Fills the chain from `m_Followers` on creation.
    bool m_AutoUpdate = false;
    UpdateType m_UpdateType = UpdateType::EveryFrame;
    std::vector<engine::Ref<engine::SceneObject>> m_Followers;
    bool m_Reverse = false;                   ///< The chain hangs from the head down.
    bool m_UseNeckControllerInstance = true;  ///< The neck's capacity and count say which followers move.
    bool m_IsOptimized = false;               ///< The followers are carried rigidly.
    Damping m_XDamping;
    Damping m_YDamping;
    Damping m_ZDamping;
    bool m_IsPet = false;
    bool m_IsNeckVertical = true;  ///< Otherwise the column lies along z.

private:
    /// A follower's world-space velocities, one for each of the root's right, up and forward parts of its place.
    struct RingVelocity {
        engine::Vec3 x{0};
        engine::Vec3 y{0};
        engine::Vec3 z{0};
    };

    void HandleCreate() override;
    void FixedUpdate() override { AutoUpdate(UpdateType::FixedStep); }
    void Update() override { AutoUpdate(UpdateType::EveryFrame); }
    void LateUpdate() override { AutoUpdate(UpdateType::AfterFrame); }

    void AutoUpdate(UpdateType moment);
    /// Measures the followers from `first` on.
    void Measure(std::size_t first);
    /// The followers that move, from the first to one past the last.
    std::pair<int, int> Range() const;
    void Carry(int begin, int end);
    void Drag(int begin, int end);

    std::vector<engine::Vec3> m_LocalPositions;  ///< Where each follower rests, from the root.
    std::vector<RingVelocity> m_Velocities;
    std::vector<engine::Vec3> m_Places;  ///< Where this update puts each follower.
};

ENGINE_ENUM(SmoothDamper::UpdateType, EveryFrame, FixedStep, AfterFrame)

}  // namespace sablewing::QXJ
