#include "platform/headless/HeadlessHost.h"

#include <future>
#include <optional>

#include "engine/render/RenderDevice.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/files/DiskStorage.h"
#include "platform/gles/GlesDevice.h"
#include "platform/sdl/GlWindow.h"

namespace platform {
namespace {

/// Opening the context loads the driver and, on the software renderer, compiles its first shaders, which takes about as
/// long as loading the first scene: the two go on side by side, and the device's first draw waits for the context and
/// takes it over.
class OffScreenDevice final : public engine::RenderDevice {
public:
    explicit OffScreenDevice(engine::Vec2i size)
        : m_Opening(std::async(std::launch::async, [size] {
              try {
                  auto window = std::make_shared<GlWindow>("", size, GlWindow::Kind::OffScreen);
                  PrepareGles();
                  window->MakeCurrent(false);
                  GlWindow::ForgetThread();
                  return window;
              } catch (...) {
                  GlWindow::ForgetThread();
                  throw;
              }
          })) {}

    void BeginFrame(engine::Vec2i screenSize) override {
        // The device only notes the size, so the first frame can paint its interface before waiting.
        if (m_Device) return m_Device->BeginFrame(screenSize);
        m_FirstScreenSize = screenSize;
    }
    void Draw(const engine::RenderPass& pass) override { Device().Draw(pass); }
    void EndFrame() override { Device().EndFrame(); }
    void Dispatch(const engine::ComputeShader& shader, int kernel, engine::Vec3i groups) override {
        Device().Dispatch(shader, kernel, groups);
    }
    engine::Bitmap Read(const engine::RenderTexture* source) override { return Device().Read(source); }
    bool Supports(const engine::Shader& shader) override { return Device().Supports(shader); }

    void Open() { Device(); }

private:
    /// Throws, each time, what opening the context threw.
    engine::RenderDevice& Device() {
        if (!m_Device) {
            m_Window = m_Opening.get();
            m_Window->MakeCurrent(true);
            m_Device = MakeGlesDevice(false);
            if (m_FirstScreenSize) m_Device->BeginFrame(*m_FirstScreenSize);
        }
        return *m_Device;
    }

    // In this order, so that the device goes while its context is still current.
    std::shared_future<std::shared_ptr<GlWindow>> m_Opening;
    std::shared_ptr<GlWindow> m_Window;
    std::shared_ptr<engine::RenderDevice> m_Device;
    std::optional<engine::Vec2i> m_FirstScreenSize;
};

}  // namespace

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : clock(std::make_shared<ManualClock>()),
      window(std::make_shared<ScriptedWindow>(options.screenSize)),
      content(std::make_shared<MemoryStorage>(MakeShippedContent())),
      data(options.data ? options.data : std::make_shared<MemoryStorage>()),
      host{.clock = clock,
           .window = window,
           .renderer =
               options.draws ? std::make_shared<OffScreenDevice>(options.screenSize) : engine::MakeNullRenderDevice(),
           .audio = options.audio,
           .content = content,
           .data = data,
           .network = MakeCurlNetwork(),
           .seed = options.seed,
           .language = options.language,
           .isDevelopmentBuild = options.isDevelopmentBuild} {
    for (const auto& [name, text] : options.files) content->Write(name, text);
}

void HeadlessHost::OpenContext() const {
    if (auto* device = dynamic_cast<OffScreenDevice*>(host.renderer.get())) device->Open();
}

}  // namespace platform
