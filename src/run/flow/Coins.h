#pragma once

#include "engine/base/Event.h"

/// The coin balance of the save record.
namespace Brackenmill::GameTemplate::Coins {

/// After each change, with the difference; after `SetCoins`, with the new balance. Listeners should read the record.
inline engine::Event<int> onChanged;

void Gain(int amount);
/// The balance may go below zero: ask `Enough` first.
void Spend(int amount);
void SetCoins(int amount);
bool Enough(int amount);

}  // namespace Brackenmill::GameTemplate::Coins

namespace sablewing::QXJ {
namespace Coins = Brackenmill::GameTemplate::Coins;
}
