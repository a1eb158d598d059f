#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/LevelControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/runs/level/Level.h"
#include "game/shell/Game.h"
#include "game/shell/consent/ZVCmpConsentManager.h"
#include "game/shell/states/RootState.h"
#include "journeys/ScreensJourney.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Scrimlands::Sport;
using Tolvex::App;

/// Saves of the home track, by the players of one device.
class HomeTrackSaveJourney : public ScreensJourney {
protected:
    /// Not owned by a new player.
    static constexpr char KICKER[] = "bmx_driftwood_kicker";

    static Scrimlands::LaneControl& BmxLane() { return Game::HomeTrackManager().TrackControl().Lane(Sport::BMX); }

    /// Changes the lane's blocks as the menus do, saves the track as a run start does, and runs until the backend
    /// has it.
    bool SaveWith(const std::vector<std::pair<int, std::string>>& replacements) {
        Scrimlands::LaneControl& lane = BmxLane();
        for (const auto& [index, blockId] : replacements)
            if (!lane.ReplaceBlock(index, blockId)) return false;
        lane.RePositionBlocks();
        Game::HomeTrackManager().MarkHomeTrackChanged();
        Game::HomeTrackManager().SaveHomeTrack();
        return Until([] { return !Game::HomeTrackManager().HomeTrackHasChanges(); }, 30);
    }

    /// The pieces that the loaded track uses and the signed-in player does not own.
    static std::vector<std::string> UnownedInTrack() {
        const Scrimlands::HomeTrackManager& manager = Game::HomeTrackManager();
        const auto& owned = manager.GetUnlockedTrackPieces();
        std::vector<std::string> unowned;
        for (const Kandrel::Ptr<Scrimlands::LaneControl>& lane : manager.TrackControl().Lanes()) {
            for (const Kandrel::Ptr<Scrimlands::LevelControl>& block : lane->Blocks()) {
                const auto piece = manager.GetTrackPieceConfigByBlockIdData().find(block->BlockId());
                if (piece != manager.GetTrackPieceConfigByBlockIdData().end() &&
                    std::ranges::find(owned, piece->second.id) == owned.end())
                    unowned.push_back(block->BlockId());
            }
        }
        return unowned;
    }
};

TEST_F(HomeTrackSaveJourney, TheNextPlayerOnTheDeviceGetsTheFirstTrackNotTheOneTheDeletedPlayerSaved) {
    // The first player wins the kicker, puts it into the lane and saves.
    EditAndRestart(
        [](Scrimlands::Backend::Account& account) { account.inventory.trackPieces.push_back(std::string(KICKER)); });
    Game::HomeTrackManager().DownloadUnlockedTrackPieces();
    ASSERT_TRUE(
        Until([] { return Scrimlands::Level::Store().GetLevelPrefab<Scrimlands::Level>(KICKER) != nullptr; }, 60))
        << Report();
    ASSERT_TRUE(SaveWith({{1, KICKER}})) << Report();
    ASSERT_TRUE(Stored().homeTrack.has_value()) << Report();
    EXPECT_TRUE(std::ranges::count(Stored().homeTrack->blocks, std::string(KICKER)));
    const std::string first = Stored().id;

    // The player deletes the account; the game starts over with a new player.
    const Game* before = Game::TryInstance();
    Game::Cmp().GDPRDeleteMeRequest();
    ASSERT_TRUE(Until([&] { return Game::TryInstance() && Game::TryInstance() != before; }, 60)) << Report();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
    ASSERT_TRUE(Quieten()) << Report();
    ASSERT_NE(App::AccountManager().PlayerId(), first);
    ASSERT_TRUE(Game::HomeTrackManager().HasTrackControl());

    // The new player's track is made of the player's own pieces, and a change of it is taken.
    EXPECT_EQ(Game::HomeTrackManager().IsLevelInTrack(Sport::BMX, KICKER), nullptr) << Report();
    EXPECT_EQ(UnownedInTrack(), std::vector<std::string>{}) << Report();
    // Two of its pieces change places.
    const std::string one = BmxLane().Blocks().at(1)->BlockId(), two = BmxLane().Blocks().at(2)->BlockId();
    ASSERT_TRUE(SaveWith({{1, two}, {2, one}})) << "the save was refused\n" << Report();
    ASSERT_TRUE(Stored().homeTrack.has_value()) << Report();
    EXPECT_FALSE(std::ranges::count(Stored().homeTrack->blocks, std::string(KICKER)));
}

}  // namespace
}  // namespace Journeys
