/*
 * Plays a recorded session back through the hub in step with game time. StartSession stores the
 * queue and start time in statics, and each ManualUpdate takes the events now due from the front
 * and hands them to PlayData. That one forwards them to the hub and, for presses made on the UI,
 * first repeats them on the scene object found there. The objects held down are kept by finger id,
 * so later moves and the release reach the same object.
 */
#include "core/controls/recording/RecordedInputPlaybackController.h"

#include "core/base/Debug.h"
#include "core/controls/ControlManager.h"
#include "engine/ui/events/EventSystem.h"

namespace Tarnwell::Controls {

using engine::PointerEventType;
using engine::Ref;
using engine::SceneObject;

namespace {

// An empty target gets nothing. The test is repeated for each type, so a target that empties
// during one event gets no further ones.
void Send(Ref<SceneObject> target, const InputData& data, std::initializer_list<PointerEventType> types) {
    const engine::PointerEvent event{
        .pointerId = data.Id, .position = data.Position, .delta = data.Delta, .hit = target};
    for (const PointerEventType type : types) {
        if (target) engine::EventSystem::SendUpwards(target, type, event);
    }
}

}  // namespace

void RecordedInputPlaybackController::StartSession(InputSession session) {
    if (*readyToPlay) return;
    *m_StartTimestamp = engine::Time::Now();
    *m_PlaybackSession = std::move(session);
    *readyToPlay = true;
}

void RecordedInputPlaybackController::StopSession() {
    m_PlaybackSession->clear();
    *readyToPlay = false;
}

void RecordedInputPlaybackController::ManualUpdate() {
    if (!*readyToPlay) return;
    const float elapsed = engine::Time::Now() - *m_StartTimestamp;
    OnPlaybackUpdate.Raise(elapsed);

    // Any handler may stop the playback.
    InputSession& session = *m_PlaybackSession;
    // Plays everything due, so a slow frame catches up in recorded order: at 0.25 s elapsed,
    // events stamped 0.10 and 0.20 go out and 0.60 waits. Each is copied and popped first, because
    // a handler that stops the playback clears this queue.
    while (!session.empty() && elapsed >= session.front().Timestamp) {
        const InputData due = session.front();
        session.pop_front();
        PlayData(due);
    }
    // After a stop by a handler the queue is empty too; the flag tells that from a natural end.
    if (*readyToPlay && session.empty()) {
        OnPlaybackEnd.Raise();
        StopSession();
    }
}

void RecordedInputPlaybackController::PlayData(const InputData& inputData) {
    ControlManager& hub = ControlManager::Instance();
    const auto& [time, id, position, event, delta, onUI] = inputData;
    switch (event) {
        case InputEvent::Held:
            hub.NotifyInputHeld(id, position, time);
            break;
        case InputEvent::Moved:
            DragUI(inputData);
            hub.NotifyInputMoved(id, position, delta, time);
            break;
        case InputEvent::Pressed:
            // A playback that was stopped with a finger down may have left an object behind.
            m_ActiveUIObjects.erase(id);
            // A UI press that finds no object now is kept from the hub as well.
            if (!onUI || PressUI(inputData)) hub.NotifyInputPressed(id, position, time);
            break;
        case InputEvent::Released:
            ReleaseUI(inputData);
            hub.NotifyInputReleased(id, position, time);
            break;
    }
}

bool RecordedInputPlaybackController::PressUI(const InputData& press) {
    const Ref<SceneObject> hit = ControlManager::GetCurrentUIObject(press.Position);
    if (!hit) {
        Debug::LogWarning("[Input Recorder] Trying to playback press event on unknown UI element");
        return false;
    }
    m_ActiveUIObjects[press.Id] = hit;
    Send(hit, press, {PointerEventType::Down, PointerEventType::BeginDrag, PointerEventType::InitializeDrag});
    return true;
}

void RecordedInputPlaybackController::DragUI(const InputData& move) {
    const auto held = m_ActiveUIObjects.find(move.Id);
    if (held != m_ActiveUIObjects.end()) Send(held->second, move, {PointerEventType::Move, PointerEventType::Drag});
}

// Takes the entry out before sending. An id that holds nothing yields an empty node, and no UI
// event is sent.
void RecordedInputPlaybackController::ReleaseUI(const InputData& release) {
    const auto held = m_ActiveUIObjects.extract(release.Id);
    if (held) Send(held.mapped(), release, {PointerEventType::Click, PointerEventType::Up, PointerEventType::EndDrag});
}

}  // namespace Tarnwell::Controls
