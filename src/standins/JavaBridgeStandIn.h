#pragma once

#include <string>

#include "services/sdk/JavaBridge.h"
#include "standins/StandIn.h"

namespace standins {

class PlaceholderDialog;

/// Plays the Java helper and the system's vibrator. Dialogs are drawn in the game's look; the rest is only recorded.
/// Failing, every call throws. It needs no network.
class JavaBridgeStandIn final : public StandIn, public Tarnwell::sdk::JavaBridge {
public:
    JavaBridgeStandIn() : StandIn("Java") { m_Latency = 0; }

    Tarnwell::sdk::JavaHandle OpenClass(const std::string& name) override;
    Tarnwell::sdk::JavaHandle OpenPlayerClass() override;

private:
    class Object;

    Tarnwell::sdk::JavaHandle MakeHelperClass();
    Tarnwell::sdk::JavaHandle MakeDialogs();
    void ShowMessage(const Tarnwell::sdk::JavaArguments& texts);

    std::string m_CallbackObject;  ///< The name of the scene object that answers go to.
    engine::Ref<PlaceholderDialog> m_Message;
    engine::Ref<PlaceholderDialog> m_Loader;
    engine::Ref<PlaceholderDialog> m_RatePrompt;
};

}  // namespace standins
