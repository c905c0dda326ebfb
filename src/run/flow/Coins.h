#pragma once

#include "engine/base/Event.h"

/// The coin balance of the save record.
namespace Brackenmill::GameTemplate::Coins {

/// After each change, with the difference; after `SetCoins`, with the new balance. Listeners should read the record.
inline engine::Event<int> onChanged;

/// The balance stays within what a record holds.
void Gain(int amount);
/// The balance may go below zero: ask `Enough` first.
void Spend(int amount);
void SetCoins(int amount);
bool Enough(int amount);

/// Coins that have been earned but are still on their way to the counter. They are the player's already: the record
/// is stored with them, so that a game killed during their flight loses none.
void Launch(int amount);
/// Gains what `Launch` sent.
void Land(int amount);
int InFlight();
/// The balance with what is in flight: what a save keeps.
int Kept();

}  // namespace Brackenmill::GameTemplate::Coins

namespace sablewing::QXJ {
namespace Coins = Brackenmill::GameTemplate::Coins;
}
