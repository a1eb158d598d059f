#pragma once

#include "engine/serialization/EnumNames.h"
#include "game/hometrack/model/DeckData.h"
#include "game/protocol/Enums.h"

namespace engine {
class Archive;
}

namespace Scrimlands {

/// Where the player stands with the offer to sign in with the publisher's account.
enum class ZVLoginStatus { NOT_ASKED = 0, REFUSED = 1, LOGGED_IN = 2 };
ENUM_NAMES(ZVLoginStatus, NOT_ASKED, REFUSED, LOGGED_IN)

/// The best score of a track in each sport. Its document is the map itself, keyed by the sports' names.
struct TrackScoreData {
    /// Replaces any stored score.
    void AddScore(Sport sport, int score) { scores[sport] = score; }
    /// 0 when there is none.
    int GetScore(Sport sport) const;

    std::map<Sport, int> scores;
};

void SerializeValue(engine::Archive& archive, TrackScoreData& scores);

/// What the device alone keeps of a player, per stored account, under the name "playerData".
struct LocalPlayerData {
    static constexpr std::string_view DOCUMENT_NAME = "playerData";

    /// By level id.
    std::map<std::string, TrackScoreData> trackScores;
    /// By level id: the tricks placed on the track's spots.
    std::map<std::string, DeckData> decks;
    Sport selectedSport = Sport::BMX;
    ZVLoginStatus zvLoginStatus = ZVLoginStatus::NOT_ASKED;
    std::map<Sport, bool> firstJamJoined;
    std::map<Sport, bool> firstJamHosted;
    std::map<Sport, bool> rankTrialsStarted;
    /// The player has chosen the sport to start with, so that a new start of the game does not ask again.
    bool starterSportChosen = false;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
