#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "run/flow/GameplayColors.h"

namespace engine {
class Mesh;
class SceneObject;
class Sprite;
}  // namespace engine

namespace sablewing::QXJ {

class CharacterSkinPart;

/// Something that the shop offers. Its place in the library's list is its id everywhere.
class SkinAsset : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<SkinAsset>& type);

    std::shared_ptr<engine::Sprite> m_ShopSprite;
    bool m_ComingSoon = false;  ///< A placeholder that cannot be chosen.
};

class RingSkinAsset final : public SkinAsset {
public:
    static void Describe(engine::TypeInfo<RingSkinAsset>& type);

    /// The mesh for a ring in a neck: `m_Mesh` while the rings stand apart on the screen, and only the band of it that
    /// shows between its neighbours once they are a few pixels apart.
    const std::shared_ptr<engine::Mesh>& NeckMesh() const;

    std::shared_ptr<engine::Mesh> m_Mesh;       ///< For the necks and the track alike.
    std::shared_ptr<engine::Mesh> m_MeshBreak;  ///< One piece of a broken ring.
    int m_NeckSides = 10;                       ///< Of that band; a multiple of the ring's teeth or points.
    bool m_NeckUpright = false;                 ///< The ring's sides stand upright, as teeth do: the band is flat.

private:
    mutable std::shared_ptr<engine::Mesh> m_NeckMesh;
};

/// What the runner wears. Each part is a template, and may be left out.
class CharacterSkinAsset final : public SkinAsset {
public:
    static void Describe(engine::TypeInfo<CharacterSkinAsset>& type);

    GameplayColors m_GameplayColor = GameplayColors::Green;  ///< The colour in which the shop shows it.
    engine::Ref<CharacterSkinPart> m_Helmet;
    engine::Ref<CharacterSkinPart> m_Glasses;
    engine::Ref<CharacterSkinPart> m_Gloves_R;
    engine::Ref<CharacterSkinPart> m_Gloves_L;
    engine::Ref<CharacterSkinPart> m_Shoes_R;
    engine::Ref<CharacterSkinPart> m_Shoes_L;
    engine::Ref<CharacterSkinPart> m_Bag;
};

class PetSkinAsset final : public SkinAsset {
public:
    static void Describe(engine::TypeInfo<PetSkinAsset>& type);

    engine::Ref<engine::SceneObject> BodyTemplate() const { return m_BodyTemplate; }
    engine::Ref<engine::SceneObject> ShopTemplate() const { return m_ShopTemplate; }

    engine::Ref<engine::SceneObject> m_BodyTemplate;  ///< The pet in the run.
    engine::Ref<engine::SceneObject> m_ShopTemplate;  ///< Carries a `PetSkinMaterials`.
};

/// A bare pet body, without a place in the shop.
class PetData final : public engine::Asset {
public:
    static void Describe(engine::TypeInfo<PetData>& type);

    engine::Ref<engine::SceneObject> BodyTemplate() const { return m_BodyTemplate; }

    engine::Ref<engine::SceneObject> m_BodyTemplate;
};

}  // namespace sablewing::QXJ
