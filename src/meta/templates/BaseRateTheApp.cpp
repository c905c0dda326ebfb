/*
 * Asks for a rating when the game manager announces the configured state. Start either removes the
 * component or subscribes it to those announcements.
 */
#include "meta/templates/BaseRateTheApp.h"

#include "services/native/VQJNative.h"

namespace Tarnwell::Templates::Core {

void BaseRateTheApp::Describe(engine::TypeInfo<BaseRateTheApp>& type) {
    type.Field("m_StateToShowRatePopup", &BaseRateTheApp::m_StateToShowRatePopup);
}

void BaseRateTheApp::Start() {
    if (ShouldDestroy()) return engine::DestroyComponent(this);
    BaseGameManager::Instance()->OnStateChanged.Subscribe(this, &BaseRateTheApp::HandleStateChanged);
}

void BaseRateTheApp::HandleStateChanged(State state) const {
    // The state is compared first, so the host's condition is asked only on a match. ChangeState
    // also announces an unchanged state, which can prompt again.
    if (state == m_StateToShowRatePopup && ShouldPromptRateDialog()) PromptRateDialog();
}

void BaseRateTheApp::PromptRateDialog() {
    MobileToolkit::Native::VQJNative::Dialogs().ShowRateDialog();
}

}  // namespace Tarnwell::Templates::Core
