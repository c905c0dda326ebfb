#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace Tarnwell {
class RecordFields;
}

namespace Brackenmill::SaveSystem {

/// Base of the one record that holds all that a game remembers. Making a record makes it the current one.
class BaseData : public engine::Trackable {
public:
    BaseData() { _Instance = this; }

    /// Beyond any play, and far enough below the largest int that the game can go on adding. Counts are kept within it
    /// wherever they are set, so that a stored one beyond it can only be damage.
    static constexpr int MAX_COUNT = 1'000'000'000;

    /// The current record. Throws when there is none.
    static BaseData& Instance();
    static void SetInstance(engine::Ref<BaseData> record) { _Instance = record; }
    /// Empty when there is no current record; throws std::bad_cast when it is of another class.
    template <class T>
    static engine::Ref<T> GetInstance() {
        return _Instance ? &dynamic_cast<T&>(*_Instance) : nullptr;
    }

    /// Names what is stored (see core/save/Record.h). An override calls its base first.
    virtual void ListFields(Tarnwell::RecordFields& fields);

    std::string version = "0.0.0";  ///< Of the application that last stored the record.
    int coins = 0;
    bool firstConnection = false;
    bool vibrations = true;
    bool sounds = true;

private:
    static inline engine::Ref<BaseData> _Instance;
};

class LevelBasedData : public BaseData {
public:
    void ListFields(Tarnwell::RecordFields& fields) override;

    int level = 0;  ///< The one to play next, counted from 0.

protected:
    LevelBasedData() = default;
};

}  // namespace Brackenmill::SaveSystem

namespace Brackenmill::GameTemplate::Snippets {

/// The record of the template's example game.
class Data final : public SaveSystem::LevelBasedData {};

}  // namespace Brackenmill::GameTemplate::Snippets
