#pragma once

#include "engine/scene/Component.h"

namespace sablewing::QXJ {

/// Eases its object back to upright.
class LockRotation final : public engine::Component {
public:
    static void Describe(engine::TypeInfo<LockRotation>& type) {
        type.Field("m_ResetRotationSpeed", &LockRotation::m_ResetRotationSpeed);
        type.Field("m_IsLock", &LockRotation::m_IsLock);
        type.Operation("SetIsLock", &LockRotation::SetIsLock);
    }

    void SetIsLock(bool isLock) { m_IsLock = isLock; }

    float m_ResetRotationSpeed = 0;  ///< The share of the way covered in a second.
    bool m_IsLock = false;           ///< Leaves the rotation as it is.

private:
    void LateUpdate() override {
        if (m_IsLock) return;
        const float share = engine::Time::Delta() * m_ResetRotationSpeed;
        Object().SetRotation(engine::Lerp(Object().Rotation(), engine::Quat(), share));
    }
};

}  // namespace sablewing::QXJ
