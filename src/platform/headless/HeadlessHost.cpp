#include "platform/headless/HeadlessHost.h"

#include "engine/render/RenderDevice.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/files/DiskStorage.h"
#include "platform/gles/GlesDevice.h"
#include "platform/sdl/GlWindow.h"

namespace platform {
namespace {

std::shared_ptr<engine::RenderDevice> MakeOffScreenDevice(engine::Vec2i size) {
    struct OffScreen {
        explicit OffScreen(engine::Vec2i size) : context({}, size, GlWindow::Kind::OffScreen) {}

        GlWindow context;
        std::shared_ptr<engine::RenderDevice> device = MakeGlesDevice(false);
    };
    const auto both = std::make_shared<OffScreen>(size);
    return {both, both->device.get()};
}

}  // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : clock(std::make_shared<ManualClock>()),
      window(std::make_shared<ScriptedWindow>(options.screenSize)),
      content(std::make_shared<MemoryStorage>(MakeShippedContent())),
      data(options.data ? options.data : std::make_shared<MemoryStorage>()),
      host{.clock = clock,
           .window = window,
           .renderer = options.draws ? MakeOffScreenDevice(options.screenSize) : engine::MakeNullRenderDevice(),
           .audio = options.audio,
           .content = content,
           .data = data,
           .network = MakeCurlNetwork(),
           .seed = options.seed,
           .language = options.language,
           .isDevelopmentBuild = options.isDevelopmentBuild} {
    for (const auto& [name, text] : options.files) content->Write(name, text);
}

}  // namespace platform
