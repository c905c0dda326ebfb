/*
 * Records the hub's input events with their times, saves them as lines of text in the data folder,
 * and reads them back for playback. One session in memory links it all: a recording fills it and
 * StopRecording writes it out, while LoadSequence replaces it with a file's content, and
 * StartPlayback hands over whichever is there. The active id names the file that belongs to that
 * session.
 */
#include "core/controls/recording/InputRecorderController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/controls/ControlManager.h"
#include "core/controls/recording/InputRecorderCanvas.h"
#include "core/controls/recording/RecordedInputPlaybackController.h"
#include "core/tables/CSVParser.h"
#include "engine/host/Application.h"
#include "engine/storage/Storage.h"
#include "engine/text/Strings.h"
#include "engine/ui/events/EventSystem.h"

namespace Tarnwell::Controls {

using engine::Vec2;

namespace {

constexpr int CELLS_PER_LINE = 8;

engine::Storage& Folder() {
    return engine::App().DataFolder();
}

// The column order must match Serialize: time, id, position, event, delta, on UI. A failed check
// throws, which abandons the whole file and not just the line.
InputData ReadLine(const CSV::CSVFile& table, int line) {
    if (table.ColumnCount() < CELLS_PER_LINE) throw std::out_of_range("A line of the recording has too few cells");
    const auto number = [&](int column) {
        // A time that never comes would keep the playback from ending.
        const float value = table.At(line, column).FloatValue();
        if (!std::isfinite(value)) throw engine::FormatError("The recording holds a number that is not finite");
        return value;
    };
    const int event = table.At(line, 4).IntValue();
    // Checked before the cast below, which would turn a 4 into an InputEvent that has no name.
    if (event < static_cast<int>(InputEvent::Held) || event > static_cast<int>(InputEvent::Released)) {
        throw engine::FormatError(fmt::format("The recording holds the event {}, which is none of 0 to 3", event));
    }
    return {.Timestamp = number(0),
            .Id = table.At(line, 1).IntValue(),
            .Position = {number(2), number(3)},
            .InputEvent = static_cast<InputEvent>(event),
            .Delta = {number(5), number(6)},
            .OnUI = table.At(line, 7).BoolValue()};
}

}  // namespace

std::string InputRecorderController::MakeSafeForID(std::string text) {
    // The parameter is unsigned because the bytes of non-ASCII letters may be negative as plain
    // char, and would then count as below the space and be erased.
    std::erase_if(text, [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7F; });
    return text;
}

std::string InputRecorderController::GetCSVFilePathFromID(std::string_view id) {
    // An unsuitable id is refused and not cleaned, since "a/b" would otherwise quietly become the
    // file of "ab".
    if (MakeSafeForID(std::string(id)) != id) throw std::invalid_argument("A sequence id must be a plain file name");
    return fmt::format("{}_{}{}", NAME_PREFIX, id, FILE_EXTENSION);
}

std::vector<std::string> InputRecorderController::ListAllSequences(std::string_view filter) {
    std::vector<std::string> ids;
    for (const std::string& file : Folder().List("")) {
        const std::string name = file.substr(0, file.rfind('.'));
        const std::size_t separator = name.find('_');
        // The last test skips names that GetCSVFilePathFromID would refuse, so that listed ids can
        // be loaded.
        if (!name.starts_with(NAME_PREFIX) || separator == std::string::npos || MakeSafeForID(file) != file) continue;

        const std::string id = name.substr(separator + 1);
        // The id "level3_jump_070809" belongs to the filter "level3". The whole first part must
        // match, so "level" does not list it. An id without an underscore is compared as a whole.
        if (filter.empty() || id.substr(0, id.find('_')) == filter) ids.push_back(id);
    }
    return ids;
}

// A move reads like "1.5;0;10.5;20.5;1;0.5;0.25;False". ReadLine finds the cells by position, so a
// change of order here breaks existing recordings.
std::string InputRecorderController::Serialize(const InputData& d) {
    return fmt::format("{};{};{};{};{};{};{};{}", d.Timestamp, d.Id, d.Position.x, d.Position.y,
                       static_cast<int>(d.InputEvent), d.Delta.x, d.Delta.y, d.OnUI ? "True" : "False");
}

bool InputRecorderController::StartRecording(std::string id) {
    if (m_RecordInProgress) return false;
    GetCSVFilePathFromID(id);  // Better refused now than when the recording is over.
    // From here on the former session is gone. The id was checked first, so a refused one leaves
    // the session and the active id untouched.
    m_RecordedSession.emplace();
    m_ActiveSequenceID = std::move(id);
    m_RecordInProgress = true;
    m_StartTimestamp = engine::Time::Now();
    // Comes last, when the session and the start time that Record needs are ready.
    ControlManager::Instance().AddControllable(this);
    return true;
}

void InputRecorderController::StopRecording() {
    // A second call does nothing, so the panel can call this on being destroyed without asking
    // whether a recording runs.
    if (!std::exchange(m_RecordInProgress, false)) return;
    ControlManager::Instance().RemoveControllable(this);
    SerializeSequence(m_ActiveSequenceID);
}

bool InputRecorderController::StartPlayback() {
    // There is no session until something has been recorded or loaded, and the result is then
    // false. An empty session still counts as one.
    if (m_RecordedSession) RecordedInputPlaybackController::StartSession(*m_RecordedSession);
    return m_RecordedSession.has_value();
}

void InputRecorderController::StopPlayback() {
    RecordedInputPlaybackController::StopSession();
}

float InputRecorderController::LoadSequence(std::string id) {
    m_ActiveSequenceID = std::move(id);
    return DeserializeSequence(m_ActiveSequenceID);
}

float InputRecorderController::DeserializeSequence(std::string_view id) {
    // Emptied first and filled from a local copy at the end, so a line that throws leaves an empty
    // session, not half of one or the previous one. A file that yields no table also ends as an
    // empty session, of 0 seconds.
    m_RecordedSession.emplace();
    const std::optional<CSV::CSVFile> table = CSV::CSVParser::ParseCSVFile(Folder(), GetCSVFilePathFromID(id));

    InputSession session;
    for (int line = 0; table && line < table->LineCount(); ++line) session.push_back(ReadLine(*table, line));
    m_RecordedSession = std::move(session);
    // Events are saved in the order they were recorded, so the last one's time is the duration.
    return m_RecordedSession->empty() ? 0 : m_RecordedSession->back().Timestamp;
}

void InputRecorderController::SerializeSequence(std::string_view id) const {
    std::string text;
    for (const InputData& data : m_RecordedSession.value()) text += Serialize(data) + CSV::CSVParser::LINE_ENDING;
    Folder().Write(GetCSVFilePathFromID(id), text);
}

void InputRecorderController::DeleteActiveSequence() const {
    Folder().Remove(GetCSVFilePathFromID(m_ActiveSequenceID));
}

// Keeps the use of the recorder's own panel out of the recording: the finger must have gone down
// on the UI while the selected object lies inside that panel. Presses on other UI are recorded.
bool InputRecorderController::DiscardInput(int inputId) const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    return m_ActiveUIInputs.contains(inputId) && events && events->Selected() &&
           events->Selected()->GetComponentInParent<InputRecorderCanvas>();
}

