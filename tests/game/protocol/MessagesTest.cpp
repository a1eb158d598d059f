// The wire format, written out by hand, so that the game and the backend cannot agree on a mistake.

#include "engine/serialization/Archive.h"
#include "game/protocol/MessageTypes.h"
#include "game/protocol/messages/Files.h"
#include "game/protocol/messages/HomeMatches.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands {
namespace {

using engine::Json;

// Most tests read hand-written JSON into a message and write it out again. The registry is filled
// once for each test and passed to both directions, because items and mission logic need it to
// find the class that a "$type" names.
class MessagesTest : public testing::Test {
protected:
    MessagesTest() { RegisterMessageTypes(types); }

    template <class Message>
    Message Read(std::string_view json) {
        return engine::Read<Message>(Json::Parse(json), {&types});
    }

    /// Every member must be known, and none may be missing: it is written back just as it was read.
    template <class Message>
    void ExpectExactly(std::string_view json) {
        // Reading drops a member that the type does not know, and writing adds one that the text
        // left out, so either mistake makes the two strings differ. The expected text is parsed
        // and printed too, which takes the spacing and line breaks of the literal out of the
        // comparison.
        EXPECT_EQ(engine::Write(Read<Message>(json), {&types}).ToString(), Json::Parse(json).ToString());
    }

    engine::TypeRegistry types;
};

TEST_F(MessagesTest, RequestsHaveTheirMembers) {
    // This request is built in C++ and compared with literal text, so it checks the written form
    // without relying on the reader. The values are given by position: a new or moved member in
    // these structs changes what each one means. The outcome goes out by its name, not as a
    // number.
    const FinishJamMatchRunRequest bail{"r", {MatchRunOutcome::bailed, 7, {{"feature", "flips", 2}}}};
    EXPECT_EQ(
        engine::Write(bail).ToString(),
        R"({"runId":"r","results":{"outcome":"bailed","score":7,"missionProgress":[{"category":"feature","action":"flips","amount":2}]}})");

    ExpectExactly<JamMatchRunResultsRequestData>(
        R"({"outcome": "finished", "score": 1, "missionProgress": [], "ghostMd5": "ab"})");
    // Requests carry the cost that the player was shown, in tickets and in gems, as members of
    // their own, so a renamed member would fail here.
    ExpectExactly<JoinJamMatchRequest>(
        R"({"sport": "SKATE", "expectedTicketCost": 2, "buyMissingTickets": true, "expectedGemCost": 10, "displayPlacement": 1})");
    ExpectExactly<ClaimChallengeRequest>(R"({"sport": "FREERUN", "sportLevel": 3, "grade": "Silver"})");
    ExpectExactly<SkipMissionRegenRequest>(R"({"gameMode": "multi", "sport": "BMX", "expectedGemCost": 4})");
    ExpectExactly<ChangeAppearanceRequest>(
        R"({"bodyType": "FEMALE", "sport": "BMX", "cosmeticsBySlot": {"hair": "h"}})");
    ExpectExactly<StartHomeTrackSaveRequest>(R"({"sublevels": ["a"], "assetMd5": "ab"})");
}

TEST_F(MessagesTest, AnswersAndRecordsHaveTheirMembers) {
    // Maps keep their keys as JSON member names, also where the key is a sport, as in
    // "mentorTokens". Times have to come back as the same text, in whole seconds and with the
    // final Z.
    ExpectExactly<PlayerInventoryResponseData>(R"({
        "gems": 1, "skillPoints": 2, "energy": {"amount": 3, "lastRegenAt": "2030-01-02T03:04:05Z"}, "maxEnergy": 4,
        "superEnergy": 5, "premiumTickets": 6, "plywood": 7, "tricks": {"t": 8}, "trickCards": {"t": 9},
        "trackTokens": {"wild": 10}, "trackPieces": ["p"], "streetCred": 11, "mentors": {"m": 0},
        "mentorTokens": {"FREERUN": 12}, "statPoints": 13, "cosmetics": ["c"]})");
    // The fractions in these messages, such as 0.5 and 0.25, are exact in binary, so they print as
    // they were read. A value like 0.1 could come back with other digits if it were stored as a
    // float.
    ExpectExactly<TrickResponseData>(R"({
        "trickId": "t", "family": "f", "rarity": "EPIC", "sport": "BMX", "trickType": "grindSpot", "style": "DARK",
        "baseScore": 400, "lengthSeconds": 0.5, "tailSeconds": 0.25, "animation": "a"})");
    // The letter case has to survive as well: the style of a spot is "wild" here, while the style
    // of a trick above is "DARK".
    ExpectExactly<TrackPieceResponseData>(R"({
        "id": "p", "pieceSet": "s", "sport": "SKATE", "rarity": "RARE", "requiredSportLevel": 2, "gachaPools": ["g"],
        "blockId": "b", "spots": [{"spotType": "AIR", "positionX": 1.5, "positionY": 2.5, "style": "wild", "slotCount": 1}]})");
    ExpectExactly<TrackResponseData>(R"({
        "trackId": "t", "trackAsset": "t.track", "levelInfos": [{"version": 2, "levelId": "t", "levelType": "track",
        "lastModified": "2030-01-02T03:04:05Z", "sublevels": ["b"], "sports": ["BMX"], "spots": []}], "assets": []})");
    ExpectExactly<TrickCardConfigResponseData>(R"({
        "commonMultipliersByLevel": [1.5], "rareMultipliersByLevel": [], "epicMultipliersByLevel": [],
        "skillPointMultipliersByLeve": [2.5]})");
    ExpectExactly<LeagueConfigResponseData>(R"({
        "sport": "BMX", "leagueName": "ZELVANE", "startingRp": 9, "rewardByPosition": ["g"], "rpChangeByPosition": [-5]})");
    ExpectExactly<FinishHomeMatchRunResponse>(R"({
        "claimableChallenge": {"grade": "Gold", "requiredScore": 5, "claimable": true},
        "leaderboard": [{"name": "n", "score": 1, "publicPlayerId": "p"}],
        "missions": {"progressBySport": [{"gameMode": "single", "sport": "BMX",
            "missions": [{"missionId": "m", "currentAmount": 2, "claimable": false}], "nextRegenTime": "2030-01-02T03:04:05Z"}]}})");
}

