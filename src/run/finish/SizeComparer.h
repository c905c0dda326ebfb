#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

class EndLevelSpeed;
class Objective;
class PhysicTrigger;
class SizeObjectiveAsset;

/// The row of monuments behind the finish. The runner walks past all that it is as tall as, and its stop wins the
/// level.
class SizeComparer final : public engine::Component {
public:
    struct Heights {
        float visual = 0;
        float real = 0;
    };

    static constexpr int NO_OBJECTIVE = -1;

    static void Describe(engine::TypeInfo<SizeComparer>& type);

    const std::vector<std::shared_ptr<SizeObjectiveAsset>>& SizeObjectives() const { return m_SizeObjectives; }
    /// The last monument that the runner will pass, once `CheckPlayerHeight` has decided it.
    int ObjectiveToReach() const { return m_ObjectiveToReach; }

    bool IsWalkOver() const { return m_IsWalkOver; }

    /// Decides where the runner stops, shows the monuments and watches the walk.
    void CheckPlayerHeight();
    /// Announces the monument that was just passed.
    void SetCurrentObjective(int index);
    /// Frames the monument after this one, and speeds the runner up for its width.
    void ChangeCameraHeight(int currentObjectiveIndex);

    /// What the labels call this height, by the two monuments that the runner stops between.
    float ConvertVisualToRealPlayerHeight(float visualPlayerHeight) const;
    /// Zeros for `NO_OBJECTIVE`.
    Heights GetVisualAndRealObjectiveHeight(int index) const;
    /// A monument's share of the gap on either side of it; 0 for none.
    float GetSizeObjectiveWidth(const SizeObjectiveAsset* objective) const;
    float GetWidthBetweenSpawn(const SizeObjectiveAsset* current, const SizeObjectiveAsset* next) const;
    void SortSizeObjective();

    float m_FirstWidthSpawn = 2;  ///< From the start of the row to the first monument.
    float m_MinWidthBetweenSpawn = 3;
    float m_WidthBetweenObjectivePercentage = 7.5f;  ///< A monument's share of a gap, in percent of its height.
    std::vector<std::shared_ptr<SizeObjectiveAsset>> m_SizeObjectives;  ///< Lowest first.
    engine::Ref<EndLevelSpeed> m_EndLevelSpeed;
    engine::Ref<Objective> m_ObjectiveTemplate;  ///< Inactive, so that the row appears when the rings are multiplied.
    engine::Ref<engine::SceneObject> m_StartSpawnPosition;
    engine::Ref<PhysicTrigger> m_PlayerTrigger;  ///< At the entrance of the row.

private:
    void DropEmptyMonuments();
    void Start() override;
    void Update() override;
    void SpawnObjectives();
    void SetPlayerObjectiveToReach();
    engine::Vec3 GetObjectivePosition() const;
    float GetNextObjectiveHeight(int index) const;
    void SetPlayerSpeed(int index, bool isLastObjective) const;
    void OnCharacterReachedLastSizeObjective() const;
    int Count() const { return static_cast<int>(m_SizeObjectives.size()); }

    std::vector<engine::Ref<Objective>> m_SpawnedObjectives;
    int m_ObjectiveToReach = NO_OBJECTIVE;
    float m_PlayerHeight = 0;
    engine::Vec3 m_ObjectiveToReachPosition;
    bool m_CheckPlayerPosition = false;
    bool m_IsWalkOver = false;
    int m_CurrentObjective = 0;
};

}  // namespace sablewing::QXJ
