#pragma once

namespace engine {
class Registry;
}

namespace Tarnwell {

/// Tweeners, tween widgets and timeline clips.
void RegisterTweening(engine::Registry& registry);

}  // namespace Tarnwell
