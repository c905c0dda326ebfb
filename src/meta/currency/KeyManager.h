#pragma once

#include <string_view>

#include "meta/currency/Currency.h"

namespace engine {
class Label;
}

namespace sablewing::QXJ {

/// The key counter. A key taken in the run flies to it, and counts when it lands.
class KeyManager final : public Currency {
public:
    static constexpr std::string_view INDICATOR_KEY_COUNT_SEPARATOR = "/";

    static void Describe(engine::TypeInfo<KeyManager>& type);

    /// `worldPosition` is a point of the level.
    void InstantiateCurrency(int amount, std::optional<engine::Vec3> worldPosition = {});

private:
    void Start() override;
    void SpriteBurstSpawner_OnSpriteReachedDestination(double share) override;
    void ChangeText();

    engine::Ref<engine::Label> m_KeyCountText;
};

}  // namespace sablewing::QXJ
