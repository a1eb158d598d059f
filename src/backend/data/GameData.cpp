/*
 * Ties the backend's rules, tracks and shop records to their JSON keys and answers look-ups in a
 * loaded GameData. The loader fills these records through their Serialize methods, so a key
 * renamed here must be renamed in content/data too. The Find methods scan a catalogue from its
 * start and return a pointer into it, which holds only as long as the GameData does. Trial and
 * LeagueAt raise std::out_of_range instead of returning null, for callers that expect a match.
 */
#include "backend/data/GameData.h"

#include "engine/serialization/Archive.h"
#include "game/protocol/MessageTypes.h"

namespace Scrimlands::Backend {

// The first letter comes from the enum's own name and the rest from the lower-case one: a sport
// named ABC gives "seasonAbcLeague". The loader names the league progressions with this same
// function, so FindProgression finds them by it.
std::string LeagueProgressionId(Sport sport) {
    return fmt::format("season{}{}League", engine::EnumName(sport).front(), LowerName(sport).substr(1));
}

std::string RankPointsName(Sport sport) {
    return LowerName(sport) + "Rp";
}

void ServiceRules::Serialize(engine::Archive& archive) {
    archive("minimumClientVersion", minimumClientVersion)("catalog", catalog)("locales", locales);
}

void JamRival::Serialize(engine::Archive& archive) {
    archive("name", name);
}

void JamRules::Serialize(engine::Archive& archive) {
    archive("fromLevel", fromLevel)("minutes", minutes)("keptDays", keptDays)("rivals", rivals);
}

void NewPlayerRules::Serialize(engine::Archive& archive) {
    archive("inventory", inventory)("presets", presets)("equipment", equipment);
}

void Rules::Serialize(engine::Archive& archive) {
    archive("service", service)("jams", jams)("newPlayer", newPlayer)("stats", stats)("rarityChances", rarityChances);
    archive("finishedRunGives", finishedRunGives)("pointsPerUnusableCard", pointsPerUnusableCard);
    archive("gemsPerOwnedCosmetic", gemsPerOwnedCosmetic)("summonsFromLevel", summonsFromLevel);
    archive("seasonDays", seasonDays);
}

void Lane::Serialize(engine::Archive& archive) {
    archive("pieceSet", pieceSet)("start", start)("end", end);
}

void Tracks::Serialize(engine::Archive& archive) {
    archive("lanes", lanes)("homeTrack", homeTrack)("jamTracks", jamTracks)("tracks", tracks);
}

void Offer::Serialize(engine::Archive& archive) {
    archive("currency", currency)("price", price)("perDay", perDay)("once", once)("gives", gives);
    archive("layout", layout)("subtitle", subtitle)("banner", banner)("image", image)("value", value);
}

void Placement::Serialize(engine::Archive& archive) {
    archive("location", location)("order", order)("daily", daily)("layout", layout)("offers", offers);
}

const TrickResponseData* GameData::FindTrick(const std::string& id) const {
    return FindBy(catalogues.tricks, &TrickResponseData::trickId, id);
}

const TrackPieceResponseData* GameData::FindPiece(const std::string& id) const {
    return FindBy(catalogues.trackPieces, &TrackPieceResponseData::id, id);
}

const CosmeticResponseData* GameData::FindCosmetic(const std::string& id) const {
    return FindBy(catalogues.cosmetics, &CosmeticResponseData::id, id);
}

const CosmeticsPresetResponseData* GameData::FindPreset(const std::string& id) const {
    return FindBy(catalogues.cosmeticsPresets, &CosmeticsPresetResponseData::id, id);
}

const MentorResponseData* GameData::FindMentor(const std::string& id) const {
    return FindBy(catalogues.mentors, &MentorResponseData::mentorId, id);
}

const MissionResponseData* GameData::FindMission(const std::string& id) const {
    return FindBy(catalogues.missions, &MissionResponseData::id, id);
}

const ProgressionConfigResponseData* GameData::FindProgression(const std::string& id) const {
    return FindBy(Configs().progressionConfigs, &ProgressionConfigResponseData::progressionId, id);
}

// Levels count from 1, as the loader numbers the trials. Level 0 or one past the last trial raises
// std::out_of_range.
const ChallengeResponseData& GameData::Trial(Sport sport, int level) const {
    for (const ChallengeResponseData& trial : catalogues.challenges) {
        if (trial.sport == sport && trial.sportLevel == level) return trial;
    }
    throw std::out_of_range(fmt::format("{} has no level {}", engine::EnumName(sport), level));
}

const LeagueConfigResponseData& GameData::LeagueAt(Sport sport, int rankPoints) const {
    const LeagueConfigResponseData* reached = nullptr;
    for (const LeagueConfigResponseData& league : Configs().leagueConfigs) {
        // The last match wins, so each sport's leagues must be listed by rising startingRp. With
        // starts at 0, 500 and 1200, 700 points pass the first two and give the league at 500.
        if (league.sport == sport && league.startingRp <= rankPoints) reached = &league;
    }
    // Reached when the points lie below the sport's first league, or when the sport has no
    // leagues.
    if (!reached) throw std::out_of_range(fmt::format("No league has {} rank points", rankPoints));
    return *reached;
}

const engine::TypeRegistry& MessageTypes() {
    // A local static is built once, on the first call, even when several threads arrive together.
    // After that it is only read.
    static const engine::TypeRegistry types = [] {
        engine::TypeRegistry registry;
        RegisterMessageTypes(registry);
        return registry;
    }();
    return types;
}

}  // namespace Scrimlands::Backend
