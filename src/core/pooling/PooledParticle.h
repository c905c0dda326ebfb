#pragma once

#include "engine/scene/Component.h"

namespace Tarnwell::Pooling {

/// Hands its object back to the nearest pool above it once its particle system, which must not loop, has died out.
///
///     PooledParticle:
class PooledParticle final : public engine::Component {
private:
    void HandleCreate() override;
    void ReturnToPool();
};

}  // namespace Tarnwell::Pooling
