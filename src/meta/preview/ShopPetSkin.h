#pragma once

#include <memory>

#include "run/skins/PetSkin.h"

namespace engine {
class Material;
}

namespace sablewing::QXJ {

/// The pet that the shop shows.
class ShopPetSkin final : public PetSkin {
public:
    void InitializePetSkin(const PetSkinAsset& skin) override;
    /// As a silhouette.
    void InitializePetSkinWithDarkMaterial(const PetSkinAsset& skin);
    void SetAllMaterials(const std::shared_ptr<engine::Material>& material);
    void Hide() { ClearObjects(); }

private:
    engine::Ref<PetSkinMaterials> m_PetSkinMaterials;
};

}  // namespace sablewing::QXJ
