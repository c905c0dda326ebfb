/*
 * Fits a template copy to one entry of the monument row and answers the runner's passing once.
 * Initialize shapes the parts from the asset, then places the label, then listens to the trigger,
 * and each step relies on the one before. The trigger reaches PlayerTrigger_TriggerEnter, whose
 * base version moves the camera on, plays the unlock animation and tells the SizeComparer which
 * index was passed. The derived versions call that first and then unlock a monument or pay out a
 * prize. Both use the index and the comparer that Initialize stored, so nothing here works before
 * it has run.
 */
#include "run/finish/Objective.h"

#include "engine/host/System.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "meta/currency/CoinManager.h"
#include "meta/currency/CurrenciesManager.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/tweening/DOTweener.h"
#include "run/elements/PhysicTrigger.h"
#include "run/finish/SizeComparer.h"
#include "run/finish/SizeObjectiveAsset.h"
#include "run/finish/SizeUI.h"
#include "run/finish/SizeUIManager.h"
#include "run/flow/AudioEvents.h"
#include "run/flow/DataLimits.h"
#include "run/flow/Library.h"
#include "run/flow/VibrationManager.h"
#include "run/level/ClipManager.h"
#include "services/sdk/GameAnalytics.h"

namespace sablewing::QXJ {

using engine::Vec3;
using Tarnwell::Audio::AudioManager;

// The index is padded to four digits, 7 becoming "0007", so that the names sort as text in the
// order of the row.
void ReportObjectiveReached(std::string_view kind, int index) {
    namespace sdk = Tarnwell::sdk;
    engine::Service<sdk::GameAnalytics>().NewProgressionEvent(
        sdk::ProgressionStatus::Complete, {std::string(kind), fmt::format("{:04}", index)}, Data::Current().level);
}

void Objective::Describe(engine::TypeInfo<Objective>& type) {
    type.Field("m_MinColliderSize", &Objective::m_MinColliderSize);
    type.Field("m_MeshRoot", &Objective::m_MeshRoot);
    type.Field("m_MeshFilter", &Objective::m_MeshFilter);
    type.Field("m_MeshRenderer", &Objective::m_MeshRenderer);
    type.Field("m_UnlockFX", &Objective::m_UnlockFX);
    type.Field("m_PlayerTrigger", &Objective::m_PlayerTrigger);
    type.Field("m_TriggerCollider", &Objective::m_TriggerCollider);
    type.Field("m_Base", &Objective::m_Base);
    type.Field("m_UnlockAnimation", &Objective::m_UnlockAnimation);
    type.Field("m_SizeObjectiveUI", &Objective::m_SizeObjectiveUI);
}

// The base has no use for the lock flag, which is why it is unnamed; the derived classes decide
// what a lock means. The asset must be stored before the parts are shaped, because
// SizeObjectiveAsset() dereferences it, so it may not be null.
void Objective::Initialize(SizeComparer& sizeComparer, int index, std::shared_ptr<QXJ::SizeObjectiveAsset> asset,
                           bool) {
    m_SizeComparer = sizeComparer;
    m_Index = index;
    m_SizeObjectiveAsset = std::move(asset);
    m_MeshRenderer->SetSharedMesh(SizeObjectiveAsset().m_Mesh);
    ShapeParts();
    // Comes after ShapeParts, since the label's place is worked out from where the mesh root now
    // stands.
    PlaceLabel();
    m_PlayerTrigger->TriggerEnter.Subscribe(this, [this](engine::Collider&) {
        // The exchange returns the old flag, so only the first entry gets through and later ones
        // do nothing. The call is virtual and lands in the derived class.
        if (!std::exchange(m_IsTriggered, true)) PlayerTrigger_TriggerEnter();
    });
}

void Objective::ShapeParts() {
    const QXJ::SizeObjectiveAsset& asset = SizeObjectiveAsset();
    m_TargetHeightScale = Vec3(asset.VisualHeight());
    // Half the depth, backwards: a depth of 4 gives -2, so a centred shape reaches from -4 to 0 on
    // its own z. Whatever the depth, the front stays level with the object's origin.
    const float setBack = -0.5f * asset.VisualDepth();

    m_MeshRoot->SetLocalPosition({m_MeshFilter->LocalPosition().x, asset.PositionYOffsetByScale(), setBack});
    m_MeshFilter->SetLocalScale(m_TargetHeightScale);
    m_Base->SetLocalScale({asset.VisualWidth(), m_Base->LocalScale().y, asset.VisualDepth()});
    m_Base->SetLocalPosition({engine::Vec2(m_Base->LocalPosition()), setBack});
    engine::SceneObject& effect = m_UnlockFX->Object();
    // The effect's own y scale serves as its factor on all three axes: 0.5 under a monument 20
    // high gives 10. The result overwrites that factor, so a second run on the same object would
    // multiply it again.
    effect.SetLocalScale(m_TargetHeightScale * effect.LocalScale().y);

    // The trigger runs onward from the monument's middle, far enough that a fast runner cannot skip it.
    Vec3 size = m_TriggerCollider->Size();
    Vec3 center = m_TriggerCollider->Center();
    // With a width of 4 and the least size of 10 the box is 10 long and centred on -5, so it
    // covers 0 to -10 on its own x. Height and depth stay as in the template.
    size.x = std::max(asset.VisualWidth(), m_MinColliderSize);
    center.x = -0.5f * size.x;
    m_TriggerCollider->SetSize(size);
    m_TriggerCollider->SetCenter(center);
}

void Objective::PlaceLabel() {
    // The height is set in local space first, and the world position read afterwards already
    // contains it, so changing the world x leaves it alone. An m_IndicatorPosition of 0 puts the
    // label at this object's x and 1 at the mesh root's.
    Vec3 local = m_SizeObjectiveUI->LocalPosition();
    local.y = SizeObjectiveAsset().VisualHeightByScaleAndPositionYOffsetByScale();
    m_SizeObjectiveUI->SetLocalPosition(local);

    Vec3 world = m_SizeObjectiveUI->Position();
    world.x = engine::Lerp(Object().Position().x, m_MeshRoot->Position().x, SizeObjectiveAsset().m_IndicatorPosition);
    m_SizeObjectiveUI->SetPosition(world);
    m_ObjectiveUI = SizeUIManager::Instance()->AddObjectiveUI(*this, *m_SizeObjectiveUI);
}

void Objective::PlayerTrigger_TriggerEnter() {
    // Takes the index of the monument just passed; ChangeCameraHeight itself looks one further, so
    // it must not be advanced here.
    m_SizeComparer->ChangeCameraHeight(m_Index);
    m_UnlockAnimation->Play();
    m_SizeComparer->SetCurrentObjective(m_Index);
}

void Objective::SetFade(float fade) {
    // 1 is the look of an unlocked monument, and the unlocking runs towards it from 0.
    m_MeshRenderer->OwnMaterial()->SetFloat(SHADER_PARAMETER_FADE, fade);
}

void SizeObjective::Describe(engine::TypeInfo<SizeObjective>& type) {
    type.Base<Objective>();
    type.Field("m_UnlockObjectiveDuration", &SizeObjective::m_UnlockObjectiveDuration);
    type.Field("m_UnlockObjectiveCurve", &SizeObjective::m_UnlockObjectiveCurve);
    type.Field("m_TargetBubble", &SizeObjective::m_TargetBubble);
    type.Field("m_Figure", &SizeObjective::m_Figure);
    type.Field("m_FigureSize", &SizeObjective::m_FigureSize);
}

void SizeObjective::Initialize(SizeComparer& sizeComparer, int index, std::shared_ptr<QXJ::SizeObjectiveAsset> asset,
                               bool isLock) {
    // The base goes first, because PlaceFigure needs the asset and the placed mesh root.
    Objective::Initialize(sizeComparer, index, std::move(asset), isLock);

    // Compares with the saved progress instead of the lock: with 3 reached, figures stand from
    // index 4 on.
    if (SizeObjectiveAsset().m_CharacterInDanger && Data::Current().SizeObjectiveReached < index) PlaceFigure();
    m_IsLock = isLock;
    // A locked monument keeps the fade that its material came with until the unlocking sets it.
    if (!isLock) SetFade(1);
}

void SizeObjective::PlaceFigure() {
    const QXJ::SizeObjectiveAsset& asset = SizeObjectiveAsset();
    Vec3 top = MeshRoot().Position();
    // The height is used directly as a world height, so the row is taken to stand on y = 0.
    top.y = asset.VisualHeightByScaleAndPositionYOffsetByScale();
    m_TargetBubble->SetPosition(top + asset.m_CharacterInDangerPositionOffset);
    SizeUIManager::Instance()->SetBubbleCharacterInDanger(*m_TargetBubble);

    engine::SceneObject& figure = m_Figure->Object();
    figure.SetLocalEulerAngles(asset.m_CharacterInDangerRotation);
    // The size follows the monument: at a share of 0.11, one 50 high gets a figure scaled to 5.5.
    figure.SetLocalScale(Vec3(asset.VisualHeight() * m_FigureSize));
    figure.SetActive(true);
}

void SizeObjective::PlayerTrigger_TriggerEnter() {
    Objective::PlayerTrigger_TriggerEnter();
    // The camera and the animation above respond on every run, but the rest belongs to the first
    // unlocking. The exchange clears the lock and leaves if it was already open.
    if (!std::exchange(m_IsLock, false)) return;

    Data::Current().SizeObjectiveReached = LimitOf(&Data::SizeObjectiveReached).Clamp(m_Index);
    ReportObjectiveReached("monument", m_Index);
    // The figure is active only where PlaceFigure has run, so this also tells whether there is a
    // bubble to hide.
    if (m_Figure->Object().ActiveSelf()) {
        m_Figure->LaunchAnimation();
        SizeUIManager::Instance()->HideBubble(*m_TargetBubble);
    }
    m_UnlockFX->Play();
    // The getter returns a constant 0, so the fade starts there whatever the material held before.
    engine::tween::Property(
        *this, [] { return 0.0f; }, [this](float fade) { SetFade(fade); }, 1.0f, m_UnlockObjectiveDuration)
        .Eased(m_UnlockObjectiveCurve);
}

void BonusObjective::Describe(engine::TypeInfo<BonusObjective>& type) {
    type.Base<Objective>();
    type.Field("m_Balloon", &BonusObjective::m_Balloon);
    type.Field("m_BalloonFly", &BonusObjective::m_BalloonFly);
    type.Field("m_UnlockFxTransform", &BonusObjective::m_UnlockFxTransform);
    type.Field("m_BalloonColors", &BonusObjective::m_BalloonColors);
}

void BonusObjective::Initialize(SizeComparer& sizeComparer, int index, std::shared_ptr<QXJ::SizeObjectiveAsset> asset,
                                bool isLock) {
    // The base sets the mesh's scale, which the lift below reads, so it has to come first.
    Objective::Initialize(sizeComparer, index, std::move(asset), isLock);
    // Prizes ignore the lock and show in full from the start.
    SetFade(1);
    // Lifts the mesh by its own height, so a prize scaled to 3 rises by 3.
    m_MeshFilter->Translate(engine::UP * m_MeshFilter->LocalScale().y, engine::Space::World);
    // Without colours the modulo below would divide by zero. With three of them, index 4 takes the
    // one at 1.
    if (m_BalloonColors.empty()) return;
    m_Balloon->GetComponentInChildren<engine::Renderer>()->SetColor(m_BalloonColors[index % m_BalloonColors.size()]);
}

void BonusObjective::PlayerTrigger_TriggerEnter() {
    Objective::PlayerTrigger_TriggerEnter();
    AudioManager::Play(AudioEvents::CristalExplosion);
    VibrationManager::Instance()->Vibration(HapticType::MediumImpact);
    // The balloon and the burst outlast the prize, so both leave it.
    m_Balloon->SetParent(Object().Parent());
    m_BalloonFly->Play();
    // Lets the unlock animation, started by the base, run its length before the prize disappears.
    DisableObjective(m_UnlockAnimation->Duration());
}

// The burst has to leave this object before the last line turns it off, or it would be turned off
// along with it. The label is hidden by its own call.
engine::Routine BonusObjective::CO_DisableObjective(float duration) {
    co_await engine::Seconds(duration);
    UnlockFx();
    GetCurrency();
    m_ObjectiveUI->Object().SetActive(false);
    Object().SetActive(false);
}

void BonusObjective::UnlockFx() {
    m_UnlockFX->Object().SetParent(Object().Parent());
    // Set after the change of parent and in world space, so the new parent has no say in where it
    // plays.
    m_UnlockFX->Object().SetPosition(m_UnlockFxTransform->Position());
    m_UnlockFX->Play();
}

void BonusObjective::GetCurrency() const {
    CoinManager& coins = *CurrenciesManager::Instance()->m_CoinManager;
    // The coin type is chosen from the prize's index together with the length of the row.
    const int count = static_cast<int>(m_SizeComparer->SizeObjectives().size());
    coins.InstantiateCurrency(Library::Instance()->m_BonusLevelStackCurrencyToEarn,
                              coins.GetSpawnCoinTypeWithObjectiveIndex(m_Index, count), false);
}

}  // namespace sablewing::QXJ
