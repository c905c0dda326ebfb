#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Tarnwell::Widgets {
class FlashEffect;
class FloatingTextSpawner;
}  // namespace Tarnwell::Widgets

namespace sablewing::QXJ {

struct RingNeckChange;

/// Shows the ring count of the run, and floats each gain. It follows the runner that exists when it is enabled.
class RingCount final : public engine::Component {
public:
    static constexpr std::string_view TEXT_SPAWNER_PREFIX = "+";

    static void Describe(engine::TypeInfo<RingCount>& type);

    void SetRingCountText(int count);
    void SpawnCollectRingText(int ringCountAdded);

    engine::Ref<engine::Label> m_RingCountText;  ///< On a child, which is hidden at the finish.
    engine::Ref<Tarnwell::Widgets::FloatingTextSpawner> m_CollectRingTextSpawner;        ///< Only ever cleared.
    engine::Ref<Tarnwell::Widgets::FloatingTextSpawner> m_CollectRingTextSpawnerRemote;  ///< Floats the gains.

private:
    void HandleEnable() override;
    void HandleDisable() override;
    void OnRingNeckChanged(const RingNeckChange& change);
    void OnFinishLineRingsAdded();
};

/// Flashes the screen when rings are lost, and floats the number that a wrong colour cost.
class RingCountNegativeFeedback final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<RingCountNegativeFeedback>& type);

    engine::Ref<Tarnwell::Widgets::FloatingTextSpawner> m_CollectRingTextSpawner;
    engine::Ref<Tarnwell::Widgets::FlashEffect> m_FlashEffect;

private:
    void HandleEnable() override;
    void HandleDisable() override;
    void OnRingNeckChanged(const RingNeckChange& change);

    int m_LastRingCount = 0;
};

}  // namespace sablewing::QXJ
