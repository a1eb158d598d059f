#pragma once

#include "framework/app/Manager.h"
#include "game/protocol/gamedata/GameData.h"

namespace Scrimlands {

/// Keeps the login's game data (the backend's catalogues and tuning) for the life of the application, so that screens
/// can read configuration long after login, and indexes the track-piece banners by id.
class GameDataManager : public MetaManager {
public:
    void ApplyLoginData(const ILoginResponse& loginResponse) override;

    /// The block as the login sent it. Readers take the part that concerns them; it changes only with a new login.
    GameDataResponseData DO_NOT_USE_THIS;

    /// The first piece in catalogue order whose block is that level; null when none is.
    const TrackPieceResponseData* GetTrackPieceByLevelId(std::string_view levelId) const;
    /// The first piece with that catalogue id; null when none has it.
    const TrackPieceResponseData* GetTrackPieceBySheetId(std::string_view sheetId) const;
    /// Null for an unknown id.
    const TrackPieceBannerResponseData* GetBanner(const std::string& bannerId) const;
    const std::map<std::string, TrackPieceBannerResponseData>& Banners() const { return m_banners; }
    /// Whether a login has been applied.
    bool HasData() const { return m_hasData; }

protected:
    void OnDispose() override {}

private:
    std::map<std::string, TrackPieceBannerResponseData> m_banners;
    bool m_hasData = false;
};

}  // namespace Scrimlands
