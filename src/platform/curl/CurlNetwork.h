#pragma once

#include <memory>

#include "engine/host/Network.h"

namespace platform {

/// Costs nothing until the first request.
std::shared_ptr<engine::Network> MakeCurlNetwork();

}  // namespace platform
