#include "game/meta/sports/SkipPrice.h"

namespace Scrimlands {

int CooldownSkipGemPrice(double minutesLeft, int minimumCost, double gemsPerMinute) {
    const double price = std::ceil(std::ceil(minutesLeft) * gemsPerMinute);
    // A price beyond an int, from a rate or countdown of the backend, is the dearest that an int holds.
    const double bounded =
        std::clamp(price, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return std::max(minimumCost, static_cast<int>(bounded));
}

}  // namespace Scrimlands
