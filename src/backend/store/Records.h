#pragma once

#include "game/protocol/messages/Appearance.h"
#include "game/protocol/messages/Missions.h"
#include "game/protocol/records/Levels.h"

// What the backend keeps. Each of `Account`, `Jam` and `Upload` is stored as one document.

namespace Scrimlands::Backend {

/// Where a player stands in one sport.
struct Career {
    int level = 1;
    /// The level's trial is beaten, and waits to be claimed.
    bool isTrialWon = false;
    engine::DateTime trialOpensAt;
    int rankPoints = 0;
    /// By stat family. A missing one is at level 1.
    std::map<std::string, int> statLevels;

    void Serialize(engine::Archive& archive);
};

/// The missions of one sport and mode.
struct MissionBoard : PlayerSportMissionsResponseData {
    /// Missions are dealt in the order of the data, going on from here.
    std::string lastDealt;

    void Serialize(engine::Archive& archive);
};

/// A visit to the home track or to a jam, with the run that is under way. An empty id is none.
struct Visit {
    std::string id;
    std::string jamId;
    std::string runId;
    Sport sport = Sport::NONE;

    void Serialize(engine::Archive& archive);
};

/// The last request that changed the account, and its answer, for the case that it comes again.
struct Receipt {
    std::string fingerprint;
    engine::DateTime time;
    std::string answer;

    void Serialize(engine::Archive& archive);
};

/// A home track that the player has changed.
struct SavedTrack {
    FileResponseData package;
    std::vector<std::string> blocks;
    engine::DateTime savedAt;

    void Serialize(engine::Archive& archive);
};

struct Account {
    std::string id;
    /// What other players know it by.
    std::string tag;
    std::string name;
    bool hasChosenName = false;
    bool hasAcceptedTerms = false;
    /// The user of the account service that it is linked to.
    std::string identity;
    engine::DateTime createdAt;
    std::string sessionDigest;
    std::string deletionId;
    std::vector<std::string> pushTokens;
    /// The last changing request.
    Receipt receipt;
    /// The latest changing requests that carried an id, the oldest first.
    std::vector<Receipt> receipts;

    PlayerInventoryResponseData inventory;
    PlayerAppearanceResponseData appearance;
    std::optional<SavedTrack> homeTrack;
    std::map<Sport, Career> careers;
    std::vector<MissionBoard> missions;
    Visit homeVisit, jamVisit;
    /// The jams that are not claimed yet.
    std::vector<std::string> jamIds;

    /// The totals that drive the progressions, by resource name. Of rank points, the most that were ever held.
    std::map<std::string, int> xp;
    /// Both by "progression.branch".
    std::map<std::string, std::vector<int>> claimedMilestones;
    std::vector<std::string> unlockedBranches;
    int season = 0;
    bool hasViewedSeason = false;

    int shopDay = 0;
    /// Both by offer id.
    std::map<std::string, int> boughtToday;
    std::vector<std::string> boughtOnce;
    std::vector<std::string> viewedMails, claimedMails;

    void Serialize(engine::Archive& archive);
};

/// A user of the account service: a name, and what tells its password. The password itself is kept nowhere.
struct Credential {
    std::string name;
    /// Whom the account service's tokens name.
    std::string identity;
    /// In hexadecimal digits.
    std::string salt, hash;
    int iterations = 0;

    void Serialize(engine::Archive& archive);
};

/// A player or a rival in a jam, with their best run.
struct JamEntry {
    std::string tag;
    std::string name;
    bool isRival = false;
    int score = 0;
    std::optional<FileResponseData> ghost;
    int displayPlacement = 0;
    /// A rival who comes to the jam after it has begun; until then the entry is no one's to see.
    std::optional<engine::DateTime> joinsAt;

    void Serialize(engine::Archive& archive);
};

struct Jam {
    std::string id;
    Sport sport = Sport::NONE;
    std::string trackId;
    std::string ownerTag;
    bool isPremium = false;
    engine::DateTime endsAt, expiresAt;
    std::vector<JamEntry> entries;

    void Serialize(engine::Archive& archive);
};

/// Permission to send one file: a ghost when it names a jam, else a home track.
struct Upload {
    std::string id;
    std::string accountId;
    std::string md5;
    engine::DateTime expiresAt;

    std::string jamId;
    int score = 0;
    std::vector<std::string> blocks;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands::Backend
