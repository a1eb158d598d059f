// The run's view of the game: the player's tricks and ranks, the loaded track, and the sounds.

#include "framework/app/Log.h"
#include "framework/levels/model/LevelPackage.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/level/Level.h"
#include "game/runs/level/LevelFormat.h"
#include "game/runs/scoring/RunContext.h"
#include "game/runs/scoring/TrickStatsManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/LevelState.h"
#include "game/runs/states/PlayState.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"

namespace Scrimlands {

namespace {

/// Where a lane without blocks starts, beyond the level's lower left corner.
constexpr float3 BARE_LEVEL_START_OFFSET{1.5f, 0.25f, 0};

// A key that is missing and a value that is not a number both read as 0, so the caller can't tell
// either from a real 0.
float Metadata(const LevelPackage& package, const char* key) {
    const engine::Json* value = package.GetMetadata(key);
    return value && value->IsNumber() ? float(value->AsNumber()) : 0.0f;
}

// Keeps no state of its own: the answers are fetched from the game's managers at the moment of the
// call, so they follow a change of sport, rank or loaded track between two calls.
class GameRunContext final : public RunContext {
public:
    Sport SelectedSport() const override { return Game::SelectedSport(); }

    int GetStatScore(std::string_view statId) const override {
        return Game::TrickStatsManager().GetScore(SelectedSport(), statId);
    }

    // The trick prices itself: by its statistic at the rank in the selected sport if it has one,
    // else by the level at which the player owns it.
    TrickScore GetTrickScore(const Trick& trick) const override { return trick.GetScore(); }

    // Other types give an empty list, which `RunScoring::NextInRotation` turns into no trick.
    Tricks GetRotation(TrickType type) const override {
        const PlayerDataManager& player = Game::PlayerData();
        switch (type) {
            case TrickType::quickTrick: return player.GetUnlockedQuickTricks(SelectedSport(), TrickStyle::NONE);
            case TrickType::defaultGrind:
                return player.GetUnlockedDefaultGrindTricks(SelectedSport(), TrickStyle::NONE);
            case TrickType::defaultVault:
                return player.GetUnlockedDefaultVaultTricks(SelectedSport(), TrickStyle::NONE);
            default: return {};
        }
    }

    // A lane with blocks supplies its own ends and asks for ground contact before the finish.
    // Without a lane, or with an empty one, the course comes from the level's bounds and asks for
    // none.
    Course GetCourse() override {
        LaneControl* lane = Lane();
        if (!lane) return BareLevelCourse(nullptr);
        if (lane->Blocks().empty()) return BareLevelCourse(lane);
        return {lane->StartPosition(), lane->EndPosition(), true};
    }

    // Without a lane no spot is found, and `RunScoring` falls back on the rotation.
    const Spot* FindSpot(SpotType type, engine::Entity entity) const override {
        const LaneControl* lane = Lane();
        if (!lane) return nullptr;
        switch (type) {
            case SpotType::AIR: return lane->GetAirSpot(entity);
            case SpotType::VAULT: return lane->GetVaultSpot(entity);
            case SpotType::GRIND: return lane->GetGrindSpot(entity);
            default: return nullptr;
        }
    }

    void RecordPlayerVisuals(GhostRecorder& recorder) const override {
        recorder.RecordPlayerVisuals(Game::PlayerCustomizationsManager().GetCharacterVisualSet(SelectedSport()));
    }

    void PlaySound(const std::string& path) override { Game::PlaySound(path); }

    // The score is dropped silently when there is no track control, no root state or no current
    // game state to name the track.
    void StoreScore(int score) override {
        if (!Game::HomeTrackManager().HasTrackControl()) return;
        // Kept where the game state reads the best score back.
        const GameState* gameState = Game::RootState() ? Game::RootState()->CurrentGameState() : nullptr;
        if (gameState) Game::PlayerData().UpdateTrackScore(gameState->TrackId(), SelectedSport(), score);
    }

    void OnRunEnded(bool finished) override {
        if (PlayState* play = PlayState::Current()) play->KeepResult(finished);
    }

private:
    // Points into the track control, which owns the lane; null while there is none. It is looked
    // up anew on each call because the selected sport decides which lane it is.
    LaneControl* Lane() const {
        HomeTrackManager& manager = Game::HomeTrackManager();
        return manager.HasTrackControl() ? &manager.TrackControl().Lane(SelectedSport()) : nullptr;
    }

    /// A level that is ridden as it is, from one end of its bounds to the other.
    static Course BareLevelCourse(LaneControl* lane) {
        Log::Error(fmt::format("block count: {}", lane ? lane->Blocks().size() : 0));
        // Both ends stay at the origin when no level is loaded.
        Course course{{}, {}, false};
        const RootState* root = Game::RootState();
        const LevelState* levelState = root ? root->CurrentLevelState() : nullptr;
        if (const Level* level = levelState ? levelState->Level() : nullptr) {
            const LevelPackage& package = level->Package();
            const float pitch = LevelFormat::GRID_PITCH;
            // The bounds are counted in grid cells, so they are scaled by the pitch. Only the
            // start is moved inward: a `MIN_X` of 4 starts the rider at 4 pitches plus 1.5, while
            // the end is the upper corner itself.
            course.start = float3(Metadata(package, LevelFormat::MIN_X) * pitch,
                                  Metadata(package, LevelFormat::MIN_Y) * pitch, 0) +
                           BARE_LEVEL_START_OFFSET;
            course.end = {Metadata(package, LevelFormat::MAX_X) * pitch, Metadata(package, LevelFormat::MAX_Y) * pitch,
                          0};
        }
        // An empty lane takes over the same two points, so that code reading the lane agrees with
        // the run about where it starts and ends.
        if (lane) lane->SetStartAndEnd(course.start, course.end);
        return course;
    }
};

}  // namespace

Ptr<RunContext> RunContext::OfGame() {
    return New<GameRunContext>();
}

}  // namespace Scrimlands
