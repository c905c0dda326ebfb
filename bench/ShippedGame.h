#pragma once

#include "common/RegisterShipped.h"
#include "engine/host/Application.h"
#include "platform/headless/HeadlessHost.h"
#include "player/Session.h"

/// The shipped game on the headless host, booted by an idle player to the menu of a level, drawing only when asked.
struct ShippedGame {
    explicit ShippedGame(int level) {
        application.SetDrawsFrames(false);
        session.Boot(level);
    }

    platform::HeadlessHost device;
    engine::Application application{device.host, RegisterShipped};
    player::Session session{device, player::Style::idle, 1};
};
