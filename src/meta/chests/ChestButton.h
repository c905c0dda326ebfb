#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

/// One chest. It closes again at each visit of the room.
class ChestButton final : public engine::Component {
public:
    static inline engine::Event<ChestButton&> OnChestOpened;

    static void Describe(engine::TypeInfo<ChestButton>& type);

    /// Spends a key. Does nothing without one, or when the chest is open.
    void OpenChest();

    // Show what was inside.
    void Unlock(int currencyValue, bool isBestReward);
    void Unlock(std::shared_ptr<engine::Sprite> bestRewardSprite);

private:
    void HandleCreate() override;
    void SetOpen(bool open);
    void ShowBestReward(bool show);

    engine::Ref<engine::SceneObject> m_Unlocked;
    engine::Ref<engine::SceneObject> m_Locked;
    engine::Ref<engine::SceneObject> m_CurrencyRewardContainer;
    engine::Ref<engine::SceneObject> m_SkinRewardContainer;
    std::vector<engine::Ref<engine::SceneObject>> m_BestRewardContainers;
    engine::Ref<engine::ParticleSystem> m_BestRewardFX;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_BestRewardUnlockAnimation;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_CurrencyUnlockAnimation;
    engine::Ref<engine::Label> m_CurrencyRewardText;
    engine::Ref<engine::Image> m_BestRewardImage;
};

}  // namespace sablewing::QXJ
