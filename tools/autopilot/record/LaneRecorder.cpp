/*
 * Rides a lane of blocks with the autopilot in a private engine world and returns the outcome,
 * score and ghost. The ride first builds the world and its physics, turns the blocks' terrain,
 * spots, rails, walls and fail volumes into entities, and lists the pilot's obstacles on the way.
 * Only then does it create the player, whose reports reach the scoring and the ghost recorder
 * through the run object. Each step sets the input, runs one engine frame, advances the scoring
 * and records the frame, in that order. The scoring and the run share one recorder, which is
 * attached after the first, unrecorded frame.
 */
#include "autopilot/record/LaneRecorder.h"

#include "autopilot/pilot/Autopilot.h"
#include "content/world/Levels.h"
#include "engine/Engine.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/entities/Transforms.h"
#include "engine/files/Files.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystems.h"
#include "engine/physics/colliders/ConvexColliders.h"
#include "engine/scene/Baker.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/serialization/Archive.h"
#include "framework/app/camera/CameraTarget.h"
#include "framework/app/entities/Authoring.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/entities/PrefabUtils.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "framework/app/physics/PhysicsManager.h"
#include "framework/app/physics/PhysicsUtils.h"
#include "framework/levels/meshing/GeneratedChunkData.h"
#include "game/meta/cosmetics/CharacterVisualAsset.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystem.h"
#include "game/riders/RiderRun.h"
#include "game/riders/RiderSurroundings.h"
#include "game/riders/Riders.h"
#include "game/riders/physics/PhysicsLayers.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/ghosts/GhostRecorder.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/BoostData.h"
#include "game/runs/scoring/RunScoring.h"
#include "game/runs/scoring/TrickStatsManager.h"

