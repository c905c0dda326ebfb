#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "run/flow/GameplayColors.h"

namespace sablewing::QXJ {

class Ring;

/// Hangs an arrow over some rings, and shows only those over rings of the runner's colour.
class TutorialArrowsManager final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<TutorialArrowsManager>& type);

    engine::Ref<engine::SceneObject> m_ArrowTemplate;
    std::vector<engine::Ref<Ring>> m_Positions;

private:
    void HandleCreate() override;
    void SpawnTutorialArrows();
    void ChangeTutorialArrowsState();

    PerColor<std::vector<engine::Ref<engine::SceneObject>>> m_TutorialArrows;
};

}  // namespace sablewing::QXJ
