#pragma once

namespace Scrimlands::Backend {

class Downloads;
struct GameData;

/// Ids that lead nowhere or are given twice, and whatever else the backend or the game would stumble over.
std::vector<std::string> FindProblems(const GameData& data);

/// Blocks, tracks and ghosts that the data or the rides name but that are not built, or not as the data says.
std::vector<std::string> FindLevelProblems(const GameData& data, const Downloads& downloads);

/// The localisation ids that the game composes from the data.
std::set<std::string> TextIdsOf(const GameData& data);

}  // namespace Scrimlands::Backend
