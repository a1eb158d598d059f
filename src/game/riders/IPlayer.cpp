/*
 * Picks the rider class for a sport and leaves the building to its `Create`.
 */
#include "game/riders/IPlayer.h"

#include "game/riders/players/BmxPlayer.h"
#include "game/riders/players/FreerunPlayer.h"
#include "game/riders/players/SkatePlayer.h"

namespace Scrimlands {

Ptr<IPlayer> CreatePlayer(Sport sport, float3 position, bool isGhost) {
    switch (sport) {
        case Sport::BMX: return BmxPlayer::Create(position, isGhost);
        case Sport::SKATE: return SkatePlayer::Create(position, isGhost);
        case Sport::FREERUN: return FreerunPlayer::Create(position, isGhost);
        // Catches `Sport::NONE` and any other value without a case, so callers never receive null
        // from here.
        default: throw InvalidOperationError("A rider needs a sport.");
    }
}

}  // namespace Scrimlands
