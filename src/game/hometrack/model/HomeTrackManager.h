#pragma once

#include "framework/app/Manager.h"
#include "game/hometrack/model/HomeMatch.h"
#include "game/meta/player/IPlayerInventoryManager.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/protocol/records/Inventory.h"
#include "game/runs/level/LevelInfo.h"

namespace Scrimlands {

class HomeTrackGameState;
class HomeTrackUploadOperation;
class LaneControl;
class Level;
class LevelControl;
class LevelState;
class TrackControl;
struct LaneLayout;

/// The player's own track and the pieces for it. It also keeps the model of whichever track is loaded.
class HomeTrackManager : public MetaManager, public IPlayerInventoryManager {
public:
    using TrackPieceConfig = std::map<std::string, TrackPieceResponseData>;

    HomeTrackManager();

    void ApplyLoginData(const ILoginResponse& loginResponse) override;
    void ApplyTrackPieceConfigData(std::span<const TrackPieceResponseData> data);
    /// Every update of the inventory comes here too.
    void ApplyInventoryData(const PlayerInventoryResponseData& inventory) override;

    /// By piece id.
    const TrackPieceConfig& GetTrackPieceConfigData() const { return m_trackPieceConfig; }
    const TrackPieceConfig& GetTrackPieceConfigByBlockIdData() const { return m_trackPieceConfigByBlockId; }
    /// The ids of the owned pieces.
    const std::vector<std::string>& GetUnlockedTrackPieces() const { return m_trackPieces; }
    std::vector<TrackPieceResponseData> GetUnlockedTrackPieces(Sport sport) const;
    /// Fetches those of their blocks that the level store lacks.
    void DownloadUnlockedTrackPieces();

    /// As the backend last sent it.
    const TrackResponseData& HomeTrack() const { return m_homeTrack; }
    void SetHomeTrackData(TrackResponseData track) { m_homeTrack = std::move(track); }
    Scrimlands::HomeMatch& HomeMatch() const { return *m_homeMatch; }

    /// Fetches and loads the track as needed, and shows its lobby or the main menu.
    void EnterHomeTrack(bool enterLobby);

    /// Builds the model of a loaded track, and gives its lanes the right start and end blocks.
    void CreateTrackControl(Ptr<Level> level);
    bool HasTrackControl() const { return bool(m_trackControl); }
    Scrimlands::TrackControl& TrackControl() const { return *m_trackControl; }
    /// The lane's block of that level id, or null.
    LevelControl* IsLevelInTrack(Sport sport, const std::string& levelId) const;

    /// True from a change of blocks until the backend has that change, across restarts of the game.
    bool HomeTrackHasChanges() const { return m_revision != m_uploadedRevision; }
    /// Saves the changed track at once, so that a game closed before the next run keeps the change; the upload
    /// waits for the run.
    void MarkHomeTrackChanged();
    /// Saves a changed track and starts its upload. Calls back at once.
    void SaveHomeTrack(const Action& saveDone = {});

    const std::vector<LevelInfo>& AvailableBlocks() const { return m_availableBlocks; }
    void AddToAvailableBlocks(const LevelInfo& block) { m_availableBlocks.push_back(block); }
    void AddToAvailableBlocks(std::span<const LevelInfo> blocks);
    void ClearAvailableBlocks() { m_availableBlocks.clear(); }

    /// With whether it is the first time since the track was entered.
    Event<bool> OnMainMenuEntered;

protected:
    void OnDispose() override;

private:
    void DownloadHomeTrack(bool enterLobby);
    void LoadHomeTrack(bool enterLobby);
    void EnterGameState(bool enterLobby, LevelState& levelState);
    void ShowLobbyOrMainMenu(bool enterLobby);
    void OnExitHomeTrackGameState();

    void CheckLaneEnds(const LaneLayout& layout);
    void ReplaceBlock(LaneControl& lane, int blockIndex, const std::string& blockId);
    void DownloadBlock(const std::string& blockId, const Action& callback);
    void StartBlockDownload(const std::string& blockId);
    void ReplaceBlockAfterDownload(LaneControl& lane, int blockIndex, const std::string& blockId);

    /// The loaded home track with the version of its level info, or null when another track is loaded.
    std::pair<Level*, int> LoadedHomeTrack() const;
    bool SaveLocally(Level& level, int version);
    void SaveAndUpload(Level& level, int version);
    /// Notes in the account's documents whether the saved track holds changes that the backend lacks.
    void StoreUnsentChanges(bool unsent);
    void StartNextUpload();

    TrackPieceConfig m_trackPieceConfig;
    TrackPieceConfig m_trackPieceConfigByBlockId;
    std::vector<std::string> m_trackPieces;
    std::vector<LevelInfo> m_availableBlocks;
    bool m_downloadingUnlockedTrackPieces = false;
    /// What waits for each block that is being downloaded.
    std::map<std::string, std::vector<Action>> m_blockDownloads;

    TrackResponseData m_homeTrack;
    Ptr<Scrimlands::HomeMatch> m_homeMatch;
    Weak<HomeTrackGameState> m_homeTrackGameState;
    Ptr<Scrimlands::TrackControl> m_trackControl;

    /// Counts the changes, so that an upload vouches only for those that it carried.
    int m_revision = 0;
    int m_uploadedRevision = 0;
    /// Uploads go one at a time, lest an older track overtake a newer one.
    bool m_isUploading = false;
    Ptr<HomeTrackUploadOperation> m_nextUpload;
};

}  // namespace Scrimlands
