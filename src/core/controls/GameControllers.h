#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace Tarnwell::Controls {

/// A source of input: the hub polls it, and it reports to the hub's relays.
class BaseGameController {
public:
    BaseGameController();
    virtual ~BaseGameController() = default;

    virtual void ManualUpdate() = 0;

    /// It starts off. Without a gyroscope these do nothing.
    void EnableGyroscope();
    void DisableGyroscope();

protected:
    void RelayAttitude();

private:
    struct Gyroscope {
        bool enabled = false;
        float updateInterval = 0;  ///< Real seconds for which a reading stands.
        float nextReading = 0;
        engine::Quat attitude;
    };

    std::optional<Gyroscope> m_Gyroscope;
};

/// The touch screen.
class MobileGameController final : public BaseGameController {
public:
    void ManualUpdate() override;
};

/// The left mouse button as id 0 and the right as id 1. The hub does without it, since the engine hands it the left
/// button as a finger.
class PCGameController final : public BaseGameController {
public:
    void ManualUpdate() override;

private:
    engine::Vec2 m_LastPos;
    engine::Vec2 m_RightButtonPressedPos;
};

}  // namespace Tarnwell::Controls
