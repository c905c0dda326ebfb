/*
 * Polls the input sources and fans out what they report. A source calls one of the notify methods,
 * which goes through Relay to the registered controllables in the order they joined. The set of
 * lock names decides whether Relay passes anything on, and when it stops or starts being empty,
 * the main UI's raycasts are switched too.
 */
#include "core/controls/ControlManager.h"

#include <algorithm>

#include "core/base/Debug.h"
#include "core/controls/recording/RecordedInputPlaybackController.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"

namespace Tarnwell::Controls {

using engine::Ref;
using engine::Vec2;

void ControlManager::Initialize() {
    m_Controllables.clear();
    // Fresh sources start with the gyroscope off, so it has to be enabled again after this.
    m_EnabledControls = {std::make_shared<MobileGameController>(), std::make_shared<RecordedInputPlaybackController>()};
}

void ControlManager::ManualUpdate() {
    // Drops those destroyed since the last poll; Relay skips a null that turns up later in the
    // frame.
    std::erase(m_Controllables, nullptr);
    for (std::size_t i = 0; i < m_EnabledControls.size(); ++i) {
        // Held here, in case a handler installs the sources afresh.
        const std::shared_ptr<BaseGameController> source = m_EnabledControls[i];
        source->ManualUpdate();
    }
}

bool ControlManager::IsRegistered(Ref<IControllable> controllable) const {
    return std::ranges::find(m_Controllables, controllable) != m_Controllables.end();
}

void ControlManager::AddControllable(Ref<IControllable> controllable) {
    if (IsRegistered(controllable)) return Debug::LogWarning("Adding an already added controller !");
    m_Controllables.push_back(controllable);
    // Called directly and not through Relay, so a newcomer is reset even under a lock.
    controllable->ResetInputs();
}

void ControlManager::RemoveControllable(Ref<IControllable> controllable) {
    if (!IsRegistered(controllable)) return Debug::LogWarning("Removing an unknown controller !");
    controllable->ResetInputs();
    std::erase(m_Controllables, controllable);
}

void ControlManager::SetExclusiveControllable(Ref<IControllable> controllable) {
    // Takes the back entry afresh on every pass, since a reset may change the list. If the given
    // controllable was registered already, it is reset twice: on leaving and on joining.
    while (!m_Controllables.empty()) {
        const Ref<IControllable> last = m_Controllables.back();
        if (last) last->ResetInputs();
        std::erase(m_Controllables, last);
    }
    AddControllable(controllable);
}

template <class... Args>
void ControlManager::Relay(void (IControllable::*notify)(Args...), Args... args) {
    // Asked once for an event: a first lock that a handler takes midway resets the controllables,
    // but those later in the list still get this event.
    if (Locked()) return;
    // By index, because a handler may change the list; one that it adds hears this event too.
    for (std::size_t i = 0; i < m_Controllables.size(); ++i) {
        if (IControllable* controllable = m_Controllables[i].Get()) (controllable->*notify)(args...);
    }
}

void ControlManager::ResetInputs() {
    Relay(&IControllable::ResetInputs);
}

void ControlManager::NotifyInputPressed(int inputId, Vec2 position, float timeStamp) {
    Relay(&IControllable::NotifyInputPressed, inputId, position, timeStamp);
}

void ControlManager::NotifyInputHeld(int inputId, Vec2 position, float timeStamp) {
    Relay(&IControllable::NotifyInputHeld, inputId, position, timeStamp);
}

void ControlManager::NotifyInputMoved(int inputId, Vec2 position, Vec2 delta, float timeStamp) {
    Relay(&IControllable::NotifyInputMoved, inputId, position, delta, timeStamp);
}

void ControlManager::NotifyInputReleased(int inputId, Vec2 position, float timeStamp) {
    Relay(&IControllable::NotifyInputReleased, inputId, position, timeStamp);
}

void ControlManager::NotifyAttitudeChanged(engine::Quat orientation, float timeStamp) {
    Relay(&IControllable::NotifyAttitudeChanged, orientation, timeStamp);
}

void ControlManager::AddLock(std::string_view l) {
    if (!Locked()) {
        // Must come before the name is stored, because Relay drops the reset once a lock is held.
        ResetInputs();
        SetMainUIBlocksRaycasts(false);
    }
    m_Locks.emplace(l);
}

void ControlManager::ReleaseLock(std::string_view l) {
    const auto held = m_Locks.find(l);
    if (held == m_Locks.end()) return;
    m_Locks.erase(held);
    // With locks A and B held, releasing A changes nothing for the UI; releasing B then brings it
    // back.
    if (!Locked()) SetMainUIBlocksRaycasts(true);
}

void ControlManager::SetMainUIObject(engine::SceneObject& o) {
    m_MainUICanvasGroup = o.GetComponent<engine::CanvasGroup>();
    if (!m_MainUICanvasGroup) m_MainUICanvasGroup = o.AddComponent<engine::CanvasGroup>();
}

void ControlManager::SetMainUIBlocksRaycasts(bool blocks) {
    if (m_MainUICanvasGroup) m_MainUICanvasGroup->SetBlocksRaycasts(blocks);
}

void ControlManager::EnableGyroscope() {
    for (const auto& source : m_EnabledControls) source->EnableGyroscope();
}

void ControlManager::DisableGyroscope() {
    for (const auto& source : m_EnabledControls) source->DisableGyroscope();
}

Ref<engine::SceneObject> ControlManager::GetCurrentUIObject(Vec2 position) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    // Without an event system nothing counts as UI, so a press is taken as beside it.
    return events ? events->Raycast(position) : nullptr;
}

Vec2 ControlManager::ScreenToViewportPoint(Vec2 pixelPosition) {
    return pixelPosition / Vec2(engine::Screen::Size());
}

Vec2 ControlManager::ScreenToCmPoint(Vec2 pixelPosition) {
    const float reported = engine::Screen::Dpi();
    // A width of 1080 pixels with no reported density gives 1080 / 6.8 * 2.54, about 403 dots per
    // inch, so the full width measures 6.8 cm.
    const float dpi = reported > 0 ? reported : engine::Screen::Width() / FALLBACK_SCREEN_WIDTH_CM * INCH;
    return pixelPosition / dpi * INCH;
}

}  // namespace Tarnwell::Controls