void InputRecorderController::NotifyInputPressed(int inputId, Vec2 position, float) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const bool onUI = events && events->IsPointerOverUi(inputId);
    // Must come before Record, which asks DiscardInput, which looks the finger up in this set.
    if (onUI) m_ActiveUIInputs.insert(inputId);
    Record({.Id = inputId, .Position = position, .InputEvent = InputEvent::Pressed, .OnUI = onUI});
}

void InputRecorderController::NotifyInputMoved(int inputId, Vec2 position, Vec2 delta, float) {
    Record({.Id = inputId, .Position = position, .InputEvent = InputEvent::Moved, .Delta = delta});
}

void InputRecorderController::NotifyInputHeld(int inputId, Vec2 position, float) {
    Record({.Id = inputId, .Position = position, .InputEvent = InputEvent::Held});
}

void InputRecorderController::NotifyInputReleased(int inputId, Vec2 position, float) {
    m_ActiveUIInputs.erase(inputId);
    Record({.Id = inputId, .Position = position, .InputEvent = InputEvent::Released});
}

void InputRecorderController::Record(InputData data) {
    if (!m_RecordInProgress || DiscardInput(data.Id)) return;
    // Replaces whatever time the caller left in the data: an event at game time 12.5 in a
    // recording begun at 10 is stored as 2.5.
    data.Timestamp = engine::Time::Now() - m_StartTimestamp;
    m_RecordedSession->push_back(data);
}

}  // namespace Tarnwell::Controls
