#pragma once

#include "run/skins/CharacterSkin.h"

namespace sablewing::QXJ {

/// The runner that the shop shows: in a skin's own colour, or as a silhouette while the skin is locked.
class ShopCharacterSkin final : public CharacterSkin {
public:
    /// Each time the preview takes a ring skin that is not a silhouette. The rings on the track follow it.
    static inline engine::Event<const RingSkinAsset&> OnRingSkinChange;

    static void Describe(engine::TypeInfo<ShopCharacterSkin>& type);

    void InitializeCharacterSkin(const CharacterSkinAsset& skin) override;
    void InitializeRingSkin(const RingSkinAsset& skin) override;
    void InitializeCharacterSkinWithDarkMaterial(const CharacterSkinAsset& skin);
    void InitializeRingSkinWithDarkMaterial(const RingSkinAsset& skin);

    /// The body, and the colour slots of what it wears.
    void InitializeMaterial(const std::shared_ptr<engine::Material>& material);
    void SetBodyMaterial(const std::shared_ptr<engine::Material>& material);
    /// Every slot of what it wears.
    void SetAnotherSkinPartMaterial(const std::shared_ptr<engine::Material>& material);
    /// The rings' colour slots.
    void SetRingMaterials(const std::shared_ptr<engine::Material>& material);
    void SetAllRingMaterials(const std::shared_ptr<engine::Material>& material);
    static void SetSkinMaterial(std::span<const engine::Ref<engine::Renderer>> renderers,
                                const std::shared_ptr<engine::Material>& material);
    static void SetSkinPartAllMaterials(Parts parts, const std::shared_ptr<engine::Material>& material);

    std::shared_ptr<CharacterSkinAsset> m_CharacterSkin;  ///< Worn until the shop first opens,
    std::shared_ptr<RingSkinAsset> m_RingSkin;            ///< with these rings.
    std::vector<engine::Ref<engine::Renderer>> m_CharacterRenderers;
    std::vector<engine::Ref<CharacterSkinPart>> m_RingNeckSkinParts;
    std::vector<engine::Ref<RingNeck>> m_RingNecks;

private:
    void Start() override;
    std::span<const engine::Ref<RingNeck>> GetRingNecks() const override { return m_RingNecks; }

    /// Back to the library's general material, ready for the colour slots to be painted.
    void ResetAnotherSkinPartMaterial();
    void ResetAllRingMaterials();
};

}  // namespace sablewing::QXJ
