#pragma once

#include "core/save/BaseSettings.h"
#include "run/flow/BaseInterfaceManager.h"
#include "run/flow/GameType.h"

namespace engine {
class Label;
}

namespace Brackenmill::GameTemplate {
class ICoinAnimation;
}

namespace Brackenmill::GameTemplate::Snippets {

enum class GestureToStart { TAP, RELEASE, MOVE };
ENGINE_ENUM(GestureToStart, TAP, RELEASE, MOVE)

/// Shows each state's canvases, and leads from a result back to the menu. Its object also holds an `ICoinAnimation`.
class InterfaceManager final : public BaseInterfaceManager<InterfaceManager>, public IUILoader {
public:
    static void Describe(engine::TypeInfo<InterfaceManager>& type);

    void Load(State state) override;

    void StartGame();
    void OpenSettings();
    void CloseSettings();
    void ShowGDPR();

    /// The Next button: back to the menu, and then an interstitial if one is due.
    void RequestAd();
    void NextButton();
    void NextLevel();
    void RetryLevel();

private:
    using Canvases = std::initializer_list<engine::Ref<engine::SceneObject>>;

    void Start() override;
    void Switch(Canvases shown, Canvases hidden);
    void HandleStartGesture();
    void _RequestAd();
    void BaseInterstitialAd_OnAfterClose();

    GestureToStart m_GestureToStart = GestureToStart::TAP;

    engine::Ref<ICoinAnimation> m_CoinAnimation;
    engine::RoutineHandle m_SettingsExit;
    bool m_SecurityOnSettingClose = false;
    bool m_SecurityOnPlayBeforeInterFinished = false;  ///< Blocks the start gesture until the interstitial closes.
};

class SettingsUI final : public Settings::BaseSettings {
public:
    static void Describe(engine::TypeInfo<SettingsUI>& type);

    void OnSoundClick();
    void OnVibrationClick();
    void UpdateSoundIcon();
    void UpdateVibrationIcon();

private:
    void HandleEnable() override { UpdateIcons(); }
    void Start() override { UpdateIcons(); }
    void UpdateIcons();

    engine::Ref<engine::SceneObject> sound_slider_on;
    engine::Ref<engine::SceneObject> sound_slider_off;
    engine::Ref<engine::SceneObject> vibration_slider_on;
    engine::Ref<engine::SceneObject> vibration_slider_off;
};

}  // namespace Brackenmill::GameTemplate::Snippets

namespace Brackenmill::GameTemplate::UIWidget {

/// Writes the level's number on the label of its object, at each entry into the menu.
class LevelText final : public engine::Component {
public:
    void UpdateLevelNumber(State state);

private:
    void Start() override;
    engine::Routine Co_ShowFirstLevel();

    engine::Ref<engine::Label> text;
};

}  // namespace Brackenmill::GameTemplate::UIWidget