TEST_F(MessagesTest, ItemsAndMissionLogicNameTheirKinds) {
    // One list holds nine kinds of item, and each must come back as its own class with its own
    // members. An item read as a common base would lose, for example, the rounding rule or the
    // override chances. Members differ between kinds that look alike: an energy item has no
    // category, and a mentor token item writes its sport in small letters.
    ExpectExactly<GachaResponseData>(R"({"id": "g", "items": [
        {"$type": "BasicResourceItemResponseData", "category": "resource", "resourceId": "gems", "minAmount": 1, "maxAmount": 2,
         "multiplier": false, "roundingRule": {"interval": 5}, "rollingMode": "CHANCE", "chance": 0.5},
        {"$type": "EnergyItemResponseData", "resourceId": "e", "minAmount": 1, "maxAmount": 2, "rollingMode": "WEIGHTED", "chance": 0.5},
        {"$type": "GachaItemResponseData", "pool": "p", "id": "i", "minAmount": 1, "maxAmount": 2, "rollingMode": "CHANCE", "chance": 0.5},
        {"$type": "CosmeticItemResponseData", "category": "c", "pool": "p", "id": "i", "rollingMode": "CHANCE", "enforcedRarity": "EPIC",
         "overrideChances": {"common": 0.5, "rare": 0.25, "epic": 0.25}, "chance": 0.5},
        {"$type": "TrickCardItemResponseData", "pool": "p", "id": "i", "minAmount": 1, "maxAmount": 2, "multiplier": true,
         "sport": "BMX", "style": "ANY", "rollingMode": "CHANCE", "chance": 0.5},
        {"$type": "TrackPieceItemResponseData", "pool": "p", "id": "i", "minAmount": 1, "maxAmount": 2, "rollingMode": "CHANCE", "chance": 0.5},
        {"$type": "TrackTokenItemResponseData", "pool": "p", "id": "i", "style": "wild", "minAmount": 1, "maxAmount": 2,
         "rollingMode": "CHANCE", "chance": 0.5},
        {"$type": "MentorTokenItemResponseData", "pool": "p", "id": "i", "sport": "bmx", "minAmount": 1, "maxAmount": 2,
         "rollingMode": "CHANCE", "chance": 0.5},
        {"$type": "ProgressionUnlockItemResponseData", "progressionId": "s", "branch": "paid", "rollingMode": "CHANCE", "chance": 0.5}
        ], "gachaIcon": "i", "gachaAsset": "a"})");
    // The logic of a mission is chosen by "$type" in the same way, this time for a single member
    // instead of a list.
    ExpectExactly<MissionResponseData>(R"({"id": "m", "description": "d", "gameMode": "multi", "sport": "SKATE",
        "logic": {"$type": "CompleteJamMissionLogicResponseData", "category": "complete", "action": "jams"},
        "requiredAmount": 2, "rewardGacha": "g"})");

    // This name is not accepted as a kind, and reading fails with an exception instead of skipping
    // the item or leaving a hole in the list.
    EXPECT_THROW(Read<GachaResponseData>(R"({"items": [{"$type": "BasicItemResponseData"}]})"), FormatError);
}

