#include "run/flow/Coins.h"

#include "core/save/BaseData.h"

namespace Brackenmill::GameTemplate::Coins {

namespace {
int& Balance() {
    return SaveSystem::BaseData::Instance().coins;
}
}  // namespace

void Gain(int amount) {
    Balance() += amount;
    onChanged.Raise(amount);
}

void Spend(int amount) {
    Gain(-amount);
}

void SetCoins(int amount) {
    Balance() = amount;
    onChanged.Raise(amount);
}

bool Enough(int amount) {
    return Balance() >= amount;
}

}  // namespace Brackenmill::GameTemplate::Coins
