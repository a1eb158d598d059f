/*
 * Saves and loads the device's record of a player, with one Serialize for both directions. Decks
 * take a detour through plain maps, which are filled before the archive runs when writing and
 * moved back into the decks after it when reading.
 */
#include "game/shell/player/LocalPlayerData.h"

#include "engine/serialization/Archive.h"

namespace Scrimlands {

int TrackScoreData::GetScore(Sport sport) const {
    const auto found = scores.find(sport);
    return found == scores.end() ? 0 : found->second;
}

void SerializeValue(engine::Archive& archive, TrackScoreData& scores) {
    archive.Value(scores.scores);
}

void LocalPlayerData::Serialize(engine::Archive& archive) {
    // A deck's document is its map of sports; going through that map keeps this record readable on its own.
    std::map<std::string, std::map<Sport, DeckData::SportData>> deckDocuments;
    if (archive.IsWriting()) {
        for (const auto& [levelId, deck] : decks) deckDocuments[levelId] = deck.sports;
    }
    archive("trackScores", trackScores)("decks", deckDocuments)("selectedSport", selectedSport)(
        "zvLoginStatus", zvLoginStatus)("firstJamJoined", firstJamJoined)("firstJamHosted", firstJamHosted)(
        "rankTrialsStarted", rankTrialsStarted)("starterSportChosen", starterSportChosen);
    if (archive.IsReading()) {
        // Cleared first, so that loading into a record already in use leaves no deck behind that
        // the document lacks.
        decks.clear();
        for (auto& [levelId, sports] : deckDocuments) decks[levelId].sports = std::move(sports);
    }
}

}  // namespace Scrimlands
