/*
 * Shows skins as 3D objects and finds the preview that belongs to an unlock method. Show starts
 * from the equipped skin's id and draws it only if its method matches the preview's own; a change
 * of skin goes straight to UpdateVisual, without that test. UpdateVisual replaces the spawned
 * object and, for a locked skin, covers it with the hidden material. The manager fills its table
 * on creation, and GetPreview only reads it.
 */
#include "meta/shop_package/SkinPreviews.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "meta/templates/BaseData.h"

namespace Tarnwell::Shop {

void BaseSkinPreview::Describe(engine::TypeInfo<BaseSkinPreview>& type) {
    type.Field("m_SkinUnlockMethod", &BaseSkinPreview::m_SkinUnlockMethod);
    type.Field("m_Camera", &BaseSkinPreview::m_Camera);
    type.Field("m_HiddenPreviewMaterial", &BaseSkinPreview::m_HiddenPreviewMaterial);
    type.Field("m_PlaceToSpawnSkinPreview", &BaseSkinPreview::m_PlaceToSpawnSkinPreview);
}

void BaseSkinPreview::Show() {
    if (const auto skin = NeedUpdateVisual(Templates::Core::BaseData::Instance().CurrentSkinId)) UpdateVisual(*skin);
}

engine::Ref<BaseSkin> BaseSkinPreview::NeedUpdateVisual(int skinId) const {
    const engine::Ref<BaseSkin> skin = SkinManager::Instance()->GetSkin(skinId);
    // A missing skin and one of another method both give null, which Show takes as nothing to do,
    // so whatever was spawned before stays in place.
    return skin && skin->UnlockMethod() == m_SkinUnlockMethod ? skin : nullptr;
}

void DefaultSkinPreview::Start() {
    SkinManager::Instance()->OnSkinChanged.Subscribe(
        this, [this](int id) { UpdateVisual(*SkinManager::Instance()->GetSkin(id)); });
}

void DefaultSkinPreview::Show() {
    if (m_Camera) m_Camera->SetEnabled(true);
    BaseSkinPreview::Show();
}

void DefaultSkinPreview::UpdateVisual(const BaseSkin& skin) {
    engine::SceneObject& place = *m_PlaceToSpawnSkinPreview;
    // Each call spawns a fresh copy, so without this step the former skin would remain together
    // with the new one.
    for (engine::SceneObject* child : place.Children()) engine::Destroy(child);
    engine::Instantiate(*skin.PreviewObject(), {place, place.Position(), place.Rotation()});
    // Must follow the spawn, because HideVisual works on the renderers it finds under the place.
    if (!skin.IsUnlocked()) HideVisual();
}

void DefaultSkinPreview::HideVisual() {
    for (const auto& renderer : m_PlaceToSpawnSkinPreview->GetComponentsInChildren<engine::Renderer>()) {
        // A renderer that names no material still has one slot.
        const std::size_t slots = std::max<std::size_t>(renderer->SharedMaterials().size(), 1);
        // Every slot gets the same material: a renderer with three slots receives it three times,
        // so no part keeps its own look.
        renderer->SetSharedMaterials(engine::Renderer::Materials(slots, m_HiddenPreviewMaterial));
    }
}

void SkinPreviewManager::HandleCreate() {
    auto& previews = m_SkinUnlockMethodBaseSkinPreviews;
    for (const auto& preview : Object().GetComponentsInChildren<BaseSkinPreview>()) {
        // Of two previews with the same method, the one found later is skipped and GetPreview
        // cannot return it.
        if (!previews.ContainsKey(preview->SkinUnlockMethod())) previews.Add(preview->SkinUnlockMethod(), preview);
    }
}

engine::Ref<BaseSkinPreview> SkinPreviewManager::GetPreview(SkinUnlockMethod method) const {
    const auto* preview = m_SkinUnlockMethodBaseSkinPreviews.TryGetValue(method);
    return preview ? *preview : nullptr;
}

}  // namespace Tarnwell::Shop
