#pragma once

#include <vector>

#include "run/elements/DetectionBehaviour.h"

namespace engine {
class ParticleSystem;
}
namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

/// A spring pad that throws the runner to a landing point. A landing finds it by its collider, so both belong on one
/// object.
class BumperBehaviour final : public DetectionBehaviour {
public:
    static void Describe(engine::TypeInfo<BumperBehaviour>& type);

    void TriggerBumper(CharacterModel& model);

    engine::Ref<engine::SceneObject> m_EndBumpPosition;
    engine::Ref<engine::ParticleSystem> m_BumperFX;  ///< Optional.
    std::vector<engine::Ref<Tarnwell::DOTweeners::DOTweener>> m_Animations;
    bool m_IsLandingBumper = false;  ///< Ignores a runner on foot, and only passes on one that lands on it.

private:
    void CharacterDetection(CharacterModel& model) override;
};

}  // namespace sablewing::QXJ
