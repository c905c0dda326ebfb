/*
 * Lays the monuments out along the track, decides from the runner's height where the walk ends,
 * and stops the runner there. Start spawns the row; CheckPlayerHeight may only follow it, since it
 * needs the spawned places. Update then watches the walk, while the objectives call back with
 * their index to steer camera and speed. m_SizeObjectives and m_SpawnedObjectives share their
 * indexes, and the row must be sorted lowest first, because the search for the stop ends at the
 * first monument that is too tall.
 */
#include "run/finish/SizeComparer.h"

#include "run/camera/CameraManager.h"
#include "run/character/CharacterModel.h"
#include "run/elements/PhysicTrigger.h"
#include "run/finish/EndLevelSpeed.h"
#include "run/finish/Objective.h"
#include "run/finish/SizeObjectiveAsset.h"
#include "run/flow/Data.h"
#include "run/flow/Library.h"
#include "run/level/LevelManager.h"

namespace sablewing::QXJ {

using engine::Vec3;

namespace {

float Top(const std::shared_ptr<SizeObjectiveAsset>& monument) {
    return monument->VisualHeightByScaleAndPositionYOffsetByScale();
}

}  // namespace

void SizeComparer::Describe(engine::TypeInfo<SizeComparer>& type) {
    type.Field("m_FirstWidthSpawn", &SizeComparer::m_FirstWidthSpawn);
    type.Field("m_MinWidthBetweenSpawn", &SizeComparer::m_MinWidthBetweenSpawn);
    type.Field("m_WidthBetweenObjectivePercentage", &SizeComparer::m_WidthBetweenObjectivePercentage);
    type.Field("m_SizeObjectives", &SizeComparer::m_SizeObjectives);
    type.Field("m_EndLevelSpeed", &SizeComparer::m_EndLevelSpeed);
    type.Field("m_ObjectiveTemplate", &SizeComparer::m_ObjectiveTemplate);
    type.Field("m_StartSpawnPosition", &SizeComparer::m_StartSpawnPosition);
    type.Field("m_PlayerTrigger", &SizeComparer::m_PlayerTrigger);
    type.AfterLoad(&SizeComparer::DropEmptyMonuments);
}

void SizeComparer::DropEmptyMonuments() {
    // Every use of the row measures its monuments, so a hole in it would be a null to dereference.
    if (std::erase(m_SizeObjectives, nullptr) > 0)
        engine::log::Error("The row of monuments has an entry that names none");
}

void SizeComparer::Start() {
    // At the entrance nothing has been passed yet; -1 makes the next monument number 0.
    m_PlayerTrigger->TriggerEnter.Subscribe(this, [this](engine::Collider&) { ChangeCameraHeight(NO_OBJECTIVE); });
    SpawnObjectives();
}

// The cursor moves from edge to centre to edge. With the default settings and a start at 0, a
// monument 4 wide and 10 high spans 2 to 6. If the next is 6 wide and 40 high, the gap is 1.5 + 3
// = 4.5, so it begins at 10.5 and is centred on 13.5.
void SizeComparer::SpawnObjectives() {
    m_SpawnedObjectives.clear();
    Vec3 cursor = m_StartSpawnPosition->Position() + engine::FORWARD * m_FirstWidthSpawn;
    for (int i = 0; i < Count(); ++i) {
        const auto& asset = m_SizeObjectives[i];
        const SizeObjectiveAsset* next = i + 1 < Count() ? m_SizeObjectives[i + 1].get() : nullptr;
        const float halfWidth = asset->VisualWidth() * 0.5f;

        cursor.z += halfWidth;
        Objective& objective = engine::Instantiate(
            *m_ObjectiveTemplate, {.parent = Object(), .position = cursor, .rotation = engine::FromEuler({0, 90, 0})});
        // With 2 reached, everything from index 3 on is locked; in a bonus level nothing is.
        const bool isLock = !LevelManager::InBonusLevel(false) && Data::Current().SizeObjectiveReached < i;
        objective.Initialize(*this, i, asset, isLock);
        m_SpawnedObjectives.emplace_back(objective);
        cursor.z += halfWidth + GetWidthBetweenSpawn(asset.get(), next);
    }
}

float SizeComparer::GetSizeObjectiveWidth(const SizeObjectiveAsset* objective) const {
    if (!objective) return 0;
    // Each neighbour brings at least half of the least gap, so two together never fall below the
    // whole of it.
    return std::max(objective->VisualHeight() * m_WidthBetweenObjectivePercentage / 100, m_MinWidthBetweenSpawn * 0.5f);
}

float SizeComparer::GetWidthBetweenSpawn(const SizeObjectiveAsset* current, const SizeObjectiveAsset* next) const {
    return GetSizeObjectiveWidth(current) + GetSizeObjectiveWidth(next);
}

// Reorders only the assets, so it has to run before the row is spawned or the shared indexes drift
// apart. Equal heights keep their order.
void SizeComparer::SortSizeObjective() {
    std::stable_sort(m_SizeObjectives.begin(), m_SizeObjectives.end(),
                     [](const auto& a, const auto& b) { return Top(a) < Top(b); });
}

void SizeComparer::CheckPlayerHeight() {
    // Everything below depends on this result, so it comes first.
    SetPlayerObjectiveToReach();
    if (!LevelManager::InBonusLevel(false)) {
        m_EndLevelSpeed->SetMaxTimeScaleValue(m_ObjectiveToReach, Count());
        m_EndLevelSpeed->SetObjectiveToReach(m_ObjectiveToReach);
    } else if (m_ObjectiveToReach != NO_OBJECTIVE) {
        // A bonus level reports its furthest prize once, here, whereas monuments report themselves
        // as they are unlocked.
        ReportObjectiveReached("bonus", m_ObjectiveToReach);
    }

    m_ObjectiveToReachPosition = GetObjectivePosition();
    m_CheckPlayerPosition = true;
    for (const auto& objective : m_SpawnedObjectives) objective->Object().SetActive(true);
}

// Starts at -1 and counts up. Tops of 5, 10 and 20 against a height of 12 give index 1. An equal
// height counts as passed, a runner below the first top stays at NO_OBJECTIVE, and one above them
// all gets the last index.
void SizeComparer::SetPlayerObjectiveToReach() {
    m_PlayerHeight = Library::GetPlayerHeight();
    m_ObjectiveToReach = NO_OBJECTIVE;
    for (const auto& monument : m_SizeObjectives) {
        if (m_PlayerHeight < Top(monument)) break;
        ++m_ObjectiveToReach;
    }
}

Vec3 SizeComparer::GetObjectivePosition() const {
    // An empty row makes `at` throw. For NO_OBJECTIVE the first monument serves as the landmark,
    // and the stop lies before it instead of behind.
    const Objective& objective = *m_SpawnedObjectives.at(std::max(m_ObjectiveToReach, 0));
    // Half the monument plus its share of the gap: 40 high and 6 wide gives 3 + 3, so one at z 30
    // is left at 36.
    const float clearance =
        GetSizeObjectiveWidth(&objective.SizeObjectiveAsset()) + objective.SizeObjectiveAsset().VisualWidth() * 0.5f;
    const Vec3 middle = objective.Object().Position();
    return {0, middle.y, middle.z + (m_ObjectiveToReach == NO_OBJECTIVE ? -clearance : clearance)};
}

void SizeComparer::Update() {
    if (!m_CheckPlayerPosition) return;
    engine::SceneObject& runner = CharacterModel::Instance()->Object();
    const Vec3 position = runner.Position();
    if (position.z < m_ObjectiveToReachPosition.z) return;

    // A frame may carry the runner past the mark, so it is set back exactly onto it. Clearing the
    // flag keeps the arrival from being handled twice.
    runner.SetPosition({position.x, position.y, m_ObjectiveToReachPosition.z});
    m_CheckPlayerPosition = false;
    m_IsWalkOver = true;
    OnCharacterReachedLastSizeObjective();
}

void SizeComparer::OnCharacterReachedLastSizeObjective() const {
    CharacterModel::Instance()->SizeObjectiveReached();

    // The last view spans the monuments on either side; the runner stands in for one that is missing.
    const auto placeOf = [this](int index) {
        return index >= 0 && index < Count() ? m_SpawnedObjectives[index]->Object().Position().z
                                             : m_ObjectiveToReachPosition.z;
    };
    const float behind = placeOf(m_ObjectiveToReach);
    const float ahead = placeOf(m_ObjectiveToReach + 1);
    // Monuments at 30 and 50 give a middle of 40 and a depth of 20. After the last one, at 30 with
    // the runner at 36, it is 33 and 6.
    CameraManager::Instance()->SetEndLevelCameraPositionAndDepth((ahead + behind) * 0.5f, std::abs(behind - ahead));
}

void SizeComparer::SetCurrentObjective(int index) {
    m_CurrentObjective = index;
    // The easing of time follows the row only outside bonus levels; the index is stored either
    // way.
    if (!m_EndLevelSpeed->ShouldEase() || LevelManager::InBonusLevel(false)) return;
    m_EndLevelSpeed->ShouldLaunchIn(m_CurrentObjective);
    m_EndLevelSpeed->ShouldLaunchOut(m_CurrentObjective);
}

void SizeComparer::ChangeCameraHeight(int currentObjectiveIndex) {
    SetPlayerSpeed(currentObjectiveIndex, currentObjectiveIndex + 1 >= Count());
    CameraManager::Instance()->ChangeCameraHeight(GetNextObjectiveHeight(currentObjectiveIndex), false);
}

float SizeComparer::GetNextObjectiveHeight(int index) const {
    // Past the last monument the runner's own height, set by CheckPlayerHeight, takes its place.
    // The view is never framed lower than the runner's greatest height in the level.
    const float height = index + 1 < Count() ? Top(m_SizeObjectives.at(index + 1)) : m_PlayerHeight;
    return std::max(height, Library::GetMaxPlayerHeightDuringLevel());
}

void SizeComparer::SetPlayerSpeed(int index, bool isLastObjective) const {
    // Nothing stands beyond the last monument and `at` would throw, so its own width is used
    // again.
    const auto& ahead = m_SizeObjectives.at(isLastObjective ? index : index + 1);
    CharacterModel::Instance()->SetSpeedAccordingToNextObjectiveWidth(ahead->VisualWidth());
}

// Between visual heights 10 and 20 with real heights 100 and 300, a visual 15 reads as 200. Above
// the whole row there is no upper neighbour, so the result is a fixed step over the last real
// height.
float SizeComparer::ConvertVisualToRealPlayerHeight(float visualPlayerHeight) const {
    if (m_ObjectiveToReach + 1 >= Count())
        return m_SizeObjectives.at(Count() - 1)->RealHeight() + Library::BONUS_OBJECTIVE_HEIGHT;
    const Heights below = GetVisualAndRealObjectiveHeight(m_ObjectiveToReach);
    const Heights above = GetVisualAndRealObjectiveHeight(m_ObjectiveToReach + 1);
    // Unclamped, because the stop was chosen by tops that include the vertical offset while these
    // heights leave it out, so the ratio can fall outside 0 to 1.
    return engine::LerpUnclamped(below.real, above.real,
                                 (visualPlayerHeight - below.visual) / (above.visual - below.visual));
}

SizeComparer::Heights SizeComparer::GetVisualAndRealObjectiveHeight(int index) const {
    // The zeros act as the ground, so a runner below the first monument is still measured between
    // two points.
    if (index == NO_OBJECTIVE) return {};
    const auto& monument = m_SizeObjectives.at(index);
    return {monument->VisualHeight(), monument->RealHeight()};
}

}  // namespace sablewing::QXJ
