#pragma once

#include <map>

#include "core/controls/GameControllers.h"
#include "core/controls/recording/InputData.h"
#include "engine/base/Event.h"
#include "engine/base/Static.h"

namespace engine {
class SceneObject;
}

namespace Tarnwell::Controls {

/// The hub's source that replays a recording, alongside the real touches. What was pressed on the UI is pressed again.
class RecordedInputPlaybackController final : public BaseGameController {
public:
    /// There is one playback at a time: this does nothing while another is going on.
    static void StartSession(InputSession session);
    static void StopSession();

    void ManualUpdate() override;
    void PlayData(const InputData& inputData);

    /// At every pump while playing, with the seconds played.
    static inline engine::Event<float> OnPlaybackUpdate;
    /// Played to its end, as opposed to stopped.
    static inline engine::Event<> OnPlaybackEnd;

private:
    bool PressUI(const InputData& press);
    void DragUI(const InputData& move);
    void ReleaseUI(const InputData& release);

    static inline engine::Static<bool> readyToPlay;                ///< A playback is going on.
    static inline engine::Static<InputSession> m_PlaybackSession;  ///< What is still to play.
    static inline engine::Static<float> m_StartTimestamp;          ///< Game time.

    std::map<int, engine::Ref<engine::SceneObject>> m_ActiveUIObjects;  ///< What each id holds down.
};

}  // namespace Tarnwell::Controls
