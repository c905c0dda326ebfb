#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
namespace Tarnwell::DOTweeners {
class DOTweener;
}

namespace sablewing::QXJ {

class CharacterInDanger;
class PhysicTrigger;
class SizeComparer;
class SizeObjectiveAsset;
class SizeObjectiveUI;

/// One place in the row of monuments. It is turned to face the end camera: its own +z is the world's +x, and its own -x
/// runs along the track.
class Objective : public engine::Component {
public:
    static constexpr std::string_view SHADER_PARAMETER_FADE = "_Fade";

    static void Describe(engine::TypeInfo<Objective>& type);

    /// Shapes the template's parts after the asset. Works on an inactive object.
    virtual void Initialize(SizeComparer& sizeComparer, int index, std::shared_ptr<QXJ::SizeObjectiveAsset> asset,
                            bool isLock);

    const QXJ::SizeObjectiveAsset& SizeObjectiveAsset() const { return *m_SizeObjectiveAsset; }
    engine::SceneObject& MeshRoot() const { return *m_MeshRoot; }

    float m_MinColliderSize = 10;
    engine::Ref<engine::SceneObject> m_MeshRoot;
    engine::Ref<engine::SceneObject> m_MeshFilter;  ///< Under the mesh root; scaled to the monument's height.
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
    engine::Ref<engine::ParticleSystem> m_UnlockFX;
    engine::Ref<PhysicTrigger> m_PlayerTrigger;
    engine::Ref<engine::BoxCollider> m_TriggerCollider;
    engine::Ref<engine::SceneObject> m_Base;  ///< The pedestal, one unit wide and deep.
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_UnlockAnimation;
    engine::Ref<engine::SceneObject> m_SizeObjectiveUI;  ///< The height label follows it.

protected:
    /// The runner has come by. Once only.
    virtual void PlayerTrigger_TriggerEnter();
    void SetFade(float fade);

    engine::Ref<SizeComparer> m_SizeComparer;
    engine::Ref<SizeObjectiveUI> m_ObjectiveUI;
    int m_Index = 0;

private:
    void ShapeParts();
    void PlaceLabel();

    std::shared_ptr<QXJ::SizeObjectiveAsset> m_SizeObjectiveAsset;
    bool m_IsTriggered = false;
    engine::Vec3 m_TargetHeightScale;  ///< Of the mesh, which is modelled 1 high.
};

/// A monument. It stands pale until the runner first outgrows it, and is then unlocked for good.
class SizeObjective final : public Objective {
public:
    static void Describe(engine::TypeInfo<SizeObjective>& type);

    void Initialize(SizeComparer& sizeComparer, int index, std::shared_ptr<QXJ::SizeObjectiveAsset> asset,
                    bool isLock) override;

    float m_UnlockObjectiveDuration = 1;  ///< Seconds.
    engine::Curve m_UnlockObjectiveCurve = engine::Curve::Linear();
    engine::Ref<engine::SceneObject> m_TargetBubble;  ///< The cry for help follows it.
    engine::Ref<CharacterInDanger> m_Figure;  ///< Under that anchor, inactive; flown out when the monument is unlocked.
    float m_FigureSize = 0.11f;               ///< As a share of the monument's height.

private:
    void PlayerTrigger_TriggerEnter() override;
    void PlaceFigure();

    bool m_IsLock = true;
};

/// A bonus level's prize, which bursts into coins and lets its balloon go.
class BonusObjective final : public Objective {
public:
    static void Describe(engine::TypeInfo<BonusObjective>& type);

    void Initialize(SizeComparer& sizeComparer, int index, std::shared_ptr<QXJ::SizeObjectiveAsset> asset,
                    bool isLock) override;
    /// Bursts, pays and disappears after that many seconds.
    void DisableObjective(float duration) { StartRoutine(CO_DisableObjective(duration)); }

    engine::Ref<engine::SceneObject> m_Balloon;
    engine::Ref<Tarnwell::DOTweeners::DOTweener> m_BalloonFly;
    engine::Ref<engine::SceneObject> m_UnlockFxTransform;  ///< Where the burst plays.
    std::vector<engine::Color> m_BalloonColors;            ///< Taken in turn along the row.

private:
    void PlayerTrigger_TriggerEnter() override;
    engine::Routine CO_DisableObjective(float duration);
    void UnlockFx();
    void GetCurrency() const;
};

/// Tells the analytics that the runner came as far as the monument or prize of this index.
void ReportObjectiveReached(std::string_view kind, int index);

}  // namespace sablewing::QXJ
