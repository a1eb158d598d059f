// The rider of a ghost: made for the recording's sport, without physics.

#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/ghosts/GhostPlayer.h"

namespace Scrimlands {

namespace {

Ptr<IPlayer> CreateGhostRider(const GhostData& data, float zPosition) {
    const Sport sport = data.Sport();
    if (sport != Sport::BMX && sport != Sport::SKATE && sport != Sport::FREERUN) {
        throw NotSupportedError("Ghost player not implemented for sport: " + engine::EnumName(sport));
    }
    Ptr<IPlayer> rider = CreatePlayer(sport, {0, 0, zPosition}, true);
    PlayerExtensions::DisablePhysics(*rider);
    return rider;
}

}  // namespace

GhostPlayer::GhostPlayer(Ptr<GhostData> data, float zPosition)
    : GhostPlayer(data, CreateGhostRider(*data, zPosition)) {}

}  // namespace Scrimlands
