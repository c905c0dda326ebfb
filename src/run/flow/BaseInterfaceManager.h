#pragma once

#include "core/base/Singletons.h"
#include "presentation/widgets/FlashEffect.h"
#include "presentation/widgets/Shaker.h"
#include "run/flow/GameType.h"

namespace Brackenmill::GameTemplate {

/// What every screen manager has: its canvases, a flash, a shake and the pacing of its ads.
template <class Manager>
class BaseInterfaceManager : public Tarnwell::Core::Singletons::SceneSingleton<Manager> {
public:
    static void Describe(engine::TypeInfo<BaseInterfaceManager>& type) {
        type.Field("m_DelayBetweenNextAd", &BaseInterfaceManager::m_DelayBetweenNextAd);
        type.Field("m_LevelBeforeFirstAd", &BaseInterfaceManager::m_LevelBeforeFirstAd);
        type.Field("m_Flash", &BaseInterfaceManager::m_Flash);
        type.Field("m_Shaker", &BaseInterfaceManager::m_Shaker);
        type.Field("m_CNV_MENU", &BaseInterfaceManager::m_CNV_MENU);
        type.Field("m_CNV_INGAME", &BaseInterfaceManager::m_CNV_INGAME);
        type.Field("m_CNV_WIN", &BaseInterfaceManager::m_CNV_WIN);
        type.Field("m_CNV_LOSE", &BaseInterfaceManager::m_CNV_LOSE);
        type.Field("m_CNV_SETTINGS", &BaseInterfaceManager::m_CNV_SETTINGS);
        type.Field("m_CNV_LEVEL", &BaseInterfaceManager::m_CNV_LEVEL);
        type.Field("m_CNV_COINS", &BaseInterfaceManager::m_CNV_COINS);
    }

    void Flash(float time) { m_Flash->Flash(time); }
    void Shake() { m_Shaker->Shake(); }

    /// After `time` game seconds, and never in this frame.
    engine::RoutineHandle SetActiveAfter(engine::Ref<engine::SceneObject> obj, bool active, float time = 0) {
        return this->StartRoutine(WaitBeforeSetActive(obj, active, time));
    }

    float m_DelayBetweenNextAd = 1;  ///< Seconds from the Next tap to the request for an interstitial.
    int m_LevelBeforeFirstAd = 2;
    bool m_SecurityOnNextClicked = false;  ///< Set by the first Next tap, to ignore further ones.
    engine::Ref<Tarnwell::Widgets::FlashEffect> m_Flash;
    engine::Ref<Tarnwell::Widgets::Shaker> m_Shaker;
    engine::Ref<engine::SceneObject> m_CNV_MENU;
    engine::Ref<engine::SceneObject> m_CNV_INGAME;
    engine::Ref<engine::SceneObject> m_CNV_WIN;
    engine::Ref<engine::SceneObject> m_CNV_LOSE;
    engine::Ref<engine::SceneObject> m_CNV_SETTINGS;
    engine::Ref<engine::SceneObject> m_CNV_LEVEL;
    engine::Ref<engine::SceneObject> m_CNV_COINS;

private:
    static engine::Routine WaitBeforeSetActive(engine::Ref<engine::SceneObject> obj, bool active, float time) {
        co_await engine::Seconds(time);
        obj->SetActive(active);
    }
};

}  // namespace Brackenmill::GameTemplate
