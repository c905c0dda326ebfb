#pragma once

#include "run/character/NeckController.h"

namespace sablewing::QXJ {

/// The pet's neck. The shop can replace a pet in mid-level, so it takes its rings and its head with it when it goes.
class PetNeckController final : public NeckController {
public:
    static engine::Ref<PetNeckController> Instance() { return s_Instance; }

    SmoothDamper& BodySmoother() const { return *m_BodySmoother; }

private:
    void HandleCreate() override;
    void HandleDestroy() override;
    RingNeck& GetNormalRingNeck(const engine::Vec3& position, const engine::Quat& rotation) override;
    RingNeck& GetOptimizedRingNeck(const engine::Vec3& position, const engine::Quat& rotation) override;

    static inline engine::Ref<PetNeckController> s_Instance;
};

/// Gives the pet every ring that the runner gains, and takes every one it loses.
class PetNeck final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<PetNeck>& type) {
        type.Field("m_PetNeckController", &PetNeck::m_PetNeckController);
    }

    engine::Ref<PetNeckController> m_PetNeckController;

private:
    void HandleCreate() override;
    void Mirror(const RingNeckChange& change);
};

}  // namespace sablewing::QXJ
