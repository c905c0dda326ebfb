#pragma once

#include "run/skins/CharacterSkin.h"

namespace sablewing::QXJ {

/// Dresses the runner in the equipped skins, and keeps them in its colour.
class InGameCharacterSkin final : public CharacterSkin {
public:
    void InitializeCharacterSkin(const CharacterSkinAsset& skin) override;

private:
    void HandleCreate() override;
    std::span<const engine::Ref<RingNeck>> GetRingNecks() const override;
    void CharacterModel_OnChangeMaterial(const std::shared_ptr<engine::Material>& material);
};

}  // namespace sablewing::QXJ
