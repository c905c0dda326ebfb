#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/host/Host.h"
#include "engine/host/System.h"

namespace engine {

class Registry;

/// settings/application.yaml.
class ApplicationSettings final : public Asset {
public:
    static void Describe(TypeInfo<ApplicationSettings>& type);

    std::string productName;
    std::string version;
    std::vector<std::string> scenes;  ///< By index; the game starts in the first.
    std::vector<std::string> layers;  ///< By index.
    float maxFixedStep = 0.02f;       ///< Seconds.
    float maxFrameTime = 1.0f / 3;    ///< Seconds; a longer frame slows the game down instead.
};

/// One run of the engine, from start to quit. Only one exists at a time.
class Application {
public:
    /// Loads the settings and preferences, but no scene.
    Application(Host host, void (*registerTypes)(Registry&));
    /// Quits in order, destroys every object and resets every `Static`.
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void RunFrame();
    /// Runs frames until the application is asked to quit.
    void Run();
    void RequestQuit() { m_QuitRequested = true; }
    bool IsPaused() const { return m_IsPaused; }

    bool DrawsFrames() const { return m_DrawsFrames; }
    void SetDrawsFrames(bool draws) { m_DrawsFrames = draws; }
    /// Draws the scene as it stands, without advancing it or showing the result.
    void Draw();

    const Host& GetHost() const { return m_Host; }
    Network& GetNetwork() const { return *m_Host.network; }
    /// The user's folder, for files of the game's own.
    Storage& DataFolder() const { return *m_Host.data; }
    const Registry& GetRegistry() const { return *m_Registry; }
    const ApplicationSettings& Settings() const { return *m_Settings; }

    const std::string& ProductName() const { return m_Settings->productName; }
    const std::string& Version() const { return m_Settings->version; }
    /// A two-letter code: "en", "fr", "zh".
    const std::string& SystemLanguage() const { return m_Host.language; }
    bool IsDevelopmentBuild() const { return m_Host.isDevelopmentBuild; }
    void OpenUrl(const std::string& url) const;

private:
    void HandleWindowEvents();
    void SetFocus(bool focused);
    void Simulate();
    void RunFixedSteps();
    void ShutDown();

    Host m_Host;
    std::unique_ptr<Registry> m_Registry;
    std::shared_ptr<ApplicationSettings> m_Settings;
    bool m_QuitRequested = false;
    bool m_IsPaused = false;
    bool m_IsPictureStale = false;  ///< Makes even a paused application draw.
    bool m_DrawsFrames = true;
};

/// The running application. Throws when there is none.
Application& App();

}  // namespace engine
