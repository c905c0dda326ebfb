#pragma once

#include "meta/templates/BaseGameManager.h"

namespace Tarnwell::Templates::Core {

/// Opens the store's rating dialog when a state is entered and the host's condition holds.
class BaseRateTheApp : public engine::Component {
public:
    static void Describe(engine::TypeInfo<BaseRateTheApp>& type);

protected:
    /// Asked once, before the first frame.
    virtual bool ShouldDestroy() const = 0;
    virtual bool ShouldPromptRateDialog() const = 0;

private:
    void Start() override;
    void HandleStateChanged(State state) const;
    static void PromptRateDialog();

    State m_StateToShowRatePopup = State::MENU;
};

}  // namespace Tarnwell::Templates::Core
