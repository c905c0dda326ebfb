#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

class PhysicTrigger;

/// An obstacle that takes rings off the neck, once per level.
class Damager final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<Damager>& type);

    int m_Damage = 1;  ///< Rings taken.
    std::vector<engine::Ref<PhysicTrigger>> m_PhysicTriggers;

private:
    void HandleCreate() override;
    void Hit();

    bool m_IsTriggered = false;
};

}  // namespace sablewing::QXJ
