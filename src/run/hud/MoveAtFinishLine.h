#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Takes a piece of the in-run screen out of the way of the doors' signs once the finish line is reached, and brings
/// it back for the next run.
class MoveAtFinishLine final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<MoveAtFinishLine>& type);

    engine::Ref<engine::SceneObject> m_Target;  ///< Where its pivot goes.
    float m_Duration = 0.3f;                    ///< Seconds.

private:
    void HandleCreate() override;
    void HandleEnable() override;
    void Move();

    engine::Vec2 m_Home;  ///< Its anchored position in the run.
};

}  // namespace sablewing::QXJ
