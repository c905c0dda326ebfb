/*
 * Runs the panel that lists saved input sequences, loads the selected one, and starts and stops
 * recording and playback through its recorder. The selected index, the list and the two progress
 * flags decide what the buttons do, and RefreshActiveSequence brings the recorder and the labels
 * in line with the selection. During playback the clock is driven by the playback controller's
 * events, during recording by Update. Hiding disables just the canvas, so the component still
 * receives presses and can spot the corner gesture that shows it again.
 */
#include "core/controls/recording/InputRecorderCanvas.h"

#include <fmt/format.h>

#include "core/base/Debug.h"
#include "core/controls/ControlManager.h"
#include "core/controls/recording/RecordedInputPlaybackController.h"
#include "core/text/TimeExtensions.h"
#include "engine/content/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"

namespace Tarnwell::Controls {

using engine::Vec2;
using Self = InputRecorderCanvas;

namespace {

constexpr engine::Color RECORDING_COLOR{1, 0, 0, 1};

// Viewport points with y pointing up, in the order in which they must be pressed.
constexpr Vec2 GESTURE_CORNERS[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
constexpr float GESTURE_CORNER_SIZE = 0.2f;  ///< A share of the screen's width and height.
constexpr float GESTURE_MAX_PAUSE = 1.5f;    ///< Seconds between two corners.

// For the top left corner this accepts x below 0.2 and y above 0.8. The absolute distance also
// admits points just past the screen's edge.
bool IsInCorner(Vec2 pixel, Vec2 corner) {
    const Vec2 distance = glm::abs(ControlManager::ScreenToViewportPoint(pixel) - corner);
    return distance.x < GESTURE_CORNER_SIZE && distance.y < GESTURE_CORNER_SIZE;
}

std::string ClockText(int seconds) {
    return TimeExtensions::ToCountdownString(seconds, false);
}

// Each part is padded to two digits, so 07:08:09 ends the text as "070809", and ids that differ
// just in their time sort by age within a century.
std::string CompactDateTime(engine::LocalTime time) {
    using namespace std::chrono;
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:02}{:02}{:02}-{:02}{:02}{:02}", int{date.year()} % 100, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace

void InputRecorderCanvas::Describe(engine::TypeInfo<InputRecorderCanvas>& type) {
    type.Requires<engine::Canvas>();
    type.Field("m_CloseButton", &Self::m_CloseButton);
    type.Field("m_StartRecordingButton", &Self::m_StartRecordingButton);
    type.Field("m_StartPlaybackButton", &Self::m_StartPlaybackButton);
    type.Field("m_DeleteControlSequenceButton", &Self::m_DeleteControlSequenceButton);
    type.Field("m_NextSequenceButton", &Self::m_NextSequenceButton);
    type.Field("m_PreviousSequenceButton", &Self::m_PreviousSequenceButton);
    type.Field("m_StopButton", &Self::m_StopButton);
    type.Field("m_ActiveSequenceText", &Self::m_ActiveSequenceText);
    type.Field("m_CurrentTimeText", &Self::m_CurrentTimeText);
    type.Field("m_ActiveSequenceDurationText", &Self::m_ActiveSequenceDurationText);
    type.Field("m_ActiveFilterText", &Self::m_ActiveFilterText);
    type.Field("m_ClockFill", &Self::m_ClockFill);
    type.Field("m_AutoHideToggle", &Self::m_AutoHideToggle);
    type.Field("m_RecordNamePicker", &Self::m_RecordNamePicker);
    type.Field("m_InputFieldIdValue", &Self::m_InputFieldIdValue);
    type.Field("m_RecordGOButton", &Self::m_RecordGOButton);
    type.Field("m_RecordCancelButton", &Self::m_RecordCancelButton);
}

void InputRecorderCanvas::ShowCanvas() {
    if (_Instance) return _Instance->Object().SetActive(true);
    _Instance = engine::Instantiate(*engine::LoadResourceTemplate(TEMPLATE_RESOURCE_NAME)).GetComponent<Self>();
}

// The filter becomes the first part of new file names, so characters that a file name must not
// hold are dropped here, before anything compares or uses it.
void InputRecorderCanvas::SetSequenceFilter(std::string filter) {
    *_SequenceFilter = InputRecorderController::MakeSafeForID(std::move(filter));
    if (_Instance) _Instance->RefreshSequences();
}

void InputRecorderCanvas::HandleCreate() {
    // Set here as well as in ShowCanvas, so that a panel already placed in a scene is reused and
    // not made twice.
    _Instance = this;
    // This registration feeds the corner gesture. The recorder registers itself separately, and
    // just for the length of a recording.
    ControlManager::Instance().AddControllable(this);
    RecordedInputPlaybackController::OnPlaybackUpdate.Subscribe(this, &Self::OnPlaybackUpdate);
    RecordedInputPlaybackController::OnPlaybackEnd.Subscribe(this, &Self::OnPlaybackEnd);

    m_CloseButton->onClick.Subscribe(this, &Self::OnCloseButtonClicked);
    m_StartRecordingButton->onClick.Subscribe(this, &Self::OnStartRecordingButtonClicked);
    m_StartPlaybackButton->onClick.Subscribe(this, &Self::OnStartPlaybackButtonClicked);
    m_DeleteControlSequenceButton->onClick.Subscribe(this, &Self::OnDeleteControlSequenceButtonClicked);
    m_NextSequenceButton->onClick.Subscribe(this, &Self::NextSequence);
    m_PreviousSequenceButton->onClick.Subscribe(this, &Self::PreviousSequence);
    m_StopButton->onClick.Subscribe(this, &Self::Stop);
    m_RecordGOButton->onClick.Subscribe(this, &Self::OnRecordGoButtonClicked);
    m_RecordCancelButton->onClick.Subscribe(this, &Self::OnRecordCancelButtonClicked);

    RefreshSequences();
}

void InputRecorderCanvas::HandleDestroy() {
    ControlManager& hub = ControlManager::Instance();
    if (hub.IsRegistered(this)) hub.RemoveControllable(this);
    // Writes a recording still under way to its file, and does nothing if there is none. The
    // recorder is called directly because the panel's own StopRecording would also work on labels
    // and buttons.
    m_ControllableRecorder.StopRecording();
}

void InputRecorderCanvas::Update() {
    if (!m_RecordInProgress) return;
    const std::string elapsed = ClockText(engine::FloorToInt(engine::Time::Now() - m_StartRecordingTimestamp));
    // The length of a recording under way is the time elapsed so far, so both labels show the
    // same.
    m_CurrentTimeText->SetText(elapsed);
    m_ActiveSequenceDurationText->SetText(elapsed);
}

void InputRecorderCanvas::NotifyInputPressed(int, Vec2 position, float timeStamp) {
    // The index stays within the four corners because the count goes back to 0 as soon as it
    // reaches 4.
    const bool goesOn = timeStamp - m_LastKonamiCodeTimestamp <= GESTURE_MAX_PAUSE &&
                        IsInCorner(position, GESTURE_CORNERS[m_KonamiCode]);
    // A wrong or late press is not simply dropped: if it lies in the top left corner it begins a
    // new gesture. Top left, top right, top left therefore leaves the count at 1, not 0.
    m_KonamiCode = goesOn ? m_KonamiCode + 1 : IsInCorner(position, GESTURE_CORNERS[0]) ? 1 : 0;
    m_LastKonamiCodeTimestamp = timeStamp;
    if (m_KonamiCode < std::size(GESTURE_CORNERS)) return;
    m_KonamiCode = 0;
    ShowRecordingPanel();
}

void InputRecorderCanvas::ShowRecordingPanel() {
    GetComponent<engine::Canvas>()->SetEnabled(true);
}

void InputRecorderCanvas::HideRecordingPanel() {
    GetComponent<engine::Canvas>()->SetEnabled(false);
}

void InputRecorderCanvas::ToggleButtonVisibility(bool playOrRecordInProgress) {
    m_StopButton->Object().SetActive(playOrRecordInProgress);
    for (const auto& button : {m_StartPlaybackButton, m_PreviousSequenceButton, m_NextSequenceButton,
                               m_DeleteControlSequenceButton, m_StartRecordingButton}) {
        button->Object().SetActive(!playOrRecordInProgress);
    }
}

void InputRecorderCanvas::RefreshSequences() {
    m_ActiveFilterText->SetText(SequenceFilter().empty() ? "No active filter" : "Filter: " + SequenceFilter());
    m_AllSequences = InputRecorderController::ListAllSequences(SequenceFilter());
    // An empty list gives -1, which is the mark for no selection.
    m_ActiveSequenceID = SequenceCount() - 1;
    RefreshActiveSequence();
}

void InputRecorderCanvas::RefreshActiveSequence() {
    // Loading now would replace the recording under way, and have it written over the selected file.
    if (m_RecordInProgress) return;

    const bool hasSelection = m_ActiveSequenceID >= 0;
    // Loading also leaves the session in the recorder, where StartPlayback finds it, so selection
    // and recorder must change together. The returned duration is what the clock is scaled by.
    m_CurrentSequenceDuration = hasSelection ? LoadOrReport(m_AllSequences.at(m_ActiveSequenceID)) : 0;
    m_ActiveSequenceText->SetText(hasSelection ? m_AllSequences[m_ActiveSequenceID] : "No active sequence");
    m_ActiveSequenceDurationText->SetText(ClockText(engine::CeilToInt(m_CurrentSequenceDuration)));
    m_CurrentTimeText->SetText(ClockText(0));
    SetClockFill(0);
}

// A file that cannot be read counts as 0 seconds long. The recorder empties its session before
// reading, so the previously selected sequence cannot be played under the new name.
float InputRecorderCanvas::LoadOrReport(const std::string& id) {
    try {
        return m_ControllableRecorder.LoadSequence(id);
    } catch (const std::exception& error) {
        Debug::LogErrorCat("[Input Recorder] Cannot read the sequence ", id, ": ", error.what());
        return 0;
    }
}

void InputRecorderCanvas::StepSequence(int step) {
    const int count = SequenceCount();
    // Adding the count keeps the sum from going negative. With three sequences, stepping back from
    // 0 gives (0 + 3 - 1) % 3 = 2, and stepping on from 2 gives 0. An empty list is handled first,
    // since a remainder by 0 is undefined.
    m_ActiveSequenceID = count == 0 ? -1 : (m_ActiveSequenceID + count + step) % count;
    RefreshActiveSequence();
}

void InputRecorderCanvas::OnDeleteControlSequenceButtonClicked() {
    if (m_AllSequences.empty()) return;
    // The recorder removes the file of the id it loaded last, so this has to come before
    // RefreshActiveSequence loads another.
    m_ControllableRecorder.DeleteActiveSequence();
    m_AllSequences.erase(m_AllSequences.begin() + m_ActiveSequenceID);
    // The next sequence moves into the freed place. Deleting the last of three selects index 1,
    // and deleting the only one gives -1.
    m_ActiveSequenceID = std::min(m_ActiveSequenceID, SequenceCount() - 1);
    RefreshActiveSequence();
}

// The filter comes first because ListAllSequences compares the text before the first underscore.
// With the filter "level3" and the name "jump up", the id begins with "level3_jumpup_".
std::string InputRecorderCanvas::GetNewSequenceID() const {
    std::string name = InputRecorderController::MakeSafeForID(m_InputFieldIdValue->Text());
    std::erase(name, ' ');
    return fmt::format("{}_{}_{}", SequenceFilter().empty() ? SEQUENCE_FILTER_NONE : SequenceFilter(),
                       name.empty() ? SEQUENCE_NAME_NONE : name, CompactDateTime(engine::Calendar::LocalNow()));
}

void InputRecorderCanvas::OnRecordGoButtonClicked() {
    m_RecordNamePicker->SetActive(false);
    StartRecording();
}

void InputRecorderCanvas::StartRecording() {
    // Taken once and kept, because the id holds the current time and a second call could give
    // another.
    const std::string id = GetNewSequenceID();
    // Refused while the recorder is already recording; the panel then stays as it is.
    if (!m_ControllableRecorder.StartRecording(id)) return;
    m_RecordInProgress = true;
    m_StartRecordingTimestamp = engine::Time::Now();

    m_ActiveSequenceText->SetText(id);
    ToggleButtonVisibility(true);
    // The final length is not known yet, so the bar is simply full and its colour marks the
    // recording.
    SetClockFill(1);
    SetClockColor(RECORDING_COLOR);
    if (m_AutoHideToggle->IsOn()) HideRecordingPanel();
}

void InputRecorderCanvas::StopRecording() {
    // The flag has to be cleared before RefreshActiveSequence below, which returns at once while
    // it is set.
    if (!std::exchange(m_RecordInProgress, false)) return;
    SetClockColor(engine::WHITE);
    ToggleButtonVisibility(false);

    // Writes the file, which must exist before the refresh below reads it back as the new
    // selection.
    m_ControllableRecorder.StopRecording();
    m_AllSequences.push_back(m_ControllableRecorder.ActiveSequenceID());
    m_ActiveSequenceID = SequenceCount() - 1;
    RefreshActiveSequence();
}

void InputRecorderCanvas::StartPlayback() {
    if (m_ActiveSequenceID < 0) return;
    m_PlaybackInProgress = m_ControllableRecorder.StartPlayback();
    ToggleButtonVisibility(true);
    if (m_AutoHideToggle->IsOn()) HideRecordingPanel();
}

void InputRecorderCanvas::StopPlayback() {
    m_ControllableRecorder.StopPlayback();
    m_PlaybackInProgress = false;
    RefreshActiveSequence();
    // If a recording is going on, the stop button has to stay.
    ToggleButtonVisibility(m_RecordInProgress);
}

void InputRecorderCanvas::Stop() {
    if (m_RecordInProgress) {
        StopRecording();
    } else if (m_PlaybackInProgress) {
        StopPlayback();
    }
}

void InputRecorderCanvas::OnPlaybackUpdate(float seconds) {
    m_CurrentTimeText->SetText(ClockText(engine::FloorToInt(seconds)));
    // At 3 seconds of a 12 second sequence the bar is a quarter full.
    SetClockFill(engine::InverseLerp(0, m_CurrentSequenceDuration, seconds));
}

void InputRecorderCanvas::OnPlaybackEnd() {
    StopPlayback();
    // The panel may have hidden itself when the playback started.
    ShowRecordingPanel();
}

void InputRecorderCanvas::SetClockFill(float share) {
    // The parent's width is read on each call, so the bar follows a resized panel. A share of 0.25
    // in a parent 400 wide gives 100.
    const float fullWidth = m_ClockFill->Object().Parent()->GetComponent<engine::RectTransform>()->Size().x;
    m_ClockFill->SetSizeDelta({fullWidth * share, m_ClockFill->SizeDelta().y});
}

void InputRecorderCanvas::SetClockColor(const engine::Color& color) {
    m_ClockFill->GetComponent<engine::Graphic>()->SetColor(color);
}

}  // namespace Tarnwell::Controls
