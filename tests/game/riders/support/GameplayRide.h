#pragma once

#include <gtest/gtest.h>

#include "autopilot/pilot/Autopilot.h"
#include "content/world/Levels.h"
#include "engine/serialization/Json.h"
#include "game/riders/RiderRun.h"
#include "game/riders/support/BuiltSurroundings.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/TrickStatsManager.h"
#include "support/engine/LogCapture.h"
#include "support/engine/PhysicsScene.h"
#include "support/framework/TestApp.h"

namespace engine {
class Mesh;
class Material;
}  // namespace engine

namespace Scrimlands::Testing {

/// The checkout, from the test program's folder.
std::filesystem::path Checkout();

/// The tricks of the content's catalogue, with the lengths that its rules give each kind.
class TrickCatalogue {
public:
    TrickCatalogue();

    /// In the order of the catalogue.
    Tricks Of(Sport sport, TrickType type, std::optional<TrickStyle> style = std::nullopt) const;

private:
    std::vector<Ptr<Trick>> m_tricks;
};

/// A lane of built blocks without a home track: where it starts and ends, its spots, and the player's tricks at rank 1,
/// with the catalogue's first trick of the right kind and style in every spot's first slot.
class BlockRunContext : public RunContext {
public:
    explicit BlockRunContext(Sport sport) : sport(sport) {}

    Sport SelectedSport() const override { return sport; }
    int GetStatScore(std::string_view statId) const override { return m_stats->GetScore(sport, statId, 1); }
    /// A trick at level 1.
    TrickScore GetTrickScore(const Trick& trick) const override;
    Tricks GetRotation(TrickType type) const override { return catalogue.Of(sport, type, TrickStyle::NONE); }
    Course GetCourse() override { return course; }
    const Spot* FindSpot(SpotType type, engine::Entity entity) const override;
    void RecordPlayerVisuals(GhostRecorder&) const override {}
    void PlaySound(const std::string&) override {}
    void StoreScore(int score) override { storedScore = score; }

    /// A spot of the lane on the owner entity of its volume.
    void AddSpot(Ptr<Spot> spot);

    Sport sport;
    Course course;
    TrickCatalogue catalogue;
    std::vector<Ptr<Spot>> spots;
    std::optional<int> storedScore;

private:
    Ptr<TrickStatsManager> m_stats = New<TrickStatsManager>();
};

/// Reports to the game's run, and counts what the rider reported, by name.
class CountingRun : public RiderRun {
public:
    explicit CountingRun(Ptr<RiderRun> inner) : m_inner(std::move(inner)) {}

    int RunTicks() const override { return m_inner->RunTicks(); }
    float FinishX() const override { return m_inner->FinishX(); }
    int Score() const override { return m_inner->Score(); }
    bool IsPaused() const override { return m_inner->IsPaused(); }
    bool InSlide() const override { return m_inner->InSlide(); }
    void InAir() override { Count("InAir"), m_inner->InAir(); }
    void OnGround(float airTime) override { Count("OnGround"), m_inner->OnGround(airTime); }
    void StartManual(float2 position, bool nose) override {
        Count("StartManual"), m_inner->StartManual(position, nose);
    }
    void EndManual() override { Count("EndManual"), m_inner->EndManual(); }
    void StartGrind(float2 position) override { Count("StartGrind"), m_inner->StartGrind(position); }
    void EndGrind() override { Count("EndGrind"), m_inner->EndGrind(); }
    void StartSlide(float2 position) override { Count("StartSlide"), m_inner->StartSlide(position); }
    void EndSlide() override { Count("EndSlide"), m_inner->EndSlide(); }
    void BackFlipDone() override { Count("BackFlipDone"), m_inner->BackFlipDone(); }
    void FrontFlipDone() override { Count("FrontFlipDone"), m_inner->FrontFlipDone(); }
    void SetActiveSpot(engine::Entity spot) override { Count("SetActiveSpot"), m_inner->SetActiveSpot(spot); }
    void SetActiveGrindSpot(engine::Entity spot) override {
        Count("SetActiveGrindSpot"), m_inner->SetActiveGrindSpot(spot);
    }
    void CompleteTrick() override { Count("CompleteTrick"), m_inner->CompleteTrick(); }
    AirTrickStart StartAirTrick() override;
    Ptr<Trick> StartVaultTrick() override;
    Ptr<Trick> InitGrind() override { return Count("InitGrind"), m_inner->InitGrind(); }
    void Fail(BailCause cause) override { Count("Fail"), m_inner->Fail(cause); }
    void IncrementMission(std::string_view mission, int value, TrickStyle style) override {
        m_inner->IncrementMission(mission, value, style);
    }
    void CompleteCombo() override { Count("CompleteCombo"), m_inner->CompleteCombo(); }
    void Finish() override { Count("Finish"), m_inner->Finish(); }
    void RecordEvent(int key) override { m_inner->RecordEvent(key); }
    void RecordEvent(int key, float parameter) override { m_inner->RecordEvent(key, parameter); }
    void RecordEvent(int key, std::string_view parameter) override { m_inner->RecordEvent(key, parameter); }
    void RecordCrossFade(std::string_view state, float duration) override { m_inner->RecordCrossFade(state, duration); }

