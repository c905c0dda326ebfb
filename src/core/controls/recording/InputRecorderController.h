#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls/IControllable.h"
#include "core/controls/recording/InputData.h"
#include "engine/base/Ref.h"

namespace Tarnwell::Controls {

/// Records what the hub relays, and keeps the recordings as files in the user's data folder: a line for each event,
/// "time;id;x;y;event;dx;dy;onUI".
class InputRecorderController final : public engine::Trackable, public IControllable {
public:
    static constexpr std::string_view NAME_PREFIX = "ControlSequence";
    static constexpr std::string_view FILE_EXTENSION = ".csv";

    /// Drops path separators and control characters, which no id may hold.
    static std::string MakeSafeForID(std::string text);
    /// The file's name in the data folder. Throws std::invalid_argument for an id that is not safe.
    static std::string GetCSVFilePathFromID(std::string_view id);
    /// The ids whose first part, up to "_", is `filter`; all of them for an empty one.
    static std::vector<std::string> ListAllSequences(std::string_view filter);
    static std::string Serialize(const InputData& d);

    /// False while it is recording already.
    bool StartRecording(std::string id);
    /// Writes the file.
    void StopRecording();
    /// Plays what was last recorded or loaded; false when there is no such thing.
    bool StartPlayback();
    void StopPlayback();

    const std::string& ActiveSequenceID() const { return m_ActiveSequenceID; }
    /// Makes it the active sequence, then reads it.
    float LoadSequence(std::string id);
    /// Gives the duration in seconds. A missing file is an empty recording; a damaged one throws and leaves one.
    float DeserializeSequence(std::string_view id);
    void SerializeSequence(std::string_view id) const;
    void DeleteActiveSequence() const;

    /// Whether that finger is working the recorder's own panel.
    bool DiscardInput(int inputId) const;

    void ResetInputs() override {}
    void NotifyInputPressed(int inputId, engine::Vec2 position, float timeStamp) override;
    void NotifyInputMoved(int inputId, engine::Vec2 position, engine::Vec2 delta, float timeStamp) override;
    void NotifyInputHeld(int inputId, engine::Vec2 position, float timeStamp) override;
    void NotifyInputReleased(int inputId, engine::Vec2 position, float timeStamp) override;
    void NotifyAttitudeChanged(engine::Quat, float) override {}

private:
    void Record(InputData data);

    std::optional<InputSession> m_RecordedSession;
    bool m_RecordInProgress = false;
    float m_StartTimestamp = 0;  ///< Game time.
    std::string m_ActiveSequenceID;
    std::set<int> m_ActiveUIInputs;  ///< The ids that went down on the UI and are still down.
};

}  // namespace Tarnwell::Controls
