#pragma once

#include "backend/server/Call.h"
#include "game/protocol/messages/Jams.h"

namespace Scrimlands::Backend {

class Router;

/// Downloads, and the uploads of ghosts and home tracks.
void AddFileRoutes(Router& router);

/// What the game fetches while it starts.
std::vector<FileResponseData> StartupFiles(const Call& call);

BlocksResponseData AllBlocks(const Call& call);
/// A track of the content, by its id.
TrackResponseData BuiltTrack(const Call& call, const std::string& id);
TrackResponseData HomeTrackOf(const PlayerCall& call);

/// The ghost will join the leaderboard if its score is still the player's best when it arrives.
GhostUploadResponseData AllowGhostUpload(PlayerCall& call, const Jam& jam, int score, const std::string& md5);

}  // namespace Scrimlands::Backend
