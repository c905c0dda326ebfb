#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Singletons.h"
#include "core/controls/GameControllers.h"
#include "core/controls/IControllable.h"

namespace engine {
class CanvasGroup;
}

namespace Tarnwell::Controls {

/// The input hub: it polls the sources and relays what they report to every controllable, presses over the UI
/// included. While a named lock is held nothing is relayed.
class ControlManager final : public Core::Singletons::Singleton<ControlManager> {
public:
    static constexpr float INCH = 2.54f;  ///< Centimetres.
    /// For a screen that does not tell its own: that of a phone as wide as the window.
    static constexpr float FALLBACK_SCREEN_WIDTH_CM = 6.8f;

    ControlManager() { Initialize(); }

    /// Forgets the controllables and installs the sources afresh; the locks stay.
    void Initialize();
    /// Exactly one owner calls this each frame: a second call relays the same touches again.
    void ManualUpdate();

    /// Joining and leaving both reset the controllable. One that is destroyed leaves by itself.
    void AddControllable(engine::Ref<IControllable> controllable);
    void RemoveControllable(engine::Ref<IControllable> controllable);
    void SetExclusiveControllable(engine::Ref<IControllable> controllable);
    bool IsRegistered(engine::Ref<IControllable> controllable) const;
    /// Does nothing under a lock.
    void ResetInputs();

    bool Locked() const { return !m_Locks.empty(); }
    /// The first lock resets the controllables and makes the main UI ignore pointers. Names are not counted: one
    /// release frees a name however often it was taken.
    void AddLock(std::string_view l);
    void ReleaseLock(std::string_view l);
    /// Names the UI that locks block, giving it a canvas group if it has none.
    void SetMainUIObject(engine::SceneObject& o);

    void EnableGyroscope();
    void DisableGyroscope();

    void NotifyInputPressed(int inputId, engine::Vec2 position, float timeStamp);
    void NotifyInputHeld(int inputId, engine::Vec2 position, float timeStamp);
    void NotifyInputMoved(int inputId, engine::Vec2 position, engine::Vec2 delta, float timeStamp);
    void NotifyInputReleased(int inputId, engine::Vec2 position, float timeStamp);
    void NotifyAttitudeChanged(engine::Quat orientation, float timeStamp);

    /// The topmost object of the UI that takes pointers there, if any.
    static engine::Ref<engine::SceneObject> GetCurrentUIObject(engine::Vec2 position);
    static bool IsPointerOverUIObject(engine::Vec2 position) { return static_cast<bool>(GetCurrentUIObject(position)); }

    /// From 0 to 1 across the screen.
    static engine::Vec2 ScreenToViewportPoint(engine::Vec2 pixelPosition);
    static engine::Vec2 GetScreenPosition(engine::Vec2 pixelPosition) { return ScreenToViewportPoint(pixelPosition); }
    static engine::Vec2 ScreenToCmPoint(engine::Vec2 pixelPosition);
    static engine::Vec2 GetCmPosition(engine::Vec2 pixelPosition) { return ScreenToCmPoint(pixelPosition); }

private:
    template <class... Args>
    void Relay(void (IControllable::*notify)(Args...), Args... args);
    void SetMainUIBlocksRaycasts(bool blocks);

    std::vector<engine::Ref<IControllable>> m_Controllables;
    std::vector<std::shared_ptr<BaseGameController>> m_EnabledControls;
    engine::Ref<engine::CanvasGroup> m_MainUICanvasGroup;
    std::set<std::string, std::less<>> m_Locks;
};

}  // namespace Tarnwell::Controls
