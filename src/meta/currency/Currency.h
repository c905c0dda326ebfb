#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Tarnwell::Widgets {
class CountingText;
class SpriteBurstSpawner;
}  // namespace Tarnwell::Widgets

namespace sablewing::QXJ {

/// An amount behind the inline coin, for a label.
std::string CoinsText(int amount);

/// A counter to which earnings fly as sprites; each is credited as it lands. It belongs on an object that is always
/// active, so that a change of screen stops no flight.
class Currency : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Currency>& type);

    void CountTo(double value);
    void BumpAnimation();

    engine::Event<> OnAllSpritesReachedDestination;

protected:
    void Start() override;
    virtual void SpriteBurstSpawner_OnSpriteReachedDestination(double /*share*/) {}

    /// From a point of the screen; by default from `m_SpawnPosition`.
    void Spawn(int spriteCount, double value, std::optional<engine::Vec3> position);

    engine::Ref<Tarnwell::Widgets::CountingText> m_CountingMoney;

private:
    void HandleQuit() override;

    engine::Ref<Tarnwell::Widgets::SpriteBurstSpawner> m_SpriteBurstSpawner;
    engine::Ref<engine::SceneObject> m_SpawnPosition;
};

}  // namespace sablewing::QXJ
