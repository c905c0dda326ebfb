#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "run/flow/GameplayColors.h"

namespace engine {
class Animator;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace sablewing::QXJ {

/// The runner's animations, body colour and colour-change effects.
class CharacterView final : public engine::Component {
public:
    static constexpr std::string_view ANIMATOR_SPEED_ID = "Speed";
    static constexpr std::string_view ANIMATOR_JUMP_ID = "Jump";
    static constexpr std::string_view ANIMATOR_FLY_ID = "Fly";
    static constexpr std::string_view ANIMATOR_WIN_ID = "Win";
    static constexpr std::string_view ANIMATOR_FALL_ID = "Fall";
    static constexpr std::string_view ANIMATOR_LOSE_ID = "Lose";

    static void Describe(engine::TypeInfo<CharacterView>& type);

    void Initialization() { SetSpeedAnimation(0); }
    void SetSpeedAnimation(float speed);
    void SetJumpAnimation(bool jump);
    void SetFlyingAnimation(bool fly);
    void SetWinAnimation();
    void SetFallAnimation();
    void SetLoseAnimation();

    /// An `initialization` plays no effect.
    void SetMaterial(GameplayColors color, const std::shared_ptr<engine::Material>& material, bool initialization);
    /// A burst in the runner's present colour.
    void PlayOnChangeMaterialFx();

    engine::Ref<engine::Animator> m_Animator;
    std::vector<engine::Ref<engine::Renderer>> m_Renderers;
    engine::Ref<engine::ParticleSystem> m_OrangeFXChangeColor;  ///< For red.
    engine::Ref<engine::ParticleSystem> m_GreenFXChangeColor;
    engine::Ref<engine::ParticleSystem> m_BlueFXChangeColor;  ///< For yellow.
    engine::Ref<engine::ParticleSystem> m_MainOnChangeColorFx;
    engine::Ref<engine::ParticleSystem> m_SubOnChangeColorFx;  ///< A child of the main effect, which plays it.

private:
    void HandleCreate() override;
};

}  // namespace sablewing::QXJ
