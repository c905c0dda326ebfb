#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Pulls in the pick-ups that touch its own trigger collider. It sits under the runner, and starts switched off.
class Magnet final : public engine::Component {
public:
    void SetActive(bool active);

private:
    void HandleCreate() override;
    void HandleTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Collider> m_Collider;
    bool m_Active = false;
};

/// Flies a pick-up to the magnet that caught it.
class Magnetized final : public engine::Component {
public:
    engine::Event<Magnet&> OnMagnetizedToMagnet;
    engine::Event<Magnet&> OnMagnetReached;

    /// Only the first call counts.
    void MagnetizedToMagnet(Magnet& magnet);

private:
    void TargetReached();

    bool m_IsMagnetized = false;
    engine::Ref<Magnet> m_Magnet;
};

}  // namespace sablewing::QXJ
