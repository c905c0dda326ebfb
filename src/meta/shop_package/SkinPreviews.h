#pragma once

#include "core/collections/SerializableDictionaryV2.h"
#include "meta/shop_package/ShopTabs.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace Tarnwell::Shop {

/// The 3D view of one tab.
class BaseSkinPreview : public engine::Component {
public:
    static void Describe(engine::TypeInfo<BaseSkinPreview>& type);

    /// Shows the equipped skin, if it is of this preview's method.
    virtual void Show();
    /// The skin of that id, if it is of this preview's method.
    virtual engine::Ref<BaseSkin> NeedUpdateVisual(int skinId) const;
    virtual void UpdateVisual(const BaseSkin& skin) = 0;
    /// Turns what is shown into a silhouette.
    virtual void HideVisual() = 0;

    Shop::SkinUnlockMethod SkinUnlockMethod() const { return m_SkinUnlockMethod; }

protected:
    Shop::SkinUnlockMethod m_SkinUnlockMethod = Shop::SkinUnlockMethod::ByDefault;
    engine::Ref<engine::Camera> m_Camera;
    std::shared_ptr<engine::Material> m_HiddenPreviewMaterial;
    engine::Ref<engine::SceneObject> m_PlaceToSpawnSkinPreview;
};

/// Shows a copy of the skin's preview object. It also follows every equip, whatever the method.
class DefaultSkinPreview final : public BaseSkinPreview {
public:
    /// Also switches the camera on, which may rest until the shop is first opened.
    void Show() override;
    void UpdateVisual(const BaseSkin& skin) override;
    void HideVisual() override;

private:
    void Start() override;
};

/// Knows the first preview of each unlock method among its children.
class SkinPreviewManager final : public Tarnwell::Core::Singletons::SceneSingleton<SkinPreviewManager> {
public:
    /// Empty when there is none.
    engine::Ref<BaseSkinPreview> GetPreview(SkinUnlockMethod method) const;

private:
    void HandleCreate() override;

    SerializableDictionaries::V2::SerializableDictionary<SkinUnlockMethod, engine::Ref<BaseSkinPreview>>
        m_SkinUnlockMethodBaseSkinPreviews;
};

}  // namespace Tarnwell::Shop
