#include "game/meta/sports/SkipPrice.h"

namespace Scrimlands {

int CooldownSkipGemPrice(double minutesLeft, int minimumCost, double gemsPerMinute) {
    const double price = std::ceil(std::ceil(minutesLeft) * gemsPerMinute);
    return std::max(minimumCost, static_cast<int>(price));
}

}  // namespace Scrimlands
