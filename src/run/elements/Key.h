#pragma once

#include <string_view>

#include "run/elements/Collectible.h"

namespace sablewing::QXJ {

/// A key to the chest room.
class Key final : public Collectible {
public:
    static constexpr std::string_view ANALYTICS_KEY_RECOVERED_NAME = "key_recovered";

    static void Describe(engine::TypeInfo<Key>& type);

    /// With the key's place in the world.
    static inline engine::Event<const engine::Vec3&> OnRecoverKey;

    engine::Ref<engine::SceneObject> m_CollectEffect;  ///< A template that removes itself when it has played.

private:
    void OnTriggerWithCharacter(CharacterModel& model, CharacterNeckController& neck) override;
};

}  // namespace sablewing::QXJ
