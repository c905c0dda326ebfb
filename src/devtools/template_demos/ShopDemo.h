#pragma once

#include "meta/templates/BaseCanvas.h"
#include "meta/templates/BaseDataManager.h"

/// The least that a host of the shop package needs.
namespace Tarnwell::Shop::Demo {

class DEMO_ShopData final : public Templates::Core::BaseData {
public:
    static DEMO_ShopData& Instance() { return dynamic_cast<DEMO_ShopData&>(BaseData::Instance()); }
};

class DEMO_ShopDataManager final : public Templates::Core::BaseDataManager {
public:
    static engine::Ref<DEMO_ShopDataManager> Instance() { return _Instance().As<DEMO_ShopDataManager>(); }

    DEMO_ShopData& Data() const { return *m_Data; }

private:
    void LoadData() override { m_Data = Templates::Core::Save::Load<DEMO_ShopData>(); }

    engine::Ref<DEMO_ShopData> m_Data;
};

/// Gives a new player the shop's first skin, and starts in the menu.
class DEMO_ShopGameManager final : public Templates::Core::BaseGameManager {
private:
    void HandleCreate() override;
    void Start() override { InMenu(); }
};

class DEMO_ShopInterfaceManager final : public Templates::Core::BaseInterfaceManager {
private:
    void Load(Templates::Core::State state) override;
};

}  // namespace Tarnwell::Shop::Demo
