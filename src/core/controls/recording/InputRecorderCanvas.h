#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/controls/recording/InputRecorderController.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class TextField;
class Toggle;
}  // namespace engine

namespace Tarnwell::Controls {

/// The developer's panel for recording touches and playing them back: resources/InputRecorderCanvas.yaml.
/// Once closed, it comes back when the four corners of the screen are pressed clockwise from the top left.
/// Something else in the scene must pump the hub.
class InputRecorderCanvas final : public engine::Component, public IControllable {
public:
    static constexpr std::string_view SEQUENCE_FILTER_NONE = "global";
    static constexpr std::string_view SEQUENCE_NAME_NONE = "noname";
    static constexpr std::string_view TEMPLATE_RESOURCE_NAME = "InputRecorderCanvas";

    static void Describe(engine::TypeInfo<InputRecorderCanvas>& type);

    /// Activates the panel's object, making it first if there is none.
    static void ShowCanvas();
    /// A group of recordings, such as those of one level: new ones go into it, and only they are listed.
    static const std::string& SequenceFilter() { return *_SequenceFilter; }
    static void SetSequenceFilter(std::string filter);

    void ShowRecordingPanel();
    void HideRecordingPanel();
    void ToggleButtonVisibility(bool playOrRecordInProgress);

    /// Lists the files again and selects the last.
    void RefreshSequences();
    void RefreshActiveSequence();
    void NextSequence() { StepSequence(1); }
    void PreviousSequence() { StepSequence(-1); }
    /// "filter_name_yyMMdd-HHmmss".
    std::string GetNewSequenceID() const;

    void StartRecording();
    void StopRecording();
    void StartPlayback();
    void StopPlayback();
    /// Whichever of the two is going on.
    void Stop();

    void OnStartRecordingButtonClicked() { m_RecordNamePicker->SetActive(true); }
    void OnRecordGoButtonClicked();
    void OnRecordCancelButtonClicked() { m_RecordNamePicker->SetActive(false); }
    void OnStartPlaybackButtonClicked() { StartPlayback(); }
    void OnCloseButtonClicked() { HideRecordingPanel(); }
    void OnDeleteControlSequenceButtonClicked();

    void ResetInputs() override {}
    void NotifyInputPressed(int inputId, engine::Vec2 position, float timeStamp) override;
    void NotifyInputMoved(int, engine::Vec2, engine::Vec2, float) override {}
    void NotifyInputHeld(int, engine::Vec2, float) override {}
    void NotifyInputReleased(int, engine::Vec2, float) override {}
    void NotifyAttitudeChanged(engine::Quat, float) override {}

private:
    void HandleCreate() override;
    void HandleDestroy() override;
    void Update() override;

    void OnPlaybackUpdate(float seconds);
    void OnPlaybackEnd();

    int SequenceCount() const { return static_cast<int>(m_AllSequences.size()); }
    void StepSequence(int step);
    float LoadOrReport(const std::string& id);
    void SetClockFill(float share);
    void SetClockColor(const engine::Color& color);

    static inline engine::Static<std::string> _SequenceFilter;
    static inline engine::Ref<InputRecorderCanvas> _Instance;

    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_StartRecordingButton;
    engine::Ref<engine::Button> m_StartPlaybackButton;
    engine::Ref<engine::Button> m_DeleteControlSequenceButton;
    engine::Ref<engine::Button> m_NextSequenceButton;
    engine::Ref<engine::Button> m_PreviousSequenceButton;
    engine::Ref<engine::Button> m_StopButton;
    engine::Ref<engine::Label> m_ActiveSequenceText;
    engine::Ref<engine::Label> m_CurrentTimeText;
    engine::Ref<engine::Label> m_ActiveSequenceDurationText;
    engine::Ref<engine::Label> m_ActiveFilterText;
    engine::Ref<engine::RectTransform> m_ClockFill;  ///< An image, anchored at the left of its parent.
    engine::Ref<engine::Toggle> m_AutoHideToggle;    ///< Hide the panel when recording or playback starts.
    engine::Ref<engine::SceneObject> m_RecordNamePicker;
    engine::Ref<engine::TextField> m_InputFieldIdValue;
    engine::Ref<engine::Button> m_RecordGOButton;
    engine::Ref<engine::Button> m_RecordCancelButton;

    InputRecorderController m_ControllableRecorder;
    bool m_RecordInProgress = false;
    bool m_PlaybackInProgress = false;
    std::vector<std::string> m_AllSequences;
    int m_ActiveSequenceID = -1;  ///< Into `m_AllSequences`; -1 for none.
    float m_CurrentSequenceDuration = 0;
    float m_StartRecordingTimestamp = 0;  ///< Game time.

    float m_LastKonamiCodeTimestamp = 0;
    std::size_t m_KonamiCode = 0;  ///< How many corners of the opening gesture have been pressed.
};

}  // namespace Tarnwell::Controls
