#pragma once

#include "run/snippets/RunnerBehaviour.h"

namespace engine {
class ParticleSystem;
}

namespace Brackenmill::RunnerTemplate {

/// A coin that a runner collects by touching its trigger.
class BaseCoin : public engine::Component {
public:
    static void Describe(engine::TypeInfo<BaseCoin>& type);

protected:
    virtual bool IsRunner(const engine::SceneObject& toucher) const = 0;

private:
    void HandleTriggerEnter(engine::Collider& other) override;
    void Update() override;

    engine::Ref<engine::SceneObject> m_Mesh;
    engine::Ref<engine::ParticleSystem> m_DestroyParticle;
    int m_CoinValue = 1;
    float m_CollectedRotationSpeed = 1;  ///< Degrees a second.

    bool m_Collected = false;
};

/// A coin for one kind of runner only.
template <std::derived_from<BaseRunner> Runner>
class CoinFor : public BaseCoin {
    bool IsRunner(const engine::SceneObject& toucher) const final {
        return bool(toucher.GetComponentInParent<Runner>());
    }
};

/// In content: `RunnerTemplate.CoinBehaviour`.
class CoinBehaviour final : public CoinFor<RunnerBehaviour> {};

/// In content: `RunnerTemplate.FinishLineBehaviour`.
class FinishLineBehaviour final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FinishLineBehaviour>& type);

private:
    void HandleTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::SceneObject> FX_Confettis;  ///< Inactive until the finish.
    bool m_IsCrossed = false;
};

}  // namespace Brackenmill::RunnerTemplate

namespace sablewing::QXJ {

class CoinBehaviour final : public Brackenmill::RunnerTemplate::CoinFor<RunnerBehaviour> {};

}  // namespace sablewing::QXJ
