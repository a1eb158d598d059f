/*
 * Records of the game's content as it travels from the backend: reward boxes, tricks, cosmetics,
 * challenges, missions, track pieces and mentors. They are plain values that refer to one another
 * by string id, so following a link such as a reward's gacha is left to the reader. Items and
 * mission logic are held through base pointers instead, as their concrete kind varies.
 */
#pragma once

#include "game/protocol/Enums.h"
#include "game/protocol/gamedata/Items.h"
#include "game/protocol/records/Levels.h"

namespace Scrimlands {

/// A box of rewards, which the backend rolls.
struct GachaResponseData {
    std::string id;
    // Pointers keep each item's own kind, which a vector of base values would slice off. A copied
    // box shares its items with the first.
    std::vector<std::shared_ptr<ItemResponseData>> items;
    std::string gachaIcon;
    /// The name of the box's texture.
    std::string gachaAsset;

    void Serialize(engine::Archive& archive);
};

struct TrickResponseData {
    std::string trickId;
    std::string family;
    Rarity rarity = Rarity::COMMON;
    Sport sport = Sport::NONE;
    // Starts at 0, which no enumerator names, so `HasAny` is false for it whatever kinds are
    // asked.
    TrickType trickType{};
    TrickStyle style = TrickStyle::NONE;
    int baseScore = 0;
    float lengthSeconds = 0;
    float tailSeconds = 0;
    std::string animation;

    void Serialize(engine::Archive& archive);
};

struct CosmeticResponseData {
    std::string id;
    Rarity rarity = Rarity::COMMON;
    std::string slot;
    std::optional<Sport> sport;
    std::optional<BodyTypeData> bodyType;
    std::string asset;
    std::string icon;
    std::string objectName;
    std::string materialPath;
    std::string brandName;
    std::string brandLogo;
    // Empty is not the same as a requirement of 0; test before reading.
    std::optional<int> requiredRp;
    std::optional<int> requiredSportLevel;
    bool hideSecondaryHair = false;

    void Serialize(engine::Archive& archive);
};

struct CosmeticsPresetResponseData {
    std::string id;
    BodyTypeData bodyType = BodyTypeData::MALE;
    // The key is the slot, so a preset holds at most one cosmetic for each.
    std::map<std::string, std::string> cosmeticsBySlot;

    void Serialize(engine::Archive& archive);
};

/// The score that ends one level of a sport.
struct ChallengeResponseData {
    Sport sport = Sport::NONE;
    // `SportManager` sorts by this and then goes by position: the sixth entry of a sport serves as
    // rank 2, step 0.
    int sportLevel = 0;
    ChallengeGrade grade = ChallengeGrade::Bronze;
    int requiredScore = 0;
    std::string rewardGacha;

    void Serialize(engine::Archive& archive);
};

/// What a mission counts.
struct MissionLogicResponseData : engine::Serializable {
    std::string category;
    std::string action;

    // Virtual, since a mission reaches its logic through a base pointer. The two kinds below
    // inherit it unchanged.
    void Serialize(engine::Archive& archive) override;
};

/// Counts what runs report.
struct ExecuteMissionLogicResponseData : MissionLogicResponseData {};

/// Counts claimed jams.
struct CompleteJamMissionLogicResponseData : MissionLogicResponseData {};

struct MissionResponseData {
    std::string id;
    std::string description;
    MissionGameMode gameMode = MissionGameMode::single;
    Sport sport = Sport::NONE;
    // Null in a mission that has not been filled in.
    std::shared_ptr<MissionLogicResponseData> logic;
    int requiredAmount = 0;
    std::string rewardGacha;

    void Serialize(engine::Archive& archive);
};

struct TrackPieceResponseData {
    std::string id;
    std::string pieceSet;
    Sport sport = Sport::NONE;
    Rarity rarity = Rarity::COMMON;
    int requiredSportLevel = 0;
    std::vector<std::string> gachaPools;
    /// The level id of the block that the piece places.
    std::string blockId;
    std::vector<TrackPieceSpotData> spots;

    void Serialize(engine::Archive& archive);
};

/// A way to summon a track piece.
struct TrackPieceBannerResponseData {
    std::string bannerId;
    std::string gachaId;
    TrickStyle style = TrickStyle::NONE;
    int plywoodCost = 0;
    int freshTokenCost = 0;
    int wildTokenCost = 0;
    int darkTokenCost = 0;
    // The one price here that can be absent, as distinct from 0.
    std::optional<int> gemCost;

    void Serialize(engine::Archive& archive);
};

struct MentorResponseData {
    std::string mentorId;
    Sport sport = Sport::NONE;
    TrickStyle style = TrickStyle::NONE;
    std::optional<int> requiredSportLevel;
    int tokenCost = 0;
    std::string image;
    std::string name;
    std::string country;
    std::string quote;
    std::string color;
    std::vector<std::string> socialMediaLinks;
    /// The gacha of each upgrade.
    std::vector<std::string> rewardsPerLevel;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
