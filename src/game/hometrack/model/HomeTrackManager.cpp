#include "game/hometrack/model/HomeTrackManager.h"

#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/startup/IStartupUI.h"
#include "framework/app/startup/StartupStage.h"
#include "framework/app/ui/UIManager.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/files/ZipUtils.h"
#include "game/hometrack/model/HomeTrackUploadOperation.h"
#include "game/hometrack/model/LaneLayout.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/messages/HomeMatches.h"
#include "game/protocol/messages/Login.h"
#include "game/runs/level/BlockDownloadOperation.h"
#include "game/runs/level/BlockManager.h"
#include "game/runs/level/Level.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/LevelState.h"
#include "game/shell/Game.h"
#include "game/shell/startup/StartupUIImpl.h"
#include "game/shell/states/RootState.h"
#include "ui/core/runtime/Updatable.h"

namespace Scrimlands {

namespace {

/// The seconds between making the download of the track and starting it.
constexpr float DOWNLOAD_DELAY = 0.1f;
/// The account's document that names the home track whose saved changes the backend lacks.
constexpr std::string_view UNSENT_CHANGES = "HomeTrackUnsentChanges";
constexpr char UNSENT_TRACK_KEY[] = "trackId";

std::string Localized(const std::string& id) {
    return App::LocalizationManager().GetString(id).value_or(id);
}

/// Two blocks overlapping by more than this stand in one place of the lane.
constexpr float OVERLAP = 0.5f;
/// Neighbouring blocks whose corners lie closer than this meet.
constexpr float JOIN = 0.05f;

float LeftEdge(const LevelControl& block) {
    return block.GetWorldPosition().x + block.LeftCornerOffset().x;
}

float RightEdge(const LevelControl& block) {
    return block.GetWorldPosition().x + block.RightCornerOffset().x;
}

/// Whether a block meets the blocks that lie before and after it; an end of the lane meets anything.
bool Joins(const LevelControl& block, const LevelControl* before, const LevelControl* after) {
    return (!before || std::abs(RightEdge(*before) - LeftEdge(block)) < JOIN) &&
           (!after || std::abs(RightEdge(block) - LeftEdge(*after)) < JOIN);
}

/// A track once stored a replaced block beside its successor, in the same place. While the lane holds too many
/// blocks, of two that overlap the one that meets its neighbours stays (the first goes when both do, as the
/// replaced block was stored first), so that trimming the lane's far end takes neither its end block nor a piece.
void DropReplacedBlocks(LaneControl& lane) {
    const auto& blocks = lane.Blocks();
    for (size_t i = 0; i + 1 < blocks.size() && int(blocks.size()) > LaneLayout::BLOCK_COUNT;) {
        const LevelControl& first = *blocks[i];
        const LevelControl& second = *blocks[i + 1];
        const LevelControl* before = i > 0 ? blocks[i - 1].Get() : nullptr;
        const LevelControl* after = i + 2 < blocks.size() ? blocks[i + 2].Get() : nullptr;
        if (RightEdge(first) - LeftEdge(second) > OVERLAP && Joins(second, before, after)) {
            Log::Warning("dropping a block stored under its successor: " + first.BlockId());
            lane.RemoveBlock(int(i));
        } else if (RightEdge(first) - LeftEdge(second) > OVERLAP && Joins(first, before, after)) {
            Log::Warning("dropping a block stored over its predecessor: " + second.BlockId());
            lane.RemoveBlock(int(i + 1));
        } else {
            ++i;
        }
    }
}

/// The home match that reports a run's missions and takes the progress that the backend answers with.
class GameHomeMatch final : public HomeMatch {
protected:
    void AddMissionProgress(const RunMissionData& missionData, HomeMatchRunResultsRequestData& results) override {
        Game::MissionManager().CreateMissionProgressionRequest(missionData, nullptr, MissionGameMode::single,
                                                               results.missionProgress);
    }

