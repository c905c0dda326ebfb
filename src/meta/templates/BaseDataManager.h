#pragma once

#include <optional>

#include "core/base/Singletons.h"
#include "meta/templates/BaseData.h"

namespace Tarnwell::Templates::Core {

/// Loads the record on creation, and stores it on pause and on quit. Register a host's manager to be created before
/// whatever reads the record. The scene must hold a haptics manager.
class BaseDataManager : public Tarnwell::Core::Singletons::ProtectedSceneSingleton<BaseDataManager> {
public:
    static void Describe(engine::TypeInfo<BaseDataManager>& type);

    static engine::Ref<BaseDataManager> Instance() { return _Instance(); }

    BaseData& Data() const { return BaseData::Instance(); }
    int Coins() const { return Data().Coins; }

    /// `position` is where the coins come from, for an animation. Both keep the balance within what the game's coins
    /// may hold.
    void WinCoins(int value, std::optional<engine::Vec3> position = {});
    /// Spending more than there is warns, and leaves none.
    void SpendCoins(int value);

    void PrepareSaveAndStore() { Save::StampAndStore(Data()); }

    engine::Event<> OnCoinsChanged;  ///< After each of the other two.
    engine::Event<int, std::optional<engine::Vec3>> OnCoinsEarned;
    engine::Event<int> OnCoinsSpent;

protected:
    /// Calls `Save::Load` for the host's record.
    virtual void LoadData() = 0;

    void HandleCreate() override;
    void HandlePause(bool paused) override;
    void HandleQuit() override { PrepareSaveAndStore(); }

private:
    void GrantCoins(int value) { WinCoins(value); }
    void InitializeAudioAndHaptics() const;
    /// Saves at the end of the frame, once however often it is asked for in it.
    void RequestSave();
    engine::Routine SaveAtEndOfFrame();

    engine::RoutineHandle m_PendingSave;
};

}  // namespace Tarnwell::Templates::Core
