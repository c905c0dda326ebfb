#include "standins/RegisterStandins.h"

#include "engine/content/Registry.h"
#include "services/RegisterServices.h"
#include "standins/AudioAdsStandIn.h"
#include "standins/DeviceStandIns.h"
#include "standins/GameAnalyticsStandIn.h"
#include "standins/JavaBridgeStandIn.h"
#include "standins/MediationStandIn.h"
#include "standins/Placeholders.h"
#include "standins/Recorders.h"

namespace standins {

void RegisterStandins(engine::Registry& registry) {
    Tarnwell::RegisterServices(registry);

    namespace sdk = Tarnwell::sdk;
    registry.Provide<sdk::Adjust, AdjustStandIn>();
    registry.Provide<sdk::AudioAds, AudioAdsStandIn>();
    registry.Provide<sdk::CustomEvents, CustomEventsStandIn>();
    registry.Provide<sdk::Facebook, FacebookStandIn>();
    registry.Provide<sdk::Firebase, FirebaseStandIn>();
    registry.Provide<sdk::GameAnalytics, GameAnalyticsStandIn>();
    registry.Provide<sdk::HeaderBidding, HeaderBiddingStandIn>();
    registry.Provide<sdk::JavaBridge, JavaBridgeStandIn>();
    registry.Provide<sdk::Mediation, MediationStandIn>();
    registry.Provide<sdk::Network, NetworkStandIn>();
    registry.Provide<sdk::NotificationCenter, NotificationCenterStandIn>();
    registry.Provide<engine::Haptics, HapticsStandIn>();
    // Answers that have come due are delivered in the input phase, so callbacks reach the game at
    // one fixed point of the frame.
    registry.AddSystem(engine::Phase::Input, &PendingAnswers::DeliverDue);

    // These types describe their fields to the engine and have to be registered for templates and
    // settings to use them.
    registry.Add<PlaceholderAd>();
    registry.Add<PlaceholderDialog>();
    registry.Add<RemoteConfig>();
}

}  // namespace standins
