#pragma once

#include "backend/data/Gift.h"
#include "framework/services/http/CoreMessages.h"
#include "framework/services/mail/MailMessages.h"
#include "game/protocol/gamedata/GameData.h"
#include "game/protocol/messages/Upgrades.h"

namespace Scrimlands::Backend {

inline constexpr int MAX_TRICK_LEVEL = 30;
inline constexpr int LEVELS_PER_RANK = 5;
inline constexpr int REWARDS_PER_LEAGUE = 5;
inline constexpr int PIECES_PER_LANE = 5;

/// The first record whose field has a value; null when there is none.
template <class Records, class Field, class Value>
auto FindBy(Records& records, Field field, const Value& value) -> decltype(&*records.begin()) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

template <class Values, class Value>
bool Holds(const Values& values, const Value& value) {
    return std::ranges::find(values, value) != values.end();
}

/// The ids of the progression that a sport's rank points drive, of its only branch, and of those points.
std::string LeagueProgressionId(Sport sport);
inline constexpr char LEAGUE_BRANCH[] = "rewards";
std::string RankPointsName(Sport sport);

struct ServiceRules {
    std::string minimumClientVersion;
    std::string catalog;
    std::vector<Locale> locales;

    void Serialize(engine::Archive& archive);
};

/// One who rides the recorded rides; the content records their look in the rides' ghosts.
struct JamRival {
    std::string name;

    void Serialize(engine::Archive& archive);
};

struct JamRules {
    int fromLevel = 1;
    int minutes = 0;
    /// How long an ended jam can be claimed.
    int keptDays = 0;
    std::vector<JamRival> rivals;

    void Serialize(engine::Archive& archive);
};

struct NewPlayerRules {
    /// Without the pieces of level 1 and the starter cosmetics, which are added.
    PlayerInventoryResponseData inventory;
    std::map<Sport, std::string> presets;
    std::map<Sport, std::string> equipment;

    void Serialize(engine::Archive& archive);
};

/// The tuning that only the backend needs.
struct Rules {
    ServiceRules service;
    JamRules jams;
    NewPlayerRules newPlayer;
    std::vector<PlayerStatResponseData> stats;
    RarityChancesResponseData rarityChances;
    std::vector<Gift> finishedRunGives;
    /// What is given in place of cards that fit no trick, and of a cosmetic that is owned.
    int pointsPerUnusableCard = 0;
    int gemsPerOwnedCosmetic = 0;
    /// The sport level from which random pieces drop.
    int summonsFromLevel = 1;
    int seasonDays = 0;

    void Serialize(engine::Archive& archive);
};

/// What a sport's lanes share.
struct Lane {
    std::string pieceSet;
    /// Block ids.
    std::string start, end;

    void Serialize(engine::Archive& archive);
};

struct Tracks {
    std::map<Sport, Lane> lanes;
    /// The track that a new player starts with.
    std::string homeTrack;
    std::vector<std::string> jamTracks;
    /// The pieces of each lane, by track id.
    std::map<std::string, std::map<Sport, std::vector<std::string>>> tracks;

    void Serialize(engine::Archive& archive);
};

struct Offer {
    /// "gems" or "ad".
    std::string currency = "gems";
    int price = 0;
    std::optional<int> perDay;
    bool once = false;
    std::vector<Gift> gives;

    std::string layout, subtitle, banner;
    /// The picture behind the offer's texts; the game's own backdrop when empty.
    std::string image;
    std::optional<float> value;

    void Serialize(engine::Archive& archive);
};

struct Placement {
    std::string location;
    int order = 0;
    /// Shows the time until the shop is renewed.
    bool daily = false;
    /// How the game lays its offers out: a wide row fits three, a square one two.
    std::string layout = "ZV_OC_W_H";
    std::vector<std::string> offers;

    void Serialize(engine::Archive& archive);
};

struct Mail {
    MailResponseData message;
    std::vector<Gift> gives;
};

/// The files of content/data, with their rules and tables worked out. Never changes once it is loaded.
struct GameData {
    /// Raises `IOError`, or `FormatError` with the name of the file. `FindProblems` checks what is loaded.
    static GameData Load(const std::filesystem::path& folder);

    /// What every login is sent, but for the blocks, which `Downloads` knows.
    GameDataResponseData catalogues;

    Rules rules;
    Tracks tracks;
    std::map<std::string, Box> boxes;
    std::map<std::string, Offer> offers;
    std::map<std::string, Placement> placements;
    std::vector<Mail> mails;

    /// The wait after each level's trial, from level 1 on.
    std::vector<int> trialCooldownMinutes;
    /// Below this sport level, no cards drop for the sport's tricks.
    int upgradesFromLevel = 1;
    int missionRegenMinutes = 0;
    /// The sport level from which a mission is dealt, by its id.
    std::map<std::string, int> missionLevels;

    const ConfigResponseData& Configs() const { return catalogues.configs; }

    // Null for an unknown id.
    const TrickResponseData* FindTrick(const std::string& id) const;
    const TrackPieceResponseData* FindPiece(const std::string& id) const;
    const CosmeticResponseData* FindCosmetic(const std::string& id) const;
    const CosmeticsPresetResponseData* FindPreset(const std::string& id) const;
    const MentorResponseData* FindMentor(const std::string& id) const;
    const MissionResponseData* FindMission(const std::string& id) const;
    const ProgressionConfigResponseData* FindProgression(const std::string& id) const;

    const ChallengeResponseData& Trial(Sport sport, int level) const;
    const LeagueConfigResponseData& LeagueAt(Sport sport, int rankPoints) const;
};

/// The registry of the messages' kinds. Safe on any thread.
const engine::TypeRegistry& MessageTypes();

}  // namespace Scrimlands::Backend
