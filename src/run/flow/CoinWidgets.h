#pragma once

#include "core/base/Singletons.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace Tarnwell::Widgets {
class SpriteBurstSpawner;
}

namespace Brackenmill::UI::Widgets {

/// Bursts icons out of a point and flies them to a counter.
class UIObjectInstantiator : public Tarnwell::Core::Singletons::SceneSingleton<UIObjectInstantiator> {
public:
    static void Describe(engine::TypeInfo<UIObjectInstantiator>& type);

    /// From `parentObject`, which may be in the world or on a canvas; without one, from `m_Instanciator`.
    virtual void InstantiateObject(int objectNumber, engine::Ref<engine::SceneObject> parentObject = {}) = 0;

    engine::Ref<engine::SceneObject> m_UIHolder;  ///< Where the icons fly; they are its siblings.
    engine::Ref<engine::SceneObject> m_Instanciator;
    engine::Ref<engine::SceneObject> m_ObjectInstantiator;  ///< Moved to `m_Instanciator` for each burst.
    engine::Ref<engine::SceneObject> m_ObjectTemplate;
};

class CoinInstantiator final : public UIObjectInstantiator {
public:
    static void Describe(engine::TypeInfo<CoinInstantiator>& type);

    void InstantiateObject(int objectNumber, engine::Ref<engine::SceneObject> parentObject = {}) override;

    int m_ExplosionRadius = 100;
    bool m_DisplayEveryObject = false;  ///< Otherwise one icon stands for ten coins.
    int m_MaxObjectDisplayed = 100;

private:
    void ObjectAnimation(engine::SceneObject& coin, int index) const;
    static int GetRandomRadius();
    int ClampRadius() const;
};

/// Makes the label on its object count up to the balance coin by coin. It drops to a lower one at once.
class CoinText final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<CoinText>& type);

    engine::Ref<engine::Image> m_CoinImage;      ///< Bumped by each coin that arrives.
    float m_WaitingTimeBeforeUpdateCoin = 0.1f;  ///< Seconds.
    float m_UpdateCoinDelay = 0.01f;             ///< Seconds for each coin.
    engine::Ref<Tarnwell::Widgets::SpriteBurstSpawner> m_SpriteBurstSpawner;

private:
    void Start() override;
    void LoadCoins();
    void UpdateValue();
    void UpdateValueAfter(float delay);
    void UIAnimation();

    engine::Ref<engine::Label> m_Text;
    engine::Vec3 m_Scale;
};

}  // namespace Brackenmill::UI::Widgets
