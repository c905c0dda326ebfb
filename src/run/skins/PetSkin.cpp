/*
 * Swaps the one pet held under a container when the pet skin changes. The base class only clears;
 * InGamePetSkin also copies the new body in and keeps it in m_PetObject, which ClearObjects
 * destroys at the next change.
 */
#include "run/skins/PetSkin.h"

#include "engine/render/Renderer.h"
#include "run/flow/GameManager.h"
#include "run/flow/Library.h"
#include "run/skins/InstantiateOn.h"

namespace sablewing::QXJ {

void PetSkin::HandleCreate() {
    GameManager::OnPetSkinUpdated.Subscribe(this, &PetSkin::GameManager_OnSkinUpdated);
}

void PetSkin::GameManager_OnSkinUpdated() {
    InitializePetSkin(Library::Instance()->GetLoadedPetSkin());
}

engine::Ref<engine::SceneObject> PetSkin::AddObject(engine::Ref<engine::SceneObject> pet) {
    if (!pet) return nullptr;
    m_PetObject = InstantiateOn(*m_PetContainer, *pet);
    return m_PetObject;
}

void PetSkin::ClearObjects() {
    engine::DestroyNow(m_PetObject);
}

void InGamePetSkin::InitializePetSkin(const PetSkinAsset& skin) {
    // Must precede AddObject, which overwrites m_PetObject and would lose hold of the old pet.
    ClearObjects();
    AddObject(skin.BodyTemplate());
}

// The shared pointer is taken by value so that the asset outlives the wait. Nothing is cleared
// here before the pet is added.
engine::Routine InGamePetSkin::CO_Test(std::shared_ptr<const PetSkinAsset> skin) {
    co_await engine::EndOfFrame();
    AddObject(skin->BodyTemplate());
}

void PetSkinMaterials::Describe(engine::TypeInfo<PetSkinMaterials>& type) {
    type.Field("m_SkinnedMeshRenderers", &PetSkinMaterials::m_SkinnedMeshRenderers);
}

}  // namespace sablewing::QXJ
