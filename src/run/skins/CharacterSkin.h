#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "run/skins/SkinAssets.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace sablewing::QXJ {

class RingNeck;

/// One thing that the runner wears, which knows where it takes the gameplay colour.
class CharacterSkinPart final : public engine::Component {
public:
    /// A colour slot.
    struct MaterialChanger {
        static void Describe(engine::TypeInfo<MaterialChanger>& type);

        engine::Ref<engine::Renderer> m_Renderer;
        int m_MaterialID = 0;
    };

    static void Describe(engine::TypeInfo<CharacterSkinPart>& type);

    /// The colour slots only.
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    /// Every slot of every renderer.
    void SetAllMaterial(const std::shared_ptr<engine::Material>& material);

    std::vector<MaterialChanger> m_MaterialChanger;
    std::vector<engine::Ref<engine::Renderer>> m_AllSkinPart;
};

/// Dresses a figure in a body skin and a ring skin.
class CharacterSkin : public engine::Component {
public:
    static void Describe(engine::TypeInfo<CharacterSkin>& type);

    void Initialize(const CharacterSkinAsset& characterSkin, const RingSkinAsset& ringSkin);
    virtual void InitializeCharacterSkin(const CharacterSkinAsset& skin);
    virtual void InitializeRingSkin(const RingSkinAsset& skin);
    void ClearObjects();

    engine::Ref<engine::SceneObject> m_HelmetRoot;
    engine::Ref<engine::SceneObject> m_GlassesRoot;
    engine::Ref<engine::SceneObject> m_GlovesRoot_R;
    engine::Ref<engine::SceneObject> m_GlovesRoot_L;
    engine::Ref<engine::SceneObject> m_ShoesRoot_R;
    engine::Ref<engine::SceneObject> m_ShoesRoot_L;
    engine::Ref<engine::SceneObject> m_BagRoot;

protected:
    using Parts = std::span<const engine::Ref<CharacterSkinPart>>;

    void HandleCreate() override;
    virtual std::span<const engine::Ref<RingNeck>> GetRingNecks() const { return {}; }

    /// Puts on the equipped skins.
    void GameManager_OnSkinUpdated();
    void SetInstantiatedSkinPartsMaterials(const std::shared_ptr<engine::Material>& material);
    static void SetRingNeckSkin(std::span<const engine::Ref<RingNeck>> rings, const RingSkinAsset& skin);
    static void SetSkinPartsMaterials(Parts parts, const std::shared_ptr<engine::Material>& material);

    std::vector<engine::Ref<CharacterSkinPart>> m_InstantiatedSkinParts;

private:
    void AddObject(engine::Ref<CharacterSkinPart> part, engine::Ref<engine::SceneObject> root);
};

}  // namespace sablewing::QXJ
