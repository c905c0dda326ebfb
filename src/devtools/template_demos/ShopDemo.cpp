/*
 * Prepares the saved record for the shop demo and turns each state into a set of screens to show
 * and hide.
 */
#include "devtools/template_demos/ShopDemo.h"

#include "meta/templates/Skins.h"

namespace Tarnwell::Shop::Demo {

using Templates::Core::SkinManager;
using Templates::Core::SkinUnlockMethod;
using Templates::Core::State;

void DEMO_ShopGameManager::HandleCreate() {
    DEMO_ShopData& record = DEMO_ShopData::Instance();
    // A record that already has a skin is left as it is; otherwise each launch would unlock one
    // more.
    if (!record.UnlockedSkins.empty()) return;
    const auto first = SkinManager::Instance()->GetLockedSkins(SkinUnlockMethod::Shop).at(0);
    first->Unlock();
    record.CurrentSkinId = first->GetID();
}

void DEMO_ShopInterfaceManager::Load(State state) {
    using Screens = std::initializer_list<engine::Ref<Templates::Core::BaseCanvas>>;
    // Screens in neither list stay as they are: going from the menu to the settings leaves the
    // menu and the coins up.
    const auto change = [](Screens shown, Screens hidden) {
        for (const auto& screen : shown) screen->Show();
        for (const auto& screen : hidden) screen->Hide();
    };
    if (state == State::MENU) change({m_CNV_MENU, m_CNV_COINS}, {m_CNV_SETTINGS, m_CNV_INGAME, m_CNV_SHOP});
    if (state == State::INGAME) change({m_CNV_INGAME}, {m_CNV_SETTINGS, m_CNV_MENU});
    if (state == State::SHOP) change({m_CNV_SHOP, m_CNV_COINS}, {m_CNV_MENU});
    if (state == State::SETTINGS) change({m_CNV_SETTINGS}, {m_CNV_INGAME});
}

}  // namespace Tarnwell::Shop::Demo
