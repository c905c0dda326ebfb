#pragma once

#include "core/base/Singletons.h"
#include "engine/math/Curve.h"
#include "run/flow/SkinType.h"

namespace engine {
class Camera;
}

namespace sablewing::QXJ {

class ShopCharacterSkin;
class ShopPetSkin;

/// The shop's little stage: the two previews, and a camera with one framing for each kind of skin.
class SkinRecorderManager final : public Tarnwell::Core::Singletons::SceneSingleton<SkinRecorderManager> {
public:
    struct CameraTransition {
        static void Describe(engine::TypeInfo<CameraTransition>& type);

        float Duration = 1;  ///< Seconds.
        engine::Curve Curve = engine::Curve::Linear();
        engine::Ref<engine::SceneObject> Transform;  ///< The pose that the camera takes.
        float OrthographicSize = 2.5f;
    };

    static void Describe(engine::TypeInfo<SkinRecorderManager>& type);

    QXJ::ShopCharacterSkin& ShopCharacterSkin() const { return *m_ShopCharacterSkin; }
    QXJ::ShopPetSkin& ShopPetSkin() const { return *m_ShopPetSkin; }

    void StartTransition(SkinType skinType, bool instant);
    void StartTransition(const CameraTransition& transition, bool instant);
    /// Leaves the camera where it is.
    void StopTransition();

    engine::Ref<QXJ::ShopCharacterSkin> m_ShopCharacterSkin;
    engine::Ref<QXJ::ShopPetSkin> m_ShopPetSkin;
    engine::Ref<engine::Camera> m_Camera;
    CameraTransition m_BodyTransition;
    CameraTransition m_NeckTransition;
    CameraTransition m_PetTransition;

private:
    void HandleCreate() override;
};

}  // namespace sablewing::QXJ
