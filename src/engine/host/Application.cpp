/*
 * Carries the engine from start-up through its frames to shutdown and fixes the order of work in
 * between. The constructor fills the registry, loads the settings and runs the start-up work;
 * RunFrame then reads the clock, handles window events, simulates, draws and frees destroyed
 * objects. Pausing skips simulation but keeps events and the network going. The global pointer
 * behind App() is set for that whole span, so hooks, services and destructors can reach the
 * application.
 */
#include "engine/host/Application.h"

#include <thread>

#include "engine/content/Content.h"
#include "engine/content/Registry.h"
#include "engine/host/Clock.h"
#include "engine/host/Network.h"
#include "engine/input/InputState.h"
#include "engine/math/Random.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/time/FrameTime.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

constinit Application* g_Running = nullptr;

// Limits a paused application to about 20 frames a second, so regaining focus can take up to 50 ms
// to be noticed.
constexpr std::chrono::milliseconds PAUSED_FRAME{50};

}  // namespace

void ApplicationSettings::Describe(TypeInfo<ApplicationSettings>& type) {
    type.Field("productName", &ApplicationSettings::productName);
    type.Field("version", &ApplicationSettings::version);
    type.Field("scenes", &ApplicationSettings::scenes);
    type.Field("maxFrameTime", &ApplicationSettings::maxFrameTime);
    type.Shorthand("layers", [](ApplicationSettings& settings, const Value& value) {
        value.ReadInto(settings.layers);
        if (settings.layers.size() > LAYER_COUNT) value.Fail("there can be 32 layers at most");
    });
    type.Shorthand("maxFixedStep", [](ApplicationSettings& settings, const Value& value) {
        value.ReadInto(settings.maxFixedStep);
        // RunFixedSteps divides by this value. The lower bound limits the work of one frame: at
        // 0.001, a frame of 1/3 second already takes 334 steps.
        if (settings.maxFixedStep < 0.001f) value.Fail("must be at least 0.001");
    });
}

Application& App() {
    if (!g_Running) throw std::logic_error("No application is running");
    return *g_Running;
}

void* detail::FindService(const std::type_info& interface, bool required) {
    // App() throws when no application runs, even if the service is not required.
    void* service = App().GetRegistry().FindService(interface);
    if (!service && required) throw std::logic_error("Nothing provides " + FullTypeName(interface));
    return service;
}

Application::Application(Host host, void (*registerTypes)(Registry&))
    : m_Host(std::move(host)), m_Registry(std::make_unique<Registry>()) {
    // Thrown before anything is touched, so the running application keeps its statics and its
    // pointer.
    if (g_Running) throw std::logic_error("An application is running already");
    ResetStatics();
    g_Running = this;
    try {
        // Made first, so that they outlast the statics whose destructors may still use them.
        Prefs().Open(m_Host.data, m_Host.preferencesFile);
        Random() = RandomGenerator(m_Host.seed);
        registerTypes(*m_Registry);
        World::Get().Steps().Order(*m_Registry);
        // Settings() dereferences m_Settings, so the settings have to be loaded before start-up
        // code can ask for them.
        m_Settings = LoadAsset<ApplicationSettings>("settings/application");
        m_Registry->RunStartUp();
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the clean-up has
        // to happen here.
        ShutDown();
        throw;
    }
}

Application::~Application() {
    // Objects hear of the quit while the world is still whole. ShutDown flushes the preferences
    // again, which catches what is written while objects are destroyed.
    World::Get().NotifyQuit();
    Prefs().Flush();
    ShutDown();
}

void Application::ShutDown() {
    World::Get().Clear();
    System<Scheduler>().Clear();
    World::Get().FreeDestroyed();
    Prefs().Flush();
    ResetStatics();
    // Cleared last, so that App() still answers while objects and statics are being destroyed.
    g_Running = nullptr;
}

void Application::Run() {
    while (!m_QuitRequested) {
        RunFrame();
        if (m_IsPaused) std::this_thread::sleep_for(PAUSED_FRAME);
    }
}

