#pragma once

namespace Scrimlands {

/// On every entity that is made for play on a track. Leaving the game state destroys them all.
struct GameplayInstanceTag {};

}  // namespace Scrimlands