    void ApplyProgress(const FinishHomeMatchRunResponse& response) override {
        if (response.claimableChallenge && response.claimableChallenge->claimable) {
            Game::SportManager().RefreshCurrentChallengeClaimability(*response.claimableChallenge,
                                                                     Game::SelectedSport());
        }
        Game::MissionManager().RefreshMissionData(response.missions.progressBySport);
    }
};

}  // namespace

HomeTrackManager::HomeTrackManager() : m_homeMatch(New<GameHomeMatch>()) {}

// The pieces

void HomeTrackManager::ApplyLoginData(const ILoginResponse& loginResponse) {
    const auto* login = dynamic_cast<const TXLoginResponse*>(&loginResponse);
    if (!login) throw std::invalid_argument("Invalid login data");
    m_homeTrack = login->homeTrack;
    ApplyTrackPieceConfigData(login->gameData.trackPieces);
    ApplyInventoryData(login->inventory);
    // Changes saved before the game was closed, and never uploaded, go up with the next run start.
    const auto unsent = App::AccountManager().LoadLocalData<StringMap>(UNSENT_CHANGES);
    const bool hasUnsent = unsent && unsent->contains(UNSENT_TRACK_KEY) &&
                           unsent->at(UNSENT_TRACK_KEY) == m_homeTrack.trackId && !m_homeTrack.trackId.empty();
    if (hasUnsent && !HomeTrackHasChanges()) ++m_revision;
}

void HomeTrackManager::ApplyTrackPieceConfigData(std::span<const TrackPieceResponseData> data) {
    m_trackPieceConfig.clear();
    m_trackPieceConfigByBlockId.clear();
    for (const TrackPieceResponseData& piece : data) {
        m_trackPieceConfig.try_emplace(piece.id, piece);
        m_trackPieceConfigByBlockId.try_emplace(piece.blockId, piece);
    }
}

void HomeTrackManager::ApplyInventoryData(const PlayerInventoryResponseData& inventory) {
    m_trackPieces = inventory.trackPieces;
}

std::vector<TrackPieceResponseData> HomeTrackManager::GetUnlockedTrackPieces(Sport sport) const {
    std::vector<TrackPieceResponseData> pieces;
    for (const std::string& id : m_trackPieces) {
        const auto piece = m_trackPieceConfig.find(id);
        if (piece != m_trackPieceConfig.end() && piece->second.sport == sport) pieces.push_back(piece->second);
    }
    return pieces;
}

void HomeTrackManager::AddToAvailableBlocks(std::span<const LevelInfo> blocks) {
    m_availableBlocks.insert(m_availableBlocks.end(), blocks.begin(), blocks.end());
}

void HomeTrackManager::DownloadUnlockedTrackPieces() {
    if (m_downloadingUnlockedTrackPieces) return Log::Error("DOWNLOAD ALREADY ONGOING");
    std::vector<std::string> missing;
    for (const std::string& id : m_trackPieces) {
        const auto piece = m_trackPieceConfig.find(id);
        if (piece != m_trackPieceConfig.end() && !Level::Store().HasLevel(piece->second.blockId)) {
            missing.push_back(piece->second.blockId);
        }
    }
    if (missing.empty()) return Log::Info("ALL UNLOCKED LEVEL BLOCKS ALREADY DOWNLOADED");
    Log::Info("START LEVEL BLOCK DOWNLOAD");
    m_downloadingUnlockedTrackPieces = true;
    Game::BlockManager().DownloadBlocks(missing, Bind(this, [this](bool) {
                                            m_downloadingUnlockedTrackPieces = false;
                                            Log::Info("UNLOCKED TRACK PIECES DOWNLOADED");
                                        }));
}

// Entering the home track

void HomeTrackManager::EnterHomeTrack(bool enterLobby) {
    if (auto* state = m_homeTrackGameState.Get()) {
        Log::Error("ALREADY IN HOME TRACK GAME STATE");
        return enterLobby ? void(state->EnterLobbyState()) : state->EnterMainMenuState();
    }
    if (IStartupUI* startup = App::Startup().startupUI.Get()) {
        startup->EnableContentLoadingElement(StartupUIImpl::ContentLoadingParameters{false, Game::SelectedSport(), ""});
        startup->DisableGameLogoSplash();
        startup->EnableLoadingBarContainer();
        startup->SetLoadingBarText(Localized("downloading_scrimland"));
    }
    DownloadHomeTrack(enterLobby);
}

void HomeTrackManager::DownloadHomeTrack(bool enterLobby) {
    TrackResponseData track = m_homeTrack;
    // While the track saved on this device holds changes that the backend lacks, the backend's copy is older than it:
    // fetched and stored, it would take the place of the changes. Only the pieces are fetched then.
    const std::string package = track.trackAsset.substr(0, track.trackAsset.rfind('.'));
    if (HomeTrackHasChanges() && CanReadLevelPackage(package)) {
        std::erase_if(track.assets, [&](const FileResponseData& file) { return file.name == track.trackAsset; });
        // A stored info is kept as well; one that is missing or does not read is taken from the backend, which is no
        // reason to fetch the changed track over.
        if (Level::Store().HasLevel(track.trackId) && Level::Store().GetLevelInfo<LevelInfo>(track.trackId)) {
            std::erase_if(track.levelInfos, [&](const auto& info) { return info.levelId == track.trackId; });
        }
    }
    auto download = New<BlockDownloadOperation>(track, true);
    download->OnFailure.Add(
        this, [this] { App::Instance().PromptConnectionError(Bind(this, &HomeTrackManager::EnterHomeTrack, false)); });
    download->OnSuccess.Add(this, [this, enterLobby] { LoadHomeTrack(enterLobby); });
    New<Task>(DOWNLOAD_DELAY, Bind(download, [download] { download->Start(); }));
}

void HomeTrackManager::LoadHomeTrack(bool enterLobby) {
    std::optional<LevelInfo> info = Level::Store().GetLevelInfo<LevelInfo>(m_homeTrack.trackId);
    const std::string& asset = m_homeTrack.trackAsset;
    Ptr<LevelPackage> package = Level::Store().GetLevelPackage(asset.substr(0, asset.rfind('.')));

    RootState* root = Game::RootState();
    if (!root) throw InvalidOperationError("The home track needs the game's root state");
    Ptr<LevelState> levelState = root->CurrentLevelState();
    const bool isEntered = levelState && root->SubState() == levelState.Get();
    if (levelState) {
        levelState->Reset(std::move(info), std::move(package));
    } else {
        levelState = New<LevelState>(std::move(info), std::move(package));
    }
    if (IStartupUI* startup = App::Startup().startupUI.Get()) {
        startup->SetLoadingBarText(Localized("initializing_scrimland"));
    }
    levelState->OnLevelInitialized.Add(this,
                                       [this, enterLobby](LevelState& state) { EnterGameState(enterLobby, state); });
    if (isEntered) {
        levelState->CreateLevel(nullptr);  // the loading screen is up already
    } else {
        root->ChangeSubState(levelState);
    }
}

void HomeTrackManager::EnterGameState(bool enterLobby, LevelState& levelState) {
    Log::Info("level initialized, enter HomeTrackGameState");
    auto gameState = New<HomeTrackGameState>(levelState);
    m_homeTrackGameState = gameState;
    gameState->OnMainMenuEntered.Add(this, [this](bool first) { OnMainMenuEntered.Raise(first); });
    gameState->OnExitState.Add(this, &HomeTrackManager::OnExitHomeTrackGameState);
    gameState->OnEnterState.Add(this, [this, enterLobby] { ShowLobbyOrMainMenu(enterLobby); });
    levelState.ChangeSubState(gameState);
    if (UIManager* ui = App::TryUI()) ui->BlackScreenTweenOut();
}

void HomeTrackManager::ShowLobbyOrMainMenu(bool enterLobby) {
    HomeTrackGameState* state = m_homeTrackGameState.Get();
    if (!state) return;
    if (enterLobby) {
        state->EnterLobbyState();
    } else {
        state->EnterMainMenuState();
    }
}

void HomeTrackManager::OnExitHomeTrackGameState() {
    Log::Error("EXIT HOME TRACK");
    if (HomeTrackGameState* state = m_homeTrackGameState.Get()) state->OnExitState.Remove(this);
    m_homeTrackGameState = nullptr;
}

// The model of the loaded track

void HomeTrackManager::CreateTrackControl(Ptr<Level> level) {
    if (!level) {
        // A track that failed to load has no model; the run then rides whatever stands.
        m_trackControl = nullptr;
        return Log::Error("Track Control not created: no level");
    }
    auto track = New<Scrimlands::TrackControl>(level);
    engine::EntityManager& entities = Ecs::Entities();
    for (const LaneLayout& layout : LANE_LAYOUTS) {
        LaneControl& lane = track->Lane(layout.sport);
        if (int(lane.Blocks().size()) == LaneLayout::PIECE_COUNT) {
            lane.InsertBlock(0, layout.insertedStartBlock);
            lane.InsertBlock(LaneLayout::BLOCK_COUNT - 1, layout.endBlock);
        }
        DropReplacedBlocks(lane);
        while (int(lane.Blocks().size()) > LaneLayout::BLOCK_COUNT) lane.RemoveBlock(LaneLayout::BLOCK_COUNT);
    }
    for (const Sport sport : {Sport::FREERUN, Sport::BMX, Sport::SKATE}) track->Lane(sport).UpdateSpotLists();

    Log::Error("Track Control created:");
    for (const Ptr<LaneControl>& lane : track->Lanes()) {
        Log::Error(fmt::format("-{} lane:", LowerName(lane->Sport())));
        for (const Ptr<LevelControl>& block : lane->Blocks()) {
            const LevelIdentifier* id = entities.TryGet<LevelIdentifier>(block->LevelEntity());
            Log::Error(fmt::format(" -block: {} / {}", id ? id->value : "", block->BlockId()));
        }
    }
    m_trackControl = track;
    for (const LaneLayout& layout : LANE_LAYOUTS) CheckLaneEnds(layout);
}

LevelControl* HomeTrackManager::IsLevelInTrack(Sport sport, const std::string& levelId) const {
    if (!m_trackControl) return nullptr;
    for (const Ptr<LevelControl>& block : m_trackControl->Lane(sport).Blocks()) {
        if (block->BlockId() == levelId) return block.Get();
    }
    return nullptr;
}

void HomeTrackManager::CheckLaneEnds(const LaneLayout& layout) {
    LaneControl& lane = m_trackControl->Lane(layout.sport);
    const auto& blocks = lane.Blocks();
    if (blocks.empty()) return;
    if (blocks[0]->BlockId() != layout.startBlock) {
        Log::Warning("old: " + blocks[0]->BlockId());
        ReplaceBlock(lane, 0, layout.startBlock);
    }
    if (int(blocks.size()) >= LaneLayout::BLOCK_COUNT &&
        blocks[LaneLayout::BLOCK_COUNT - 1]->BlockId() != layout.endBlock) {
        Log::Warning("old: " + blocks[LaneLayout::BLOCK_COUNT - 1]->BlockId());
        ReplaceBlock(lane, LaneLayout::BLOCK_COUNT - 1, layout.endBlock);
    }
}

void HomeTrackManager::ReplaceBlock(LaneControl& lane, int blockIndex, const std::string& blockId) {
    Log::Warning(fmt::format("trying to change {} track pice at index: {} to {}", engine::EnumName(lane.Sport()),
                             blockIndex, blockId));
    if (m_trackPieceConfigByBlockId.contains(blockId)) return ReplaceBlockAfterDownload(lane, blockIndex, blockId);
    Log::Warning("download needed for: " + blockId);
    // The lane may be gone by the time that the block has arrived, with the model it belonged to.
    const Weak<LaneControl> target = &lane;
    DownloadBlock(blockId, Bind(this, [this, target, blockIndex, blockId] {
                      if (LaneControl* current = target.Get()) ReplaceBlockAfterDownload(*current, blockIndex, blockId);
                  }));
}

void HomeTrackManager::DownloadBlock(const std::string& blockId, const Action& callback) {
    // A block whose files are there but do not read is had no more than a missing one: it is fetched again.
    if (Level::Store().HasLevel(blockId) && CanReadLevelPackage(blockId)) {
        Log::Info("BLOCK ALREADY DOWNLOADED: " + blockId);
        return callback();
    }
    // A block is downloaded once however many lanes wait for it, as each try that fails starts the next.
    std::vector<Action>& waiting = m_blockDownloads[blockId];
    waiting.push_back(callback);
    if (waiting.size() == 1) StartBlockDownload(blockId);
}

void HomeTrackManager::StartBlockDownload(const std::string& blockId) {
    BlockManager* blocks = App::GetManager<BlockManager>();
    // A block that is not on offer never comes, and trying it again at once would never end.
    if (!blocks || !blocks->HasBlock(blockId)) {
        m_blockDownloads.erase(blockId);
        return Log::Error("Failed to download block: " + blockId);
    }
    Log::Info("START LEVEL BLOCK DOWNLOAD: " + blockId);
    m_downloadingUnlockedTrackPieces = true;
    blocks->DownloadBlocks(std::array{blockId}, Bind(this, [this, blockId](bool succeeded) {
                               m_downloadingUnlockedTrackPieces = false;
                               if (!succeeded) {
                                   Log::Error("LEVEL BLOCK DOWNLOAD FAILED, TRYING AGAIN: " + blockId);
                                   // In the next frame, so that a download that fails at once does not recurse.
                                   New<Task>(0, Bind(this, [this, blockId] { StartBlockDownload(blockId); }));
                                   return;
                               }
                               Log::Info("LEVEL BLOCK DOWNLOADED: " + blockId);
                               const std::vector<Action> waiting = std::move(m_blockDownloads[blockId]);
                               m_blockDownloads.erase(blockId);
                               for (const Action& callback : waiting) callback();
                           }));
}

void HomeTrackManager::ReplaceBlockAfterDownload(LaneControl& lane, int blockIndex, const std::string& blockId) {
    if (blockIndex < 0 || blockIndex >= int(lane.Blocks().size())) return;
    const std::string oldBlock = lane.Blocks()[size_t(blockIndex)]->BlockId();
    if (oldBlock == blockId) return Log::Error("existing and replacing blocks are the same");

    DeckData deck = m_trackControl ? m_trackControl->GetDeck() : DeckData{};
    if (auto blocks = deck.sports.find(lane.Sport());
        blocks != deck.sports.end() && blockIndex < int(blocks->second.size())) {
        blocks->second[size_t(blockIndex)] = {};
    }
    if (!lane.ReplaceBlock(blockIndex, blockId)) {
        return Log::Error("no block in the level store for: " + blockId);
    }
    lane.RePositionBlocks();
    // The lane's ends and spots are found again: an end block put back here would otherwise leave the lane with no
    // finish line, and every run on it would end at its first step.
    lane.UpdateSpotPositions();
    if (m_trackControl) m_trackControl->SetDeck(deck);
    MarkHomeTrackChanged();
    Log::Error(fmt::format("replaced selected block ({}) with: {}", oldBlock, blockId));
}

// Saving

void HomeTrackManager::MarkHomeTrackChanged() {
    ++m_revision;
    const auto [level, version] = LoadedHomeTrack();
    if (!level) return;
    // The note comes before the track. A game killed between the two would otherwise keep a change that it never
    // sends, and at its next start fetch the backend's older copy over it.
    StoreUnsentChanges(true);
    // Written now rather than at the next run start, which a game closed in the lobby never reaches.
    SaveLocally(*level, version);
}

std::pair<Level*, int> HomeTrackManager::LoadedHomeTrack() const {
    LevelState* levelState = Game::RootState() ? Game::RootState()->CurrentLevelState() : nullptr;
    Level* level = levelState ? levelState->Level() : nullptr;
    if (!level) return {nullptr, 0};
    const auto& info = levelState->LevelInfo();
    // A jam's track is somebody else's, and is never saved as the player's own.
    if (info && info->levelId != m_homeTrack.trackId) return {nullptr, 0};
    return {level, info ? info->version : 0};
}

void HomeTrackManager::StoreUnsentChanges(bool unsent) {
    StringMap document;
    if (unsent) document[UNSENT_TRACK_KEY] = m_homeTrack.trackId;
    App::AccountManager().SaveLocalData(UNSENT_CHANGES, document);
}

void HomeTrackManager::SaveHomeTrack(const Action& saveDone) {
    if (!HomeTrackHasChanges()) {
        Log::Error("HOME TRACK HAS NO CHANGES, NO NEED TO SAVE");
    } else if (const auto [level, version] = LoadedHomeTrack(); !level) {
        Log::Error("no level to save");
    } else {
        SaveAndUpload(*level, version);
    }
    if (saveDone) saveDone();
}

bool HomeTrackManager::SaveLocally(Level& level, int version) {
    const FileOperationResult saved = level.Save(std::string(Game::LEVEL_TYPE_TRACK), version, Game::LEVELS_PATH);
    if (saved.HasErrors()) {
        Log::Error("HOME TRACK NOT SAVED: " + saved.Error());
        return false;
    }
    Log::Error("HOME TRACK SAVED");
    return true;
}

void HomeTrackManager::SaveAndUpload(Level& level, int version) {
    if (!SaveLocally(level, version)) return;
    const std::filesystem::path folder = App::FileManager().ToAbsolutePath(std::filesystem::path(Game::LEVELS_PATH) /
                                                                           LevelManager::PACKAGE_FOLDER / level.Id());
    std::optional<Bytes> zipped = ZipUtils::ZipFolder(folder);
    if (!zipped) return Log::Error("no package to upload: " + folder.string());

    auto upload = New<HomeTrackUploadOperation>(level.SubLevels().GetAllIds(), std::move(*zipped));
    // The upload vouches only for the changes that it carries.
    const int revision = m_revision;
    upload->OnSuccess.Add(this, [this, upload = Weak<HomeTrackUploadOperation>(upload), revision] {
        Log::Error("HOME LEVEL UPLOAD SUCCESS");
        m_uploadedRevision = std::max(m_uploadedRevision, revision);
        if (upload) SetHomeTrackData(upload->ResponseData());
        if (!HomeTrackHasChanges()) StoreUnsentChanges(false);
        m_isUploading = false;
        StartNextUpload();
    });
    upload->OnFailure.Add(this, [this] {
        Log::Error("HOME LEVEL UPLOAD FAILURE");
        m_isUploading = false;
        StartNextUpload();
    });
    m_nextUpload = upload;
    if (!m_isUploading) StartNextUpload();
}

void HomeTrackManager::StartNextUpload() {
    if (!m_nextUpload) return;
    m_isUploading = true;
    Log::Error("HOME LEVEL UPLOAD START");
    const Ptr<HomeTrackUploadOperation> upload = std::exchange(m_nextUpload, nullptr);
    upload->Start();
}

void HomeTrackManager::OnDispose() {
    m_homeMatch->Dispose();
}

}  // namespace Scrimlands