void Application::RunFrame() {
    FrameTime& time = System<FrameTime>();
    // Read while paused as well; otherwise the whole pause would count as one long frame on
    // resuming.
    const double elapsed = m_Host.clock->Tick();
    time.real += elapsed;
    HandleWindowEvents();
    m_Host.network->Poll();

    // Decided after the window events, so a frame that loses focus or is asked to quit no longer
    // advances.
    const bool advances = !m_IsPaused && !m_QuitRequested;
    if (advances) {
        ++time.frameCount;
        // With the default limit of 1/3, a stall of 2 seconds adds 2 to `real` but gives an
        // unscaledDelta of 0.333, and at scale 0.5 a delta of 0.167.
        time.unscaledDelta = std::min(static_cast<float>(elapsed), m_Settings->maxFrameTime);
        time.delta = time.unscaledDelta * time.scale;
        time.now += time.delta;
        Simulate();
    }
    // A picture that stands still is not worth a processor.
    const bool draws = (std::exchange(m_IsPictureStale, false) || advances) && m_DrawsFrames;
    if (draws) Draw();
    // Before the picture is shown, so that these routines can read it back.
    if (advances) System<Scheduler>().RunEndOfFrame();
    if (draws) m_Host.window->Present();
    World::Get().FreeDestroyed();
}

void Application::Simulate() {
    World& world = World::Get();
    // What was destroyed after the last frame's sweep must not live through another frame.
    world.DestroyDue();
    log::Guard("loading a scene", [] { System<SceneLoader>().Advance(); });

    System<InputState>().BeginFrame();
    m_Registry->RunPhase(Phase::Input);
    world.Steps().RunStarts();
    RunFixedSteps();
    m_Registry->RunPhase(Phase::Tweens);
    world.Steps().Run(Hook::Update);
    System<Scheduler>().RunDue();
    m_Registry->RunPhase(Phase::Animation);
    world.Steps().Run(Hook::LateUpdate);
    m_Registry->RunPhase(Phase::Layout);
    world.DestroyDue();
}

// Splits the frame into equal steps no longer than about maxFixedStep and carries no remainder
// over. A frame of 0.05 with a limit of 0.02 gives 3 steps of 0.0167. The 0.001 absorbs rounding,
// so that a frame of 0.02 stays one step.
void Application::RunFixedSteps() {
    FrameTime& time = System<FrameTime>();
    const float frame = time.delta;
    if (frame <= 0) return;
    const int steps = std::max(1, CeilToInt(frame / m_Settings->maxFixedStep - 0.001f));
    // Fixed updates and physics read the step's length from the shared delta, so the frame's value
    // must be put back before Update runs.
    time.delta = frame / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        World::Get().Steps().Run(Hook::FixedUpdate);
        m_Registry->RunPhase(Phase::Physics);
    }
    time.delta = frame;
}

void Application::Draw() {
    m_Registry->RunPhase(Phase::Overlay);
    m_Registry->RunPhase(Phase::Draw);
}

void Application::HandleWindowEvents() {
    for (WindowEvent& event : m_Host.window->Poll()) {
        if (std::holds_alternative<QuitEvent>(event)) {
            RequestQuit();
        } else if (std::holds_alternative<ExposeEvent>(event)) {
            m_IsPictureStale = true;
        } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
            SetFocus(focus->focused);
        } else if (!m_IsPaused) {
            // Input that arrives while paused is dropped; quit, expose and focus events are still
            // handled above.
            System<InputState>().Queue(std::move(event));
        }
    }
}

void Application::SetFocus(bool focused) {
    // A repeated focus event changes nothing, so the world is not notified twice.
    if (m_IsPaused == !focused) return;
    m_IsPaused = !focused;
    m_IsPictureStale = true;
    if (m_IsPaused) System<InputState>().ReleaseAll();
    World::Get().NotifyFocus(focused);
    World::Get().NotifyPause(m_IsPaused);
    Prefs().Flush();
}

void Application::OpenUrl(const std::string& url) const {
    m_Host.window->OpenUrl(url);
}

}  // namespace engine
