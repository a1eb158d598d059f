/*
 * Gathers the static content into one record: one set of configs, a list for each catalogue of
 * gachas, tricks, missions and the like, and a single blocks record. Serialize hands every part to
 * the archive under its member's name.
 */
#pragma once

#include "game/protocol/gamedata/Catalogues.h"
#include "game/protocol/gamedata/Configs.h"

namespace Scrimlands {

/// The static content that comes with the login.
struct GameDataResponseData {
    ConfigResponseData configs;
    std::vector<GachaResponseData> gachas;
    std::vector<TrickResponseData> tricks;
    std::vector<CosmeticResponseData> cosmetics;
    std::vector<CosmeticsPresetResponseData> cosmeticsPresets;
    std::vector<ChallengeResponseData> challenges;
    std::vector<MissionResponseData> missions;
    std::vector<TrackPieceResponseData> trackPieces;
    std::vector<TrackPieceBannerResponseData> trackPieceBanners;
    std::vector<MentorResponseData> mentors;
    BlocksResponseData blocks;

    void Serialize(engine::Archive& archive);
};

}  // namespace Scrimlands
