#pragma once

namespace Scrimlands {

/// The gems that end a cooldown now: the greater of the minimum and the whole minutes left times the price per minute,
/// both rounded up. Past the end it is the minimum.
int CooldownSkipGemPrice(double minutesLeft, int minimumCost, double gemsPerMinute);

}  // namespace Scrimlands
