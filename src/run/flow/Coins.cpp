/*
 * Works on the coins field of the current save record and keeps the coins in flight in a separate
 * count outside it. Land moves an amount from that count into the balance.
 */
#include "run/flow/Coins.h"

#include <algorithm>

#include "core/save/BaseData.h"
#include "engine/base/Static.h"
#include "run/flow/DataLimits.h"

namespace Brackenmill::GameTemplate::Coins {

namespace {

using SaveSystem::BaseData;

engine::Static<int> s_InFlight;

int& Balance() {
    return BaseData::Instance().coins;
}

/// Within what a record may hold, whatever is added.
int Bounded(long long amount) {
    return sablewing::QXJ::COIN_LIMIT.Clamp(amount);
}

}  // namespace

void Gain(int amount) {
    // The sum is made as a long long, so that one beyond int is clamped instead of overflowing.
    Balance() = Bounded(static_cast<long long>(Balance()) + amount);
    onChanged.Raise(amount);
}

void Spend(int amount) {
    Gain(-amount);
}

void SetCoins(int amount) {
    Balance() = Bounded(amount);
    onChanged.Raise(amount);
}

bool Enough(int amount) {
    return Balance() >= amount;
}

void Launch(int amount) {
    *s_InFlight = Bounded(static_cast<long long>(*s_InFlight) + amount);
}

// Landing more than is in flight still gains the full amount; only the count stops at 0.
void Land(int amount) {
    *s_InFlight = std::max(0, *s_InFlight - amount);
    Gain(amount);
}

int InFlight() {
    return *s_InFlight;
}

int Kept() {
    return Bounded(static_cast<long long>(Balance()) + *s_InFlight);
}

}  // namespace Brackenmill::GameTemplate::Coins
