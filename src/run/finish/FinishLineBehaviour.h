#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

class PhysicTrigger;
class SizeComparer;

/// The finish: its start celebrates, and its end takes the steering away and turns the camera to the monuments.
class FinishLineBehaviour final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<FinishLineBehaviour>& type);

    /// At every contact with the start trigger.
    static inline engine::Event<> OnFinishLineReached;

    void FinishLineReached();

    engine::Ref<engine::SceneObject> FX_Confettis;  ///< Inactive until then.
    engine::Ref<PhysicTrigger> m_StartEndLevelTrigger;
    engine::Ref<PhysicTrigger> m_FinishEndLevelTrigger;
    engine::Ref<SizeComparer> m_SizeComparer;

private:
    void HandleCreate() override;
    void EndLevel();
};

}  // namespace sablewing::QXJ