namespace Scrimlands {

namespace {

using engine::Json;

// Sizes written in placement names are scaled by this: a fail trigger named with 9 is 9 *
// 0.5555556 = 5 wide before its margin.
constexpr float PITCH = 0.5555556f;
// Seconds per step. The scoring and the ghost are both advanced by exactly this for each engine
// frame, so their clocks agree.
constexpr float STEP = 1.0f / 60;
/// The chunks of a block's terrain are this wide.
constexpr float CHUNK = 10;
/// Half a minute for every block is more than any lane needs.
constexpr int STEPS_PER_BLOCK = 60 * 30;
/// How much earlier than a run's pilot the recorder's jumps for a grind.
constexpr float GRIND_EARLIER = 0.5f;

// Gives the name under which a sport's blocks are filed and viewed. The lambda takes an unsigned
// char because std::tolower is undefined for negative values.
std::string Lower(Sport sport) {
    std::string name(engine::EnumName(sport));
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

/// Rigs and ragdolls from the built catalog, dressed in the look that a rig shows before it is dressed.
class CatalogSurroundings final : public RiderSurroundings {
public:
    explicit CatalogSurroundings(Ptr<engine::AssetCatalog> catalog) : m_catalog(std::move(catalog)) {}

    Ptr<engine::SceneTemplate> LoadRig(const std::string& address) override {
        return m_catalog->Load<engine::SceneTemplate>(address);
    }
    Ptr<engine::Material> LoadMaterial(const std::string& address) override {
        return m_catalog->Load<engine::Material>(address);
    }
    /// The ghost keeps a clip's path, not the clip.
    Ptr<engine::AnimationClip> LoadClip(const std::string&) override { return nullptr; }
    // Bakes a prefab once, on its first use, and copies the baked entity for each call. A source
    // that cannot be loaded gives a null entity.
    engine::Entity InstantiatePrefab(const std::string& path, float3 position, quaternion rotation) override {
        // Drops all up to the first slash, so "a/b" becomes "b". Without a slash, find gives npos,
        // which wraps to 0 when one is added, and the whole path is kept.
        const std::string name = path.substr(path.find('/') + 1);
        // The lookup inserts a null entity for a new name, which stands for "not baked yet". After
        // a failed load the entry stays null, so the next call tries again.
        engine::Entity& baked = m_templates[name];
        if (baked == engine::Entity()) {
            const auto source = m_catalog->Load<engine::SceneTemplate>("RemoteAssets/Ragdolls/" + name + ".prefab");
            if (!source) return {};
            baked = engine::Baker::Bake(Ecs::Entities(), *source->Build(), engine::Baker::Mode::TEMPLATE);
        }
        const engine::Entity instance = Ecs::Entities().Instantiate(baked);
        Tolvex::PrefabUtils::SetTransform(instance, position, rotation);
        return instance;
    }
    // The cosmetic set is ignored: the slot alone picks the model. A slot that is not in the table
    // gets an empty asset.
    CharacterVisualAsset VisualAsset(CharacterVisualSlot slot, const VisualCosmeticSet*) override {
        static const std::map<CharacterVisualSlot, std::string> MODELS{
            {CharacterVisualSlot::FACE, "female_face"},        {CharacterVisualSlot::HANDS, "female_hands_01"},
            {CharacterVisualSlot::HAIR, "hair_ponytail"},      {CharacterVisualSlot::UPPER, "female_shirt_t"},
            {CharacterVisualSlot::LOWER, "female_pants_long"}, {CharacterVisualSlot::FEET, "female_shoes_sneakers"}};
        const auto found = MODELS.find(slot);
        if (found == MODELS.end()) return {};
        return {.id = found->second, .prefabAssetName = found->second};
    }

private:
    Ptr<engine::AssetCatalog> m_catalog;
    // Baked templates by name. They are entities of one ride's world, so this object must not
    // outlive that world or serve another one.
    std::map<std::string, engine::Entity> m_templates;
};

/// A player who has just reached the level at which jams open, as the rivals of a first jam are: the catalogue's quick
/// tricks, default grinds and vaults, and the spot tricks that came with the levels up to that one, none upgraded.
class LaneContext final : public RunContext {
public:
    // Builds the owned tricks from the sport's catalogue: those without a level, and those whose
    // level is at most the one that the rules name for jams. The order of the file is kept, and
    // both the rotation and ties in the placement depend on it.
    LaneContext(Sport sport, const std::filesystem::path& checkout) : m_sport(sport) {
        const Json tricks = Json::Parse(engine::ReadTextFile(checkout / "content/data/tricks.json"));
        const Json rules = Json::Parse(engine::ReadTextFile(checkout / "content/data/rules.json"));
        const int level = int(rules["jams"]["fromLevel"].AsInteger());
        m_rank = SportManager::RankOfLevel(level);
        for (const Json& record : tricks[engine::EnumName(sport)].AsArray()) {
            // A spot trick comes with the level that it names.
            if (const Json* from = record.Find("level"); from && from->AsInteger() > level) continue;
            auto data = engine::Read<TrickResponseData>(record);
            data.sport = sport;
            // The times come from the rules by trick type, not from the trick's own record. They
            // must be filled in before the trick is made from the data. A type without a tail
            // keeps the default one.
            const Json& times = rules["trickTimes"][engine::EnumName(data.trickType)];
            data.lengthSeconds = float(times["length"].AsNumber());
            if (const Json* tail = times.Find("tail")) data.tailSeconds = float(tail->AsNumber());
            m_tricks.push_back(New<Trick>(data));
        }
    }

    /// Puts tricks on the spots as the lobby's best tricks would: the best owned that fit each spot, no trick twice.
    /// An air spot's first slot takes one whatever its flight, as the lobby's does, since the pilot's flight is a
    /// little longer than the spot's; its further slots only what the flight leaves time to land.
    void PlaceTricks(std::vector<Ptr<Spot>> placed, const RiderStyle& style) {
        // FindSpot searches this list, so a spot can be found only after this call.
        spots = std::move(placed);
        // A copy, because placed tricks are erased from it while GetRotation still needs the full
        // list.
        std::vector<Ptr<Trick>> pool = m_tricks;
        // Best first. The sort is stable, so tricks of equal score keep the catalogue's order and
        // the same lane and style get the same tricks.
        std::ranges::stable_sort(pool, std::greater<>(),
                                 [](const Ptr<Trick>& trick) { return trick->GetScore(1).score; });
        for (size_t index = 0; index < spots.size(); ++index) {
            const Ptr<Spot>& spot = spots[index];
            // Counted from one over the whole lane, not per block: with 3, the spots at index 2, 5
            // and 8 stay empty. The check for zero also guards the remainder from a division by
            // zero.
            if (style.emptySpotEvery > 0 && (index + 1) % size_t(style.emptySpotEvery) == 0) continue;
            const auto* air = dynamic_cast<const AirSpot*>(spot.Get());
            // Clocks of flight still free on an air spot. Other spots do not look at it.
            int clocksLeft = air ? air->GetClockCount() : 0;
            for (int slot = 0; slot < std::min(spot->SlotCount(), style.tricksPerSpot); ++slot) {
                // Tricks without a style belong to the rotation and are kept off the spots. The
                // clock limit holds only for air spots, from their second slot on.
                const auto fits = [&](const Ptr<Trick>& trick) {
                    return trick->style != TrickStyle::NONE && spot->Fits(*trick) &&
                           (!air || slot == 0 || trick->GetClockCount() <= clocksLeft);
                };
                // The best that fit are left to others, as long as one that fits remains.
                auto choice = std::ranges::find_if(pool, fits);
                // With two to skip and A, B, C fitting in that order, C is taken; with only A and
                // B fitting, B is. Skipping thus never leaves a slot empty that some trick could
                // fill.
                for (int skipped = 0; choice != pool.end() && skipped < style.skippedTricks; ++skipped) {
                    const auto next = std::find_if(std::next(choice), pool.end(), fits);
                    if (next == pool.end()) break;
                    choice = next;
                }
                // Nothing fits, so the rest of this spot's slots stay empty and the next spot is
                // tried.
                if (choice == pool.end()) break;
                // This can go below zero after the first slot: a trick of 3 clocks on a spot of 2
                // leaves -1, and then not even a trick of 1 clock fits a further slot.
                if (air) clocksLeft -= (*choice)->GetClockCount();
                spot->SetTrick(slot, *choice);
                // Erasing invalidates the iterator, so the trick has to be set on the spot first.
                // Each slot searches the pool from its start again.
                pool.erase(choice);
            }
        }
    }

    Sport SelectedSport() const override { return m_sport; }
    int GetStatScore(std::string_view statId) const override { return m_stats->GetScore(m_sport, statId, m_rank); }
    // A trick with a statistic scores by that statistic at the player's rank. The others score at
    // level 1, the same measure by which PlaceTricks ranks them.
    TrickScore GetTrickScore(const Trick& trick) const override {
        if (const auto stat = trick.GetStatistic()) return {float(GetStatScore(*stat))};
        return trick.GetScore(1);
    }
    // The unstyled tricks of a type, in catalogue order. Together with the filter in PlaceTricks
    // this keeps the rotation's tricks and the spots' tricks apart.
    Tricks GetRotation(TrickType type) const override {
        Tricks rotation;
        for (const Ptr<Trick>& trick : m_tricks) {
            if (trick->type == type && trick->style == TrickStyle::NONE) rotation.push_back(trick);
        }
        return rotation;
    }
    Course GetCourse() override { return course; }
    // Both entity and type must match, otherwise the result is null. The pointer is borrowed from
    // `spots` and is good only as long as that list keeps the spot.
    const Spot* FindSpot(SpotType type, engine::Entity entity) const override {
        const auto found = std::ranges::find_if(
            spots, [&](const Ptr<Spot>& spot) { return spot->Entity() == entity && spot->Type() == type; });
        return found == spots.end() ? nullptr : found->Get();
    }
    // Does nothing, since Ride itself records the look when the style has one.
    void RecordPlayerVisuals(GhostRecorder&) const override {}
    void PlaySound(const std::string&) override {}
    void StoreScore(int) override {}

    // Set by Ride once the start and goal are known, before the scoring is made from this context.
    Course course;
    std::vector<Ptr<Spot>> spots;

private:
    Sport m_sport;
    /// The rank of that level, at which the sport's statistics score.
    int m_rank = 1;
    // Styled and unstyled tricks together; the style tells which of them are for spots.
    std::vector<Ptr<Trick>> m_tricks;
    Ptr<TrickStatsManager> m_stats = New<TrickStatsManager>();
};

/// The scoring of the ride, stepped by the recorder.
class LaneScoring final : public RunScoring {
public:
    using RunScoring::RunScoring;

    void Step(float2 position) { Advance(STEP, position); }
    void ScorePending() { ScorePendingMoves(); }

    /// The ghost keeps the score as it grows, as the game's run records it, so that its replay shows it.
    Ptr<GhostRecorder> recorder;

protected:
    // The recorder is null until the ride is being recorded and again before the player is
    // destroyed. Score changes outside that span are not written to the ghost.
    void OnScoreChanged() override {
        if (recorder) recorder->RecordEvent(GhostKeys::SCORE, Score());
    }
};

/// What the rider reports goes to the scoring, and what its ghost replays to the recording.
class RecordingRun final : public RiderRun {
public:
    RecordingRun(Ptr<LaneScoring> scoring, float finishX) : scoring(std::move(scoring)), m_finishX(finishX) {}

    int RunTicks() const override { return ticks; }
    float FinishX() const override { return m_finishX; }
    int Score() const override { return scoring->Score(); }
    bool IsPaused() const override { return false; }
    bool InSlide() const override { return scoring->InSlide(); }
    void InAir() override { scoring->InAir(); }
    void OnGround(float airTime) override { scoring->OnGround(airTime); }
    void StartManual(float2 position, bool nose) override { scoring->StartManual(position, nose); }
    void EndManual() override { scoring->EndManual(); }
    void StartGrind(float2 position) override { scoring->StartGrind(position); }
    void EndGrind() override { scoring->EndGrind(); }
    void StartSlide(float2 position) override { scoring->StartSlide(position); }
    void EndSlide() override { scoring->EndSlide(); }
    void BackFlipDone() override { scoring->BackFlipDone(); }
    void FrontFlipDone() override { scoring->FrontFlipDone(); }
    void SetActiveSpot(engine::Entity spot) override { scoring->SetActiveSpot(spot); }
    void SetActiveGrindSpot(engine::Entity spot) override { scoring->SetActiveGrindSpot(spot); }
    void CompleteTrick() override { scoring->CompleteTrick(); }
    AirTrickStart StartAirTrick() override { return scoring->StartAirTrick(); }
    Ptr<Trick> StartVaultTrick() override { return scoring->StartVaultTrick(); }
    // Notes a spot's grind trick as the grind starts, so it is listed even if the rider bails
    // before the grind ends. Other spot tricks are listed on completion, through Ride's
    // subscription.
    Ptr<Trick> InitGrind() override {
        Ptr<Trick> trick = scoring->InitGrind();
        // The grinds of the rotation have no style: a styled one is the spot's, but for a runner's grind, which is
        // scored by the sport's one grind trick.
        if (trick && trick->style != TrickStyle::NONE && !HasAny(trick->type, TrickType::defaultGrind))
            spotTricks.push_back(trick->id);
        return trick;
    }
    void Fail(BailCause cause) override { scoring->Fail(cause); }
    void IncrementMission(std::string_view mission, int value, TrickStyle style) override {
        scoring->IncrementMission(mission, value, style);
    }
    void CompleteCombo() override {
        // As in the game's run, a landing past the finish adds nothing.
        if (!finished) scoring->CompleteCombo();
    }
    void Finish() override {
        // Only the first finish of a ride without a bail counts. Later calls leave the final score
        // as it is.
        if (finished || scoring->Failed()) return;
        finished = true;
        // Moves still open at the line are scored before the total is read, or they would be
        // missing from the final score.
        scoring->ScorePending();
        finalScore = scoring->Score();
    }
    // Events raised while the player is created and during the first frame are dropped, because
    // the recorder is attached only after them.
    void RecordEvent(int key) override {
        if (recorder) recorder->RecordEvent(key);
    }
    void RecordEvent(int key, float parameter) override {
        if (recorder) recorder->RecordEvent(key, parameter);
    }
    void RecordEvent(int key, std::string_view parameter) override {
        if (recorder) recorder->RecordEvent(key, parameter);
    }
    void RecordCrossFade(std::string_view state, float duration) override {
        if (recorder) recorder->RecordCrossFade(state, duration);
    }

    Ptr<LaneScoring> scoring;
    Ptr<GhostRecorder> recorder;
    std::vector<std::string> spotTricks;
    // Steps completed so far. Ride raises it after each frame, so it is 0 while the first recorded
    // frame runs.
    int ticks = 0;
    bool finished = false;
    // Stays 0 unless the ride finishes, whatever was scored before a bail.
    int finalScore = 0;

private:
    float m_finishX;
};

/// A trigger box that belongs to an owner, placed in the owner's space.
void AddTrigger(engine::EntityManager& entities, engine::Entity owner, float3 center, float3 size,
                PhysicsLayers layer) {
    // The material makes the box raise trigger events instead of pushing bodies away, and the
    // filter pairs its layer with the player's.
    auto box =
        std::make_shared<engine::BoxCollider>(engine::BoxGeometry{.size = size}, engine::CollisionFilter(),
                                              engine::PhysicsMaterial{engine::CollisionResponse::RAISE_TRIGGER_EVENTS});
    box->SetFilter(LayerFilter(layer, PhysicsLayers::PLAYER));
    const engine::Entity volume =
        entities.CreateWith(engine::LocalTransform{center}, engine::LocalToWorld(), engine::PhysicsWorldIndex());
    // The collider component names its own entity, so the entity has to exist before the component
    // can be added.
    entities.Add(volume, engine::PhysicsCollider{box, volume});
    entities.Add(volume, engine::Parent{owner});
}

/// A trigger volume whose owner carries what it stands for.
template <class Marker>
engine::Entity AddVolume(engine::EntityManager& entities, float3 center, float3 size, PhysicsLayers layer,
                         Marker marker) {
    // The owner has a default transform, so the center is given in the lane's coordinates. In
    // AddSpot the owner stands at the spot, and the center is relative to that.
    const engine::Entity owner = entities.CreateWith(engine::LocalTransform(), engine::LocalToWorld(), marker);
    AddTrigger(entities, owner, center, size, layer);
    return owner;
}

/// A trick spot as a block places it: its data on an entity at its point, and its trigger box near that point.
engine::Entity AddSpot(engine::EntityManager& entities, const Content::BlockView::Spot& spot, float3 origin) {
    // The block's origin goes into the owner alone. The trigger box below hangs from the owner and
    // must not have the origin added again.
    const engine::Entity owner =
        entities.CreateWith(engine::LocalTransform{spot.at + origin}, engine::LocalToWorld(),
                            SpotData{spot.type, *engine::ParseEnum<TrickStyle>(spot.style), spot.slots});
    if (spot.type == SpotType::AIR) entities.Add(owner, AirSpotData{spot.airTime});
    if (spot.type == SpotType::GRIND) entities.Add(owner, GrindSpotData{});
    if (spot.type == SpotType::VAULT) entities.Add<VaultSpotData>(owner);
    AddTrigger(entities, owner, spot.center, spot.size, PhysicsLayers::SPOT_TRIGGER);
    return owner;
}

// Takes the collider as it is, without a layer filter or trigger material of its own. The body is
// returned so that callers can tag it.
engine::Entity AddSolid(engine::EntityManager& entities, engine::ColliderPtr collider, float3 at) {
    const engine::Entity body =
        entities.CreateWith(engine::LocalTransform{at}, engine::LocalToWorld(), engine::PhysicsWorldIndex());
    entities.Add(body, engine::PhysicsCollider{std::move(collider), body});
    return body;
}

// A plain box around its center, which callers must raise by half the height to stand it on a
// point.
engine::Entity AddSolid(engine::EntityManager& entities, float3 size, float3 center) {
    return AddSolid(entities,
                    std::make_shared<engine::BoxCollider>(engine::BoxGeometry{.size = size}, engine::CollisionFilter(),
                                                          engine::PhysicsMaterial{}),
                    center);
}

}  // namespace

// Any index other than 0, 1 or 2 gets the last style. The waits also set the rides apart in time:
// at 60 steps a second, 40 steps are about 0.67 s and 75 steps are 1.25 s.
RiderStyle RiderStyle::Numbered(int index) {
    switch (index) {
        case 0: return {};
        case 1: return {.hops = false, .startDelaySteps = 40};
        case 2: return {.skippedTricks = 1, .emptySpotEvery = 3, .startDelaySteps = 75};
        default:
            return {.hops = false, .tricksPerSpot = 1, .skippedTricks = 2, .emptySpotEvery = 2, .startDelaySteps = 20};
    }
}

LaneRecorder::LaneRecorder(std::filesystem::path checkout, std::filesystem::path catalog)
    : m_checkout(std::move(checkout)), m_catalog(std::move(catalog)) {}

// Throws a FormatError for a lane without a start or an end. A bail or running out of steps is no
// error: the ride comes back unfinished, with its stop described.
RecordedRide LaneRecorder::Ride(Sport sport, const std::vector<LaneBlock>& blocks, const RiderStyle& style) const {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lane-recorder";
    std::filesystem::create_directories(folder);
    // The seed is the same for each ride, so that randomness drawn from the engine does not differ
    // between them.
    engine::Engine host({.dataFolder = folder, .locale = "en-US", .randomSeed = 1});
    engine::World& world = host.World();
    engine::EntityManager& entities = world.Entities();
    RegisterRiderBehaviours(host.Behaviours());
    Tolvex::RegisterAuthoringBehaviours(host.Behaviours());
    const Ptr<engine::AssetCatalog> catalog = New<engine::AssetCatalog>(m_catalog, host.Behaviours());
    Tolvex::AddBridgeSystems(world,
                             {[catalog](const std::string& a) { return catalog->Load<engine::SceneTemplate>(a); },
                              [catalog](const std::string& a) { return catalog->Load<engine::Material>(a); },
                              [catalog](const std::string& a) { return catalog->Load<engine::Texture2D>(a); }});
    // Added only if the world lacks them, so that physics does not run twice in a frame.
    if (!world.FindSystem<engine::PhysicsSystemGroup>()) engine::AddPhysicsSystems(world);
    entities.CreateWith(engine::PhysicsStep{.solverIterationCount = Tolvex::PhysicsManager::SOLVER_ITERATION_COUNT});
    const Ptr<Tolvex::PhysicsManager> physics = New<Tolvex::PhysicsManager>(world);
    physics->EnablePhysics();
    AddRiderStepSystems(world);

    // The lane: the blocks' terrain, and what they place.
    const Ptr<LaneContext> context = New<LaneContext>(sport, m_checkout);
    const std::string sportName = Lower(sport);
    const Json source = Json::Parse(engine::ReadTextFile(m_checkout / "content/blocks" / (sportName + ".json")));
    std::vector<PilotView::Obstacle> obstacles;
    std::vector<Ptr<Spot>> spots;
    std::optional<float3> start, goal;
    for (const LaneBlock& block : blocks) {
        const Content::BlockView view = Content::ViewBlock(source, sportName, block.id);
        for (const Content::BlockView::Spot& spot : view.spots) {
            const engine::Entity entity = AddSpot(entities, spot, block.origin);
            // The index runs on across the blocks, so each spot has its own number in the lane.
            const int index = int(spots.size());
            if (spot.type == SpotType::AIR) spots.push_back(New<AirSpot>(index, entity, block.id, sport));
            if (spot.type == SpotType::GRIND) spots.push_back(New<GrindSpot>(index, entity, block.id, sport));
            if (spot.type == SpotType::VAULT) spots.push_back(New<VaultSpot>(index, entity, block.id, sport));
        }
        for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
            // A chunk without a collider has nothing to ride on.
            if (!chunk.m_collider) continue;
            // Chunk coordinates count whole chunks from the block's origin: coordinate 3 in a
            // block at x 40 lies at 3 * 10 + 40 = 70.
            const engine::Entity piece = entities.CreateWith(
                engine::LocalTransform{float3(chunk.m_coordinate) * CHUNK + block.origin}, engine::LocalToWorld(),
                engine::PhysicsWorldIndex(), Tolvex::NarrowphaseContactsTag());
            entities.Add(piece, engine::PhysicsCollider{chunk.m_collider, piece});
        }
        for (const auto& [name, local] : view.placements) {
            const float3 at = local + block.origin;
            // The first start in the lane counts, but the last end, since the goal is overwritten
            // each time.
            if (name == "spot/level_start" && !start) start = at;
            if (name == "spot/level_end") goal = at;
            if (name.starts_with("spot/rail_")) {
                // The number follows the ten characters of "spot/rail_" and selects the bar, whose
                // mesh serves as the collider.
                const Ptr<engine::Mesh> bar = Content::RailBar(std::stoi(name.substr(10))).Build();
                const engine::Entity rail =
                    AddSolid(entities, Tolvex::PhysicsUtils::CreateMeshCollider(*bar, {}, {}), at);
                // Marks the body as a rail, which a wall made by the same helper is not.
                entities.Add<GrindTag>(rail);
                entities.Add<Tolvex::NarrowphaseContactsTag>(rail);
            } else if (name.starts_with("prop/wall_")) {
                // The name gives tenths: "prop/wall_18" is 1.8 * 0.5555556 = 1 high. The box is
                // centered half its height above the placement, so that its foot stands on it.
                const float height = std::stof(name.substr(10)) / 10 * PITCH;
                entities.Add<Tolvex::NarrowphaseContactsTag>(AddSolid(
                    entities, {Content::WALL_THICKNESS, height, Content::WALL_DEPTH}, at + float3(0, height / 2, 0)));
            } else if (name.starts_with("trigger/fail_")) {
                // The box is 0.1 shorter at each end than the width in the name: with 9 it is 5 -
                // 0.2 = 4.8 wide. It is 1 high and raised by 0.5, so it starts at the placement's
                // height.
                const float width = std::stof(name.substr(13)) * PITCH;
                AddVolume(entities, at + float3(0, 0.5f, 0), {width - 0.2f, 1, 6}, PhysicsLayers::FAIL_TRIGGER,
                          FailTriggerTag{});
            }
            // The pilot jumps at each spot.
            if (!name.starts_with("spot/spot_")) continue;
            const bool air = name.starts_with("spot/spot_air_");
            // The air time is the number after the last underscore, in tenths: "spot/spot_air_12"
            // gives 1.2. Grinds and vaults pass 0.
            const float airTime = air ? std::stof(name.substr(name.rfind('_') + 1)) / 10 : 0;
            const bool grind = name.starts_with("spot/spot_grind");
            // From the pilot's usual take-off a wheel can meet the end of a long rail first: it jumps for a grind
            // earlier.
            obstacles.push_back({grind                                 ? SpotType::GRIND
                                 : name.starts_with("spot/spot_vault") ? SpotType::VAULT
                                                                       : SpotType::AIR,
                                 grind ? at.x - GRIND_EARLIER : at.x, airTime});
        }
    }
    // An empty list of blocks ends here too. Below this point both points can be dereferenced.
    if (!start || !goal) throw FormatError("a lane runs from a start block to an end block");
    // Placements come in the order of the block data, while the pilot's list has to run along the
    // lane. For a grind the earlier jump point is what gets sorted.
    std::ranges::stable_sort(obstacles, {}, &PilotView::Obstacle::x);
    context->course = {*start, *goal, true};
    context->PlaceTricks(std::move(spots), style);

