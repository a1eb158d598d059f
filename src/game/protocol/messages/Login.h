/*
 * The login answer, which gathers the player's account, possessions, jams, missions, shop and
 * season in one message built from the records of the other message headers. The player record is
 * the template argument of the framework's LoginResponse, so the game's extra player fields travel
 * inside the framework's own part of the answer.
 */
#pragma once

#include "framework/services/http/CoreMessages.h"
#include "framework/services/mail/MailMessages.h"
#include "game/protocol/gamedata/GameData.h"
#include "game/protocol/messages/Appearance.h"
#include "game/protocol/messages/Challenges.h"
#include "game/protocol/messages/Jams.h"
#include "game/protocol/messages/Missions.h"
#include "game/protocol/messages/Seasons.h"
#include "game/protocol/messages/Shop.h"
#include "game/protocol/messages/Upgrades.h"

namespace Scrimlands {

struct PlayerMatchmakingResponseData {
    int rp = 0;
    /// The name of a `League`.
    std::string league;

    void Serialize(engine::Archive& archive);
};

struct PlayerSeasonResponseData {
    bool viewed = false;

    void Serialize(engine::Archive& archive);
};

struct TXPlayerResponseData : PlayerResponseData {
    /// Keyed by the sport's name.
    std::map<std::string, PlayerMatchmakingResponseData> matchmakingBySport;
    // Holds just whether the season was viewed. The season's number and dates are in
    // TXLoginResponse::season.
    PlayerSeasonResponseData season;
    // May be absent, so check it before use.
    std::optional<PlayerAppearanceResponseData> appearance;

    // Overrides a virtual function, so these fields travel even when the framework serializes the
    // player through a base reference.
    void Serialize(engine::Archive& archive) override;
};

/// Everything that the game knows of the player and of its content when it starts.
struct TXLoginResponse : LoginResponse<TXPlayerResponseData> {
    PlayerInventoryResponseData inventory;
    PlayerProgressionResponseData progression;
    GameDataResponseData gameData;
    std::vector<JamMatchResponseData> jams;
    PlayerChallengesResponseData challenges;
    PlayerMissionsResponseData missions;
    TrackResponseData homeTrack;
    MailLoginResponseData mails;
    PlayerStatsResponseData stats;
    ShopResponseData shop;
    SeasonResponseData season;
    std::vector<std::string> pushNotificationTokens;

    void Serialize(engine::Archive& archive) override;
};

}  // namespace Scrimlands
