#pragma once

// The names inside the game's level packages, for those who read and write them.

namespace Scrimlands::LevelFormat {

/// The distance between two points of the terrain's grid, on which blocks lie.
inline constexpr float GRID_PITCH = 0.5555556f;

// The members of the main file, one for each feature.
inline constexpr char SUB_LEVELS[] = "sub_levels";
inline constexpr char PREFABS[] = "prefabs";
inline constexpr char DECALS[] = "decals";
inline constexpr char VOXELS[] = "marching_cubes";
/// Where packages saved before kept their terrain. Only read.
inline constexpr char OLD_VOXELS[] = "voxels";

// The metadata: a sport's name, and in grid steps the points at which a rider enters and leaves a block.
inline constexpr char SPORT[] = "sport";
inline constexpr char MIN_X[] = "minX";
inline constexpr char MIN_Y[] = "minY";
inline constexpr char MAX_X[] = "maxX";
inline constexpr char MAX_Y[] = "maxY";

}  // namespace Scrimlands::LevelFormat
