#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

namespace sablewing::QXJ {

/// Keeps a piece of the interface in the runner's colour, which is that of the rings to go for.
///
///     RunnerTint: {m_Graphic: .}
class RunnerTint final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<RunnerTint>& type);

private:
    void LateUpdate() override;

    engine::Ref<engine::Graphic> m_Graphic;
};

}  // namespace sablewing::QXJ
