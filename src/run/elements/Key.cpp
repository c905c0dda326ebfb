#include "run/elements/Key.h"

#include "engine/host/System.h"
#include "run/flow/Data.h"
#include "run/flow/VibrationManager.h"
#include "services/sdk/GameAnalytics.h"

namespace sablewing::QXJ {

namespace sdk = Tarnwell::sdk;

void Key::Describe(engine::TypeInfo<Key>& type) {
    type.Base<Collectible>();
    type.Field("m_CollectEffect", &Key::m_CollectEffect);
}

void Key::OnTriggerWithCharacter(CharacterModel&, CharacterNeckController&) {
    const engine::Vec3 position = Object().Position();
    engine::Instantiate(*m_CollectEffect, {.position = position, .rotation = engine::Quat()});
    VibrationManager::Instance()->Vibration(HapticType::MediumImpact);
    engine::Service<sdk::GameAnalytics>().NewProgressionEvent(
        sdk::ProgressionStatus::Complete, {std::string(ANALYTICS_KEY_RECOVERED_NAME)}, Data::Current().level);
    OnRecoverKey.Raise(position);
    engine::Destroy(Object());
}

}  // namespace sablewing::QXJ