    const Ptr<LaneScoring> scoring = New<LaneScoring>(context);
    const Ptr<RecordingRun> run = New<RecordingRun>(scoring, goal->x);
    // The lambda holds a reference to `run`, which is declared before the handle and therefore
    // destroyed after it.
    const Ptr<Object> spotTricks = scoring->OnTrickCompleted.Subscribe([&run](const TrickCombo& combo) {
        const TrickExecution* trick = combo.LastTrick();
        // The rotation's tricks have no style: a styled one took a spot's slot.
        if (trick && trick->trick->style != TrickStyle::NONE) run->spotTricks.push_back(trick->trick->id);
    });
    // The run and the surroundings are put into the world before the player is created and the
    // first frame runs, so that the rider's code finds them there.
    Tolvex::SetSingleton<RiderRun>(entities, Ptr<RiderRun>(run));
    Tolvex::SetSingleton<RiderSurroundings>(entities, Ptr<RiderSurroundings>(New<CatalogSurroundings>(catalog)));
    Tolvex::GetSingletonData<BoostData>(entities);
    Tolvex::GetSingletonData<PlayerInput>(entities);
    Tolvex::GetSingletonData<Tolvex::CameraTarget>(entities);

    // The ride, as the game's run plays it: live from the first step, recorded after each.
    const Ptr<IPlayer> player = CreatePlayer(sport, *start, false);
    // Set before the first frame, so that the rider's systems see it from the start. A player
    // without this component is left as it is.
    if (auto* state = entities.TryGet<PlayerSystemState>(player->PlayerEntity())) {
        state->waitForGroundContactBeforeFinishing = true;
    }
    // Lets the systems run once over the new entities. This frame is neither scored, counted as a
    // tick nor recorded.
    host.Frame();
    Tolvex::SetSingletonData(entities, ActivePlayer(*player));
    run->recorder = New<GhostRecorder>(player);
    run->recorder->StartRecord();
    if (style.look) run->recorder->RecordPlayerVisuals(*style.look);
    // The same recorder as the run's, so that score changes and the rider's events end up in one
    // ghost.
    scoring->recorder = run->recorder;
    const AutopilotPolicy::Hops hops = !style.hops               ? AutopilotPolicy::Hops::NONE
                                       : sport == Sport::FREERUN ? AutopilotPolicy::Hops::FRONT_FLIP
                                                                 : AutopilotPolicy::Hops::QUICK_TRICK;
    AutopilotPolicy policy(false, hops);
    bool wasInAir = false;
    int stepsInState = 0;
    // For 4 blocks this is 4 * 1800 = 7200 steps, or two minutes. It ends a ride in which the
    // rider got stuck without a bail.
    const int limit = STEPS_PER_BLOCK * int(blocks.size());
    for (int step = 0; step < limit && !run->finished && !scoring->Failed(); ++step) {
        const bool inAir = scoring->IsOnAir();
        // Steps since the rider last took off or landed: 0 on the step of the change, then 1, 2
        // and so on. The loop starts as if on the ground, so a rider already there has 1 on the
        // first step.
        stepsInState = inAir == wasInAir ? stepsInState + 1 : 0;
        wasInAir = inAir;
        // The look ahead is made only on the ground; in the air the value is false.
        const PilotView view{PlayerExtensions::GetPosition(*player).x,
                             Autopilot::Pitch(*player),
                             inAir,
                             !inAir && Autopilot::LevelAhead(*player),
                             stepsInState,
                             false,
                             obstacles,
                             Autopilot::Carried(*player)};
        // While waiting, the controls are neutral and the policy is not asked at all. Those steps
        // are still simulated, recorded and counted towards the limit.
        const PilotControls controls = step < style.startDelaySteps ? PilotControls() : policy.Decide(view);
        PlayerInput& input = Tolvex::GetSingletonData<PlayerInput>(entities);
        input.jump = controls.action;
        input.steering.x = controls.tilt;
        // The input has to be written before this call and the position read after it. Recording
        // the frame comes last, so that events and score changes of this step are in the recorder
        // by then.
        host.Frame();
        scoring->Step(float2(PlayerExtensions::GetPosition(*player)));
        ++run->ticks;
        run->recorder->RecordFrame(STEP);
    }
    RecordedRide ride{.finished = run->finished, .score = run->finalScore, .spotTricks = run->spotTricks};
    if (!run->finished) {
        const float stopX = PlayerExtensions::GetPosition(*player).x;
        std::string on;
        for (const LaneBlock& block : blocks) {
            // Ends with the last block in the list that begins at or before the stop: with origins
            // at 0, 20 and 40, a stop at 33.5 is on the one at 20. Left of all of them the text
            // stays empty.
            if (block.origin.x <= stopX) on = fmt::format(" on {} (from x {:.2f})", block.id, block.origin.x);
        }
        // Without the bail the text means that the step limit ran out.
        ride.stop = fmt::format("it stopped at x {:.2f}{} of {:.2f}, after {} steps{}", stopX, on, goal->x, run->ticks,
                                scoring->Failed() ? " with a bail" : "");
    }
    // An unfinished ride gets its ghost as well. If the data cannot be serialized, the ghost stays
    // empty.
    if (const std::optional<Bytes> file = run->recorder->Data()->Serialize()) ride.ghost = *file;
    // The ghost is already serialized, so score changes during the teardown have no recorder to go
    // to.
    scoring->recorder = nullptr;
    // The player has to go while the engine and its world are still alive; they are destroyed when
    // this method returns.
    player->Destroy();
    return ride;
}

}  // namespace Scrimlands
