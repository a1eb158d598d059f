#include "backend/topics/Waits.h"

#include "backend/topics/Grant.h"

namespace Scrimlands::Backend {

void PayToSkip(PlayerCall& call, engine::DateTime end, int minimumGems, float gemsPerMinute, int expectedGems) {
    const auto priceAt = [&](engine::DateTime time) {
        const auto minutes = std::chrono::ceil<std::chrono::minutes>(end - time).count();
        return std::max(minimumGems, int(std::ceil(double(minutes) * gemsPerMinute)));
    };
    Require(expectedGems >= priceAt(call.now + CLOCK_TOLERANCE), Status::CONFLICT, "The price is higher than expected");
    Pay(call.account.inventory.gems, std::min(expectedGems, priceAt(call.now)));
}

void RegenerateTickets(PlayerCall& call) {
    const EnergyConfigResponseData& config = call.data.Configs().energyConfig;
    const std::chrono::minutes interval(config.regenIntervalMinutes);
    const int maximum = call.account.inventory.maxEnergy;
    EnergyResponseData& tickets = call.account.inventory.energy;
    while (tickets.amount < maximum && tickets.lastRegenAt + interval <= call.now) {
        tickets.amount = std::min(maximum, tickets.amount + config.regenAmount);
        tickets.lastRegenAt += interval;
    }
    if (tickets.amount >= maximum) tickets.lastRegenAt = call.now;  // the wait begins when one is spent
}

}  // namespace Scrimlands::Backend
