#include "game/riders/IPlayer.h"

#include "game/riders/players/BmxPlayer.h"

namespace Scrimlands {

Ptr<IPlayer> CreatePlayer(Sport sport, float3 position, bool isGhost) {
    switch (sport) {
        case Sport::BMX: return BmxPlayer::Create(position, isGhost);
        case Sport::SKATE:
        case Sport::FREERUN:
            // Their riders come with their own systems.
            throw InvalidOperationError(fmt::format("There is no {} rider in the game yet.", engine::EnumName(sport)));
        default: throw InvalidOperationError("A rider needs a sport.");
    }
}

}  // namespace Scrimlands
