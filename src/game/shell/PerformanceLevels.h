#pragma once

namespace Scrimlands {

/// The rules of the performance level: how many fixed steps of 1/60 s run in each rendered frame (1, 2 or 3: 60, 30
/// or 20 frames a second), and 0 for the automatic choice.
namespace PerformanceLevels {

/// The level that the player's setting "PERFORMANCE_KEY" forces: 0 automatic, 1 the slowest, 2 the middle, 3 the
/// fastest. None for a value outside 0..3, which changes nothing.
std::optional<int> ForSetting(int value);

/// What the automatic choice applies after a second in which `ticks` updates ran at level `current`; none to keep it.
/// It starts at 60 frames a second, steps down when fewer than 40 updates ran, and back up when more than 40 did.
std::optional<int> NextAutomatic(int current, int ticks, bool canUpscale);

}  // namespace PerformanceLevels

}  // namespace Scrimlands
