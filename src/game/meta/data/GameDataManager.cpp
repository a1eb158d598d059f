/*
 * Keeps a copy of the login's game data and finds track pieces and banners in it. The lookups
 * return null for an unknown id, and otherwise pointers into the stored data, which must not be
 * kept across another ApplyLoginData.
 */
#include "game/meta/data/GameDataManager.h"

#include "game/meta/data/LoginData.h"
#include "game/protocol/messages/Login.h"

namespace Scrimlands {

void GameDataManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const TXLoginResponse& login = RequireTXLogin(loginResponse);
    DO_NOT_USE_THIS = login.gameData;
    // The index is rebuilt from nothing so banners of an earlier login do not linger.
    m_banners.clear();
    for (const TrackPieceBannerResponseData& banner : DO_NOT_USE_THIS.trackPieceBanners) {
        m_banners.emplace(banner.bannerId, banner);
    }
    // Set last, once both the copy and the banner index are complete.
    m_hasData = true;
}

const TrackPieceResponseData* GameDataManager::GetTrackPieceByLevelId(std::string_view levelId) const {
    for (const TrackPieceResponseData& piece : DO_NOT_USE_THIS.trackPieces) {
        if (piece.blockId == levelId) return &piece;
    }
    return nullptr;
}

const TrackPieceResponseData* GameDataManager::GetTrackPieceBySheetId(std::string_view sheetId) const {
    for (const TrackPieceResponseData& piece : DO_NOT_USE_THIS.trackPieces) {
        if (piece.id == sheetId) return &piece;
    }
    return nullptr;
}

const TrackPieceBannerResponseData* GameDataManager::GetBanner(const std::string& bannerId) const {
    const auto found = m_banners.find(bannerId);
    return found == m_banners.end() ? nullptr : &found->second;
}

}  // namespace Scrimlands