TEST_F(MessagesTest, WhatIsMissingOrNullKeepsItsDefault) {
    // An empty object is not the same as a missing one: the limit exists and holds its defaults,
    // -1 and -3, while the absent visuals stay unset. The unknown member is ignored, so a backend
    // that sends more than this type knows does not break the read.
    const auto offer = Read<OfferResponseData>(R"({"purchaseLimit": {}, "somethingNew": 1})");
    EXPECT_EQ(offer.purchaseLimit.value().purchasesLeft, -1);
    EXPECT_EQ(offer.purchaseLimit.value().purchaseLimit, -3);
    EXPECT_FALSE(offer.visuals);
    EXPECT_EQ(int(Read<TrickResponseData>(R"({"trickId": "t"})").trickType), 0);  // no kind, not a quick trick

    // A login with most of its parts left out must still be readable. The null for "jams" leaves
    // an empty list, and the account without an appearance leaves that optional unset, which code
    // using it has to check.
    const auto login = Read<TXLoginResponse>(R"({
        "session": {"sessionId": "s"}, "jams": null, "challenges": {"challengesBySport": []},
        "account": {"id": "a", "tag": "t", "matchmakingBySport": {"BMX": {"rp": 7, "league": "Gold"}}},
        "progression": {"resources": {"playerXp": 3}, "sportLevels": {"FREERUN": 4}},
        "gameData": {"configs": {"challengeConfig": {"maxSportLevel": 52}}}})");
    EXPECT_EQ(login.AccountId(), "a");
    // Matchmaking is looked up by the sport's name as text, the sport levels below by the enum,
    // though both are written with names on the wire.
    EXPECT_EQ(login.account.matchmakingBySport.at("BMX").rp, 7);
    EXPECT_EQ(login.progression.resources.at("playerXp"), 3);
    EXPECT_EQ(login.progression.sportLevels.at(Sport::FREERUN), 4);
    EXPECT_EQ(login.gameData.configs.challengeConfig.maxSportLevel, 52);
    EXPECT_TRUE(login.jams.empty());
    EXPECT_FALSE(login.account.appearance);
}

}  // namespace
}  // namespace Scrimlands
