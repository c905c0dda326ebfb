/*
 * Registers the authored fields of the analytics settings and of their remote variables under text
 * names, which is how the engine's type description reaches the members.
 */
#include "services/analytics/AnalyticsSettings.h"

namespace Tarnwell::MobileToolkit::Analytics {

// m_CurrentValue has no entry, so the value received at run time stays out of the described
// fields.
void RemoteVariable::Describe(engine::TypeInfo<RemoteVariable>& type) {
    type.Field("Key", &RemoteVariable::Key);
    type.Field("DefaultValue", &RemoteVariable::DefaultValue);
    type.Field("VariableType", &RemoteVariable::VariableType);
}

void AnalyticsSettings::Describe(engine::TypeInfo<AnalyticsSettings>& type) {
    type.Field("SendAnalyticsInDebug", &AnalyticsSettings::SendAnalyticsInDebug);
    type.Field("SendConnectionEvents", &AnalyticsSettings::SendConnectionEvents);
    // The elements are RemoteVariable objects, which have their own Describe above.
    type.Field("RemoteSettings", &AnalyticsSettings::RemoteSettings);
    type.Field("TenjinAPIKey", &AnalyticsSettings::TenjinAPIKey);
    type.Field("Adjust_AppToken", &AnalyticsSettings::Adjust_AppToken);
    type.Field("Adjust_AppTokenChina", &AnalyticsSettings::Adjust_AppTokenChina);
    type.Field("Adjust_ForceSandboxMode", &AnalyticsSettings::Adjust_ForceSandboxMode);
    type.Field("Adjust_InterShowEvent", &AnalyticsSettings::Adjust_InterShowEvent);
    type.Field("Adjust_InterShowEventChina", &AnalyticsSettings::Adjust_InterShowEventChina);
    type.Field("Adjust_RewardedShowEvent", &AnalyticsSettings::Adjust_RewardedShowEvent);
    type.Field("Adjust_RewardedShowEventChina", &AnalyticsSettings::Adjust_RewardedShowEventChina);
    // ShouldInstantiateAttribution reads this field: Default admits every platform, while Tenjin
    // or Adjust admits just that one.
    type.Field("ForcedAttribution_International", &AnalyticsSettings::ForcedAttribution_International);
    type.Field("ForcedAttribution_China", &AnalyticsSettings::ForcedAttribution_China);
}

}  // namespace Tarnwell::MobileToolkit::Analytics