    std::map<std::string, int> calls;

private:
    void Count(const std::string& name) { ++calls[name]; }

    Ptr<RiderRun> m_inner;
};

/// What a ride did, by the run's own counts.
struct RideOutcome {
    bool finished = false;
    bool failed = false;
    /// Whether the rider was left for its ragdoll.
    bool ragdoll = false;
    int score = 0;
    int steps = 0;
    float endX = 0;
    /// The longest flight, in steps, and the most that the rider turned in one, in degrees.
    int longestFlight = 0;
    float mostTurn = 0;
    std::map<std::string, int> calls;
    /// Each move that the run scored, with its points, in order: "combo", "manual", "grind", "slide", "flip".
    std::vector<std::pair<std::string, int>> scored;

    int Calls(const std::string& name) const;
    std::string Describe() const;
};

/// The game's own run on a lane of built blocks, in a small application, ridden by the autopilot with the built riders.
class GameplayRideTest : public testing::Test {
protected:
    GameplayRideTest();
    ~GameplayRideTest() override;

    /// Lays the blocks of a sport end to end, each entering where the one before it left, and rides them from the
    /// first one's start to the last one's goal with the autopilot. `observe` sees every step of the live ride. The
    /// lane and rider of a ride before it are taken away first, so that each ride meets only its own blocks.
    RideOutcome Ride(const std::string& sport, const std::vector<std::string>& ids, bool landBadly = false,
                     const std::function<void(int step)>& observe = {});

    /// The rider of the last ride.
    const IPlayer& Rider() const { return *run->Player(); }
    /// Whether a wall stands less than two steps ahead of the rider at knee height, where a runner lets go to vault.
    bool LowWallAhead() const;

    ::Testing::TestApp app;
    ::Testing::LogCapture log;
    engine::EntityManager& entities;
    Ptr<::Testing::MemoryAssets> assets;
    Ptr<BuiltSurroundings> surroundings;
    std::optional<::Testing::PhysicsScene> scene;
    Ptr<BlockRunContext> context;
    Ptr<GameplayRun> run;
    Ptr<CountingRun> counts;
    /// What a test listens to, for as long as it runs.
    std::vector<Ptr<Object>> listeners;
    /// Whether the next ride draws the blocks' terrain too, for pictures.
    bool drawTerrain = false;
    /// Whether the next ride's rails lie in their grind spots, with the catalogue's first grind in each.
    bool grindSpots = false;
    /// Whether the next ride's air spots are left empty, so that a let-go over a kicker takes a quick trick.
    bool emptyAirSpots = false;
    /// When set, the id of the trick that the next ride's air spots hold in their first slot.
    std::string airSpotTrick;
    /// When set, the next ride's walls that carry a vault spot have one, holding the trick of this id.
    std::string vaultSpotTrick;
    /// When set, the next ride is ridden by these controls, step by step, as a player's hands would, not the autopilot.
    std::function<PilotControls(int step)> hands;
    /// The ground's outline along the lane of the ride under way, in the world's units, known before its first step.
    std::vector<float2> laneGround;

private:
    void Place(const std::string& name, float3 at, const std::string& blockId, int& spotIndex,
               const Content::BlockView::Spot* trigger);
    template <class Marker>
    engine::Entity AddVolume(float3 center, float3 size, int layer, Marker marker);
    void DrawTerrain(const Content::BlockView& view, float2 shift);
    /// Takes away the rider, and everything that the last ride laid down.
    void ClearLane();

    /// The meshes that the drawing draws, and where.
    std::shared_ptr<std::vector<std::pair<Ptr<engine::Mesh>, float4x4>>> m_terrain =
        std::make_shared<std::vector<std::pair<Ptr<engine::Mesh>, float4x4>>>();
    Ptr<Object> m_drawing;
    /// The entities of the lane under way: its ground, rails, walls and volumes.
    std::vector<engine::Entity> m_lane;
};

/// A sport's start block, end block and pieces, in the order of their source.
struct SportBlocks {
    std::string start, end;
    std::vector<std::string> pieces;

    /// Every piece between the start and the end.
    std::vector<std::string> WholeLane() const;
};

/// The source of a sport's blocks, as the content holds it.
engine::Json BlocksSource(const std::string& sport);

SportBlocks BlocksOf(const std::string& sport);

/// The home track's pieces of a sport, between its start and end blocks.
std::vector<std::string> HomeTrackLane(const std::string& sport);

}  // namespace Scrimlands::Testing
