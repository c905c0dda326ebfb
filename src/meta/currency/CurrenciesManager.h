/*
 * Gives the scene one place to reach the coin and key counters, handed out as references to the
 * bound components.
 */
#pragma once

#include "core/base/Singletons.h"
#include "meta/currency/CoinManager.h"
#include "meta/currency/KeyManager.h"

namespace sablewing::QXJ {

/// The way to the two counters.
class CurrenciesManager final : public Tarnwell::Core::Singletons::SceneSingleton<CurrenciesManager> {
public:
    static void Describe(engine::TypeInfo<CurrenciesManager>& type) {
        type.Field("m_CoinManager", &CurrenciesManager::m_CoinManager);
        type.Field("m_KeyManager", &CurrenciesManager::m_KeyManager);
    }

    // Both references must be bound before use. `QXJ::` is needed because the method hides the
    // type of the same name.
    QXJ::CoinManager& CoinManager() const { return *m_CoinManager; }
    QXJ::KeyManager& KeyManager() const { return *m_KeyManager; }

    engine::Ref<QXJ::CoinManager> m_CoinManager;
    engine::Ref<QXJ::KeyManager> m_KeyManager;
};

}  // namespace sablewing::QXJ
