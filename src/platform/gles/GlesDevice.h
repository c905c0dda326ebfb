#pragma once

#include <memory>

namespace engine {
class RenderDevice;
}

namespace platform {

/// Draws with the OpenGL ES 3.1 context that is current, which must stay so for as long as the device lives. The
/// window needs neither a depth buffer nor multisampling: the device draws into buffers of its own. Unless the window
/// is `shown`, its buffer is left as it is.
std::shared_ptr<engine::RenderDevice> MakeGlesDevice(bool shown);

/// Does with the current context, on the calling thread, what would otherwise hold up the first frames.
void PrepareGles();

}  // namespace platform
