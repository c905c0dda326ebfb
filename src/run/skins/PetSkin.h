#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "run/skins/SkinAssets.h"

namespace engine {
class Renderer;
}

namespace sablewing::QXJ {

/// Holds one pet at a time.
class PetSkin : public engine::Component {
public:
    static void Describe(engine::TypeInfo<PetSkin>& type) { type.Field("m_PetContainer", &PetSkin::m_PetContainer); }

    void Initialize(const PetSkinAsset& skin) { InitializePetSkin(skin); }
    virtual void InitializePetSkin(const PetSkinAsset&) { ClearObjects(); }
    /// At once, so that the next pet can take over its rings.
    void ClearObjects();

    engine::Ref<engine::SceneObject> m_PetContainer;

protected:
    void HandleCreate() override;
    /// Empty for a missing template.
    engine::Ref<engine::SceneObject> AddObject(engine::Ref<engine::SceneObject> pet);

    engine::Ref<engine::SceneObject> m_PetObject;

private:
    void GameManager_OnSkinUpdated();
};

/// The pet of the run.
class InGamePetSkin final : public PetSkin {
public:
    void InitializePetSkin(const PetSkinAsset& skin) override;
    /// Adds the pet once this frame is drawn.
    engine::Routine CO_Test(std::shared_ptr<const PetSkinAsset> skin);
    engine::Ref<engine::SceneObject> PetObject() const { return m_PetObject; }
};

/// What the shop paints over to show a pet as a silhouette.
class PetSkinMaterials final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<PetSkinMaterials>& type);

    const std::vector<engine::Ref<engine::Renderer>>& SkinnedMeshRenderers() const { return m_SkinnedMeshRenderers; }

    std::vector<engine::Ref<engine::Renderer>> m_SkinnedMeshRenderers;
};

}  // namespace sablewing::QXJ
