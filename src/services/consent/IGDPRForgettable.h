#pragma once

namespace Tarnwell::MobileToolkit::GDPR {

/// A service that can erase what it knows about the player.
class IGDPRForgettable {
public:
    virtual ~IGDPRForgettable() = default;

    virtual void GDPRForgetUser() = 0;
};

}  // namespace Tarnwell::MobileToolkit::GDPR
