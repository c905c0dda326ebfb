/*
 * Draws before reading the pixels back, and flushes so that a failed write shows in the stream
 * check instead of being lost on closing.
 */
#include "platform/headless/Screenshot.h"

#include <fstream>

#include "engine/host/Application.h"
#include "engine/render/RenderDevice.h"

namespace platform {

void SaveScreenshot(const std::string& file) {
    engine::App().Draw();
    std::ofstream stream(file, std::ios::binary);
    stream << engine::App().GetHost().renderer->Read(nullptr).EncodePng() << std::flush;
    if (!stream) throw std::runtime_error("Cannot write " + file);
}

}  // namespace platform
