#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singletons.h"
#include "engine/scene/Scenes.h"
#include "services/toolkit/IInstantiablePlatform.h"
#include "services/toolkit/ILoadable.h"
#include "services/toolkit/ProjectType.h"

namespace Tarnwell::MobileToolkit {

/// The root of the mobile services. It starts them in order, each on a child object, loads the first scene behind the
/// loading bar, and lives until the application ends.
///
///     MobileToolkitManager: {m_ShouldAskGDPR: true, m_SceneToLoad: 1, m_Loadables: [../RingPools]}
class MobileToolkitManager final : public Core::Singletons::SceneSingleton<MobileToolkitManager> {
public:
    using PlatformType = Common::IInstantiablePlatform::PlatformType;

    static void Describe(engine::TypeInfo<MobileToolkitManager>& type);

    /// Has the start-up create a `T`, which may be a component or a plain class. Call it from `Registry::OnStart`.
    template <std::derived_from<Common::IInstantiablePlatform> T>
    static void AddInstantiablePlatform(PlatformType platformType) {
        (*s_InstantiablePlatforms)[platformType].push_back(&CreatePlatform<T>);
    }

    /// Makes a child object with one component.
    template <class T>
    engine::SceneObject& AddFeature(std::string featureName) {
        return engine::CreateObject(std::move(featureName), Object()).AddComponent<T>().Object();
    }

    void Initialize();

    bool ReadyToInitialize() const { return m_PreInitialized; }
    bool Initialized() const { return m_Initialized; }
    /// 0 until the services are up; 1 or more when the bar is full.
    float LoadingProgress() const { return m_LoadingProgress; }

    int SceneToLoad() const { return m_SceneToLoad; }
    /// Counts until the initialisation has begun.
    void SetSceneToLoad(int sceneIndex) { m_SceneToLoad = sceneIndex; }
    MobileToolkit::ProjectType ProjectType() const { return m_ProjectType; }
    void SetProjectType(MobileToolkit::ProjectType projectType) { m_ProjectType = projectType; }

    bool m_AutoInitialize = true;
    bool m_ShouldAskGDPR = false;  ///< Ask for consent on the first launch, and wait for the answer.
    bool m_EnableInternetChecks = true;
    int m_SceneToLoad = 0;  ///< A scene index; 0 loads none.
    std::vector<engine::Ref<ILoadable>> m_Loadables;
    float m_MinSceneLoadingTime = 3;  ///< Seconds that the bar takes at least.
    MobileToolkit::ProjectType m_ProjectType = MobileToolkit::ProjectType::Production;

private:
    using PlatformFactory = Common::IInstantiablePlatform& (*)(MobileToolkitManager&, engine::SceneObject&);

    template <class T>
    static Common::IInstantiablePlatform& CreatePlatform(MobileToolkitManager& root, engine::SceneObject& object) {
        if constexpr (std::derived_from<T, engine::Component>) {
            return object.AddComponent<T>();
        } else {
            return *root.m_PlainPlatforms.emplace_back(std::make_unique<T>());
        }
    }

    void HandleCreate() override;

    engine::Routine Co_PreInitialize();
    engine::Routine Co_AskTrackingAuthorization();
    void PresetConsent() const;
    engine::Routine Co_Initialize();
    engine::Routine Co_CreatePlatforms();
    engine::Routine Co_LoadScene();
    float LoadablesProgress() const;

    static inline engine::Static<std::map<PlatformType, std::vector<PlatformFactory>>> s_InstantiablePlatforms;

    engine::RoutineHandle m_PreInitialization;
    engine::RoutineHandle m_Initialization;
    bool m_PreInitialized = false;
    bool m_Initialized = false;
    std::shared_ptr<engine::SceneLoad> m_SceneLoad;
    float m_LoadingProgress = 0;
    std::vector<std::unique_ptr<Common::IInstantiablePlatform>> m_PlainPlatforms;
};

}  // namespace Tarnwell::MobileToolkit
