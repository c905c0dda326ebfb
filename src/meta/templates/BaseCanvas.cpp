/*
 * Opens and closes screens as coroutines, and prepares them when the interface manager is created.
 * Show and Hide test the canvas and the progress flag, then start a routine on the manager, not on
 * the screen. Each routine brackets the screen's own animation between BeginSequence and
 * EndSequence, which set and clear the flag and the input lock. The canvas is enabled before the
 * opening animation and disabled after the closing one, so it is on during both.
 */
#include "meta/templates/BaseCanvas.h"

#include "core/controls/ControlManager.h"
#include "engine/ui/Canvas.h"

namespace Tarnwell::Templates::Core {

using Controls::ControlManager;

void BaseCanvas::Describe(engine::TypeInfo<BaseCanvas>& type) {
    type.Requires<engine::Canvas>();
    type.Field("m_LockInputsDuringSequence", &BaseCanvas::m_LockInputsDuringSequence);
    type.Field("m_BroadcastMessages", &BaseCanvas::m_BroadcastMessages);
    type.Operation("Show", &BaseCanvas::Show);
    type.Operation("Hide", &BaseCanvas::Hide);
}

engine::Canvas& BaseCanvas::_Canvas() const {
    // Looked up on first use and then kept, so the canvas can be asked for even before Initialize
    // has run.
    if (!m_Canvas) m_Canvas = GetComponent<engine::Canvas>();
    return *m_Canvas;
}

bool BaseCanvas::_Shown() const {
    return _Canvas().Enabled();
}

void BaseCanvas::Initialize() {
    // Reached both from the screen's own HandleCreate and from the manager's loop. The exchange
    // lets only the first call through, so a later one cannot close a screen that has been opened
    // since.
    if (std::exchange(m_Initialized, true)) return;
    Object().SetActive(true);
    _Canvas().SetEnabled(false);
}

void BaseCanvas::Show() {
    if (!_Shown() && !m_SequenceInProgress) BaseInterfaceManager::Instance()->StartRoutine(Co_Show(this));
}

void BaseCanvas::Hide() {
    if (_Shown() && !m_SequenceInProgress) BaseInterfaceManager::Instance()->StartRoutine(Co_Hide(this));
}

engine::Routine BaseCanvas::Co_Show(engine::Ref<BaseCanvas> screen) {
    screen->BeginSequence();
    screen->SetShown(true);
    co_await screen->_Show();
    screen->EndSequence();
}

engine::Routine BaseCanvas::Co_Hide(engine::Ref<BaseCanvas> screen) {
    screen->BeginSequence();
    co_await screen->_Hide();
    screen->SetShown(false);
    screen->EndSequence();
}

void BaseCanvas::BeginSequence() {
    m_SequenceInProgress = true;
    if (m_LockInputsDuringSequence) ControlManager::Instance().AddLock(Object().Name());
}

void BaseCanvas::SetShown(bool shown) {
    _Canvas().SetEnabled(shown);
    if (m_BroadcastMessages) Object().BroadcastMessage(shown ? "OnShow" : "OnHide");
}

void BaseCanvas::EndSequence() {
    m_SequenceInProgress = false;
    // The lock is keyed by the object's name, so that name must not change between BeginSequence
    // and here.
    if (m_LockInputsDuringSequence) ControlManager::Instance().ReleaseLock(Object().Name());
}

void BaseInterfaceManager::Describe(engine::TypeInfo<BaseInterfaceManager>& type) {
    type.Field("m_CNV_MENU", &BaseInterfaceManager::m_CNV_MENU);
    type.Field("m_CNV_INGAME", &BaseInterfaceManager::m_CNV_INGAME);
    type.Field("m_CNV_SETTINGS", &BaseInterfaceManager::m_CNV_SETTINGS);
    type.Field("m_CNV_COINS", &BaseInterfaceManager::m_CNV_COINS);
    type.Field("m_CNV_SHOP", &BaseInterfaceManager::m_CNV_SHOP);
}

void BaseInterfaceManager::HandleCreate() {
    ControlManager::Instance().SetMainUIObject(Object());
    BaseGameManager::Instance()->OnStateChanged.Subscribe(this, &BaseInterfaceManager::Load);
    // A screen authored as inactive is found only with IncludeInactive; Initialize then switches
    // its object on.
    for (const auto& screen : Object().GetComponentsInChildren<BaseCanvas>(engine::Search::IncludeInactive)) {
        screen->Initialize();
    }
}

}  // namespace Tarnwell::Templates::Core
