/*
 * Builds a lane of content blocks in a small running application, drives a rider along it frame by
 * frame, and returns what the run reported. Template names in the block source decide which rails,
 * walls, fail volumes and spots are laid and how big they are, while the context fills the spots
 * with tricks from the content's catalogue. The rider's reports pass through a counting wrapper to
 * the game's own run, so a ride gives both real scores and call counts. Each ride first clears the
 * lane before it, lays everything down, then creates and starts the run. Entities and counts
 * belong to the fixture and have to be emptied between rides, while the context and the run are
 * made anew.
 */
#include "game/riders/support/GameplayRide.h"

#include <cctype>

#include "content/world/Levels.h"
#include "engine/files/Files.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "framework/app/App.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "framework/levels/meshing/GeneratedChunkData.h"
#include "framework/levels/meshing/TerrainShader.h"
#include "game/protocol/gamedata/Catalogues.h"
#include "game/riders/GameplayRiderRun.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/Riders.h"
#include "game/riders/physics/Casts.h"
#include "game/riders/physics/PhysicsLayers.h"
#include "game/riders/players/PlayerBase.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/RunSystems.h"
#include "game/runs/level/SpotAuthoring.h"

namespace Scrimlands::Testing {

namespace {

using engine::Json;

// Scales the sizes written in template names to world units. Wall names count in tenths of it, so
// prop/wall_18 stands 1.8 * 0.5556 = 1 high; fail volumes count in whole ones, so trigger/fail_9
// spans 5.
constexpr float PITCH = 0.5555556f;
/// The chunks of a block's terrain are this wide.
constexpr float CHUNK = 10;

// The comparison is case-sensitive, and any name other than "bmx" and "skate" rides as FREERUN.
Sport SportNamed(const std::string& sport) {
    return sport == "bmx" ? Sport::BMX : sport == "skate" ? Sport::SKATE : Sport::FREERUN;
}

/// The style that a spot template names after its kind: "spot/spot_air_wild_556x306_12" is WILD.
TrickStyle StyleOf(const std::string& name) {
    // The search for "spot_" skips the leading "spot/", so in the example it lands on index 5;
    // from index 10 the next underscore ends "air", and the style runs from 14 up to the
    // underscore at 18. A name that ends with its style works too, because substr then takes the
    // rest.
    const size_t from = name.find('_', name.find("spot_") + 5) + 1;
    std::string style = name.substr(from, name.find('_', from) - from);
    std::ranges::transform(style, style.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    // A word that is no style gives NONE instead of an error.
    return engine::ParseEnum<TrickStyle>(style).value_or(TrickStyle::NONE);
}

/// The flight that an air spot's template names in tenths of a second.
float AirTimeOf(const std::string& name) {
    // A name ending in _12 flies for 1.2 seconds. The part after the last underscore has to begin
    // with a number, or stof throws.
    return std::stof(name.substr(name.rfind('_') + 1)) / 10;
}

}  // namespace

// The first parent_path drops the program's own name and the other three climb folders, so the
// program has to lie exactly three folders below the checkout. Every content read here depends on
// that depth.
std::filesystem::path Checkout() {
    return engine::ProgramPath().parent_path().parent_path().parent_path().parent_path();
}

// Each record gets its sport from the key it is listed under, and its lengths from the rules for
// its trick type, before the Trick is built from it.
TrickCatalogue::TrickCatalogue() {
    const Json tricks = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tricks.json"));
    const Json rules = Json::Parse(engine::ReadTextFile(Checkout() / "content/data/rules.json"));
    for (const auto& [sport, records] : tricks.AsObject()) {
        for (const Json& record : records.AsArray()) {
            auto data = engine::Read<TrickResponseData>(record);
            // Every top-level key of tricks.json has to name a Sport, since the parsed value is
            // used without a check.
            data.sport = *engine::ParseEnum<Sport>(sport);
            const Json& times = rules["trickTimes"][engine::EnumName(data.trickType)];
            data.lengthSeconds = float(times["length"].AsNumber());
            // The tail is optional in the rules; without one, the record keeps the value it was
            // read with.
            if (const Json* tail = times.Find("tail")) data.tailSeconds = float(tail->AsNumber());
            m_tricks.push_back(New<Trick>(data));
        }
    }
}

// Leaving the style out matches every style, whereas passing TrickStyle::NONE matches just the
// tricks that have no style, which is what GetRotation asks for. The result is empty when nothing
// fits.
Tricks TrickCatalogue::Of(Sport sport, TrickType type, std::optional<TrickStyle> style) const {
    Tricks found;
    for (const Ptr<Trick>& trick : m_tricks) {
        if (trick->sport == sport && trick->type == type && (!style || trick->style == *style)) {
            found.push_back(trick);
        }
    }
    return found;
}

// A trick tied to a statistic scores what that statistic gives at rank 1; the others score by
// their own level 1.
TrickScore BlockRunContext::GetTrickScore(const Trick& trick) const {
    if (const auto stat = trick.GetStatistic()) return {float(GetStatScore(*stat))};
    return trick.GetScore(1);
}

// The entity to ask for is the owner that AddVolume returns, not the collider beneath it. The
// pointer is borrowed from this context, so it is good for as long as the context keeps its spots.
const Spot* BlockRunContext::FindSpot(SpotType type, engine::Entity entity) const {
    for (const Ptr<Spot>& spot : spots) {
        if (spot->Entity() == entity && spot->Type() == type) return spot.Get();
    }
    return nullptr;
}

void BlockRunContext::AddSpot(Ptr<Spot> spot) {
    const TrickType kind = spot->Type() == SpotType::AIR     ? TrickType::airSpot
                           : spot->Type() == SpotType::GRIND ? TrickType::grindSpot
                                                             : TrickType::vaultSpot;
    // The style has to match exactly. A spot whose style has no trick in the catalogue is still
    // added, with its slots left as they were.
    const Tricks fitting = catalogue.Of(sport, kind, spot->Style());
    if (!fitting.empty()) spot->SetTrick(0, fitting.front());
    spots.push_back(std::move(spot));
}

// Counted after the inner call because the answer decides: a request that yields no trick is
// passed back uncounted.
AirTrickStart CountingRun::StartAirTrick() {
    AirTrickStart start = m_inner->StartAirTrick();
    if (start.trick) Count("StartAirTrick");
    return start;
}

// Counts every request, even one that gets no trick, under a key that is not the method's name;
// tests have to look for "vault requests".
Ptr<Trick> CountingRun::StartVaultTrick() {
    Ptr<Trick> trick = m_inner->StartVaultTrick();
    Count("vault requests");
    return trick;
}

// A name that was never counted reads as 0.
int RideOutcome::Calls(const std::string& name) const {
    const auto found = calls.find(name);
    return found == calls.end() ? 0 : found->second;
}

// "stuck" covers whatever neither finished nor failed: a ride that used up its steps, or a run
// that never went live. The counts follow in alphabetical order, as the map keeps them.
std::string RideOutcome::Describe() const {
    std::string text = fmt::format("{} with a score of {} after {} steps at x {:.2f}, flight {} steps, turn {:.0f}:",
                                   finished ? "finished"
                                   : failed ? "failed"
                                            : "stuck",
                                   score, steps, endX, longestFlight, mostTurn);
    for (const auto& [name, count] : calls) text += fmt::format(" {} {}", name, count);
    return text;
}

// The assets take the application's behaviours, so app has to stay declared ahead of them in the
// class.
GameplayRideTest::GameplayRideTest()
    : entities(Ecs::Entities()), assets(New<::Testing::MemoryAssets>(app.host.Behaviours())) {
    RegisterRiderBehaviours(app.host.Behaviours());
    RegisterLevelBehaviours(app.host.Behaviours());
    engine::World& world = App::World();
    scene.emplace(world);
    AddRiderStepSystems(world);
    AddRunSystems(world);
    GameplayRiderRun::Install(world);
    // Install has to come first, because the wrapper needs the game's own run as its inner one.
    // The wrapper then takes its place as the singleton, so the riders' reports reach the counter
    // before the game.
    counts = New<CountingRun>(RiderRun::Current());
    Tolvex::SetSingleton<RiderRun>(entities, Ptr<RiderRun>(counts));
    surroundings = New<BuiltSurroundings>(assets, app.host.Behaviours());
    Tolvex::SetSingleton<RiderSurroundings>(entities, Ptr<RiderSurroundings>(surroundings));
    Ecs::GetSingletonData<PlayerInput>();
    Ecs::GetSingletonData<ActivePlayer>();
}

// A test that never rode has no run to take down. The singleton is emptied as well, so that the
// world does not hold on to the run after the fixture.
GameplayRideTest::~GameplayRideTest() {
    if (run) {
        run->DestroyPlayer();
        Tolvex::SetSingleton<GameplayRun>(entities, Ptr<GameplayRun>());
    }
}

// Makes two entities: an owner that carries the marker or spot data, and a trigger body parented
// to it. The owner is what spots are registered and found by, so it is what comes back.
template <class Marker>
engine::Entity GameplayRideTest::AddVolume(float3 center, float3 size, int layer, Marker marker) {
    const engine::Entity owner = entities.CreateWith(engine::LocalTransform(), engine::LocalToWorld(), marker);
    const auto box = ::Testing::PhysicsScene::Box(size, ::Testing::PhysicsScene::TRIGGER);
    box->SetFilter(LayerFilter(PhysicsLayers(layer), PhysicsLayers::PLAYER));
    const engine::Entity volume = scene->AddStatic(box, center);
    entities.Add(volume, engine::Parent{owner});
    // Both are listed so that ClearLane removes them; the body comes ahead of its parent and is
    // destroyed first.
    m_lane.insert(m_lane.end(), {volume, owner});
    return owner;
}

/// Rails, walls, fail volumes, air spots and, when asked for, grind and vault spots as their templates make them; the
/// rest is scenery or markers.
void GameplayRideTest::Place(const std::string& name, float3 at, const std::string& blockId, int& spotIndex,
                             const Content::BlockView::Spot* trigger) {
    // The kind of thing is chosen by the name's prefix, and a name that fits no branch lays
    // nothing down. The start and end markers fall through this way, since Ride reads them itself.
    if (name.starts_with("spot/rail_")) {
        // The rail as the game lays it: an instance of the built template, with its bar's collider and tags, and
        // its drawn bar, which goes with it.
        const engine::Entity rail = surroundings->Instantiate("RemoteAssets/Props/" + name + ".prefab", at);
        if (!rail) throw std::runtime_error("the built content has no " + name);
        m_lane.push_back(rail);
    } else if (name.starts_with("prop/wall_")) {
        // The prefix is 10 characters long, so the number begins right after it.
        const float height = std::stof(name.substr(10)) / 10 * PITCH;
        // A box is placed by its middle, so it is raised by half its height to stand on the
        // placement.
        const engine::Entity wall =
            scene->AddStatic(::Testing::PhysicsScene::Box({Content::WALL_THICKNESS, height, Content::WALL_DEPTH}),
                             at + float3(0, height / 2, 0));
        entities.Add<Tolvex::NarrowphaseContactsTag>(wall);
        m_lane.push_back(wall);
    } else if (name.starts_with("trigger/fail_")) {
        // The volume is 0.2 narrower than its name says: trigger/fail_9 gives 5 - 0.2 = 4.8. It
        // reaches from the placement to 1 above it.
        const float width = std::stof(name.substr(13)) * PITCH;
        AddVolume(at + float3(0, 0.5f, 0), {width - 0.2f, 1, 6}, int(PhysicsLayers::FAIL_TRIGGER), FailTriggerTag{});
    } else if (name.starts_with("spot/spot_air_")) {
        // Without a box from the block, an air spot still gets one of a fixed size around its
        // placement. Vault and grind spots are skipped in that case.
        const engine::Entity spot = AddVolume(
            trigger ? at + trigger->center : at, trigger ? trigger->size : float3{3.3f, 2.2f, 3},
            int(PhysicsLayers::SPOT_TRIGGER), SpotData{.type = SpotType::AIR, .style = StyleOf(name), .slotCount = 1});
        entities.Add(spot, AirSpotData{.airTime = AirTimeOf(name)});
        // The index runs on across the blocks of a lane, so no two spots of a ride share one.
        // AddSpot fills the first slot, and the switches below then change it; with both set, the
        // named trick goes into the emptied spot.
        context->AddSpot(New<AirSpot>(spotIndex++, spot, blockId, context->sport));
        if (emptyAirSpots) context->spots.back()->RemoveTricks();
        if (!airSpotTrick.empty()) {
            // No style is given here, so a test may put a trick into a spot of another style.
            const Tricks tricks = context->catalogue.Of(context->sport, TrickType::airSpot);
            const auto trick = std::ranges::find(tricks, airSpotTrick, [](const Ptr<Trick>& t) { return t->id; });
            if (trick == tricks.end()) throw std::runtime_error("no air trick " + airSpotTrick);
            context->spots.back()->SetTrick(0, *trick);
        }
    } else if (name.starts_with("spot/spot_vault_") && trigger && !vaultSpotTrick.empty()) {
        const engine::Entity spot =
            AddVolume(at + trigger->center, trigger->size, int(PhysicsLayers::SPOT_TRIGGER),
                      SpotData{.type = SpotType::VAULT, .style = StyleOf(name), .slotCount = 1});
        entities.Add(spot, VaultSpotData{});
        context->AddSpot(New<VaultSpot>(spotIndex++, spot, blockId, context->sport));
        const Tricks tricks = context->catalogue.Of(context->sport, TrickType::vaultSpot);
        const auto trick = std::ranges::find(tricks, vaultSpotTrick, [](const Ptr<Trick>& t) { return t->id; });
        // An unknown id stops the test instead of letting it ride with the trick that AddSpot
        // chose.
        if (trick == tricks.end()) throw std::runtime_error("no vault trick " + vaultSpotTrick);
        context->spots.back()->SetTrick(0, *trick);
    } else if (name.starts_with("spot/spot_grind_") && trigger && grindSpots) {
        const engine::Entity spot =
            AddVolume(at + trigger->center, trigger->size, int(PhysicsLayers::SPOT_TRIGGER),
                      SpotData{.type = SpotType::GRIND, .style = StyleOf(name), .slotCount = 1});
        entities.Add(spot, GrindSpotData{});
        context->AddSpot(New<GrindSpot>(spotIndex++, spot, blockId, context->sport));
    }
}

void GameplayRideTest::DrawTerrain(const Content::BlockView& view, float2 shift) {
    for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
        const Ptr<engine::Mesh> mesh = New<engine::Mesh>();
        chunk.CopyTo(*mesh);
        // A chunk at coordinate 2 in a block shifted by 5 is drawn at x 25, the same place as its
        // collider.
        m_terrain->emplace_back(mesh,
                                glm::translate(float4x4(1), float3(chunk.m_coordinate) * 10.0f + float3(shift, 0)));
    }
    // One subscription serves every block and ride, since it reads the shared list anew at each
    // drawing. A second one would draw each mesh twice.
    if (m_drawing) return;
    const Ptr<engine::Material> material = New<engine::Material>(Tolvex::TerrainShader().name);
    // The handler shares ownership of the list, so ClearLane has to empty that list in place; a
    // new list would never be drawn.
    m_drawing = app.host.Graphics().OnCollect.Subscribe([terrain = m_terrain, material](engine::DrawList& list) {
        for (const auto& [mesh, place] : *terrain) list.Add({mesh.Get(), 0, material.Get(), place});
    });
}

// The rider goes before the ground and volumes it may be touching. Dropping the run afterwards
// keeps the destructor from destroying the same player again.
void GameplayRideTest::ClearLane() {
    if (run) {
        run->DestroyPlayer();
        Tolvex::SetSingleton<GameplayRun>(entities, Ptr<GameplayRun>());
        run = {};
    }
    for (const engine::Entity entity : m_lane) {
        if (entities.Exists(entity)) entities.Destroy(entity);
    }
    m_lane.clear();
    m_terrain->clear();
}

// Casts one ray along +x, 0.8 above the rider's position. On level ground it meets a wall_18, 1
// high, but passes over a wall_14, about 0.78 high. It needs a ride to have begun, since it asks
// for the run's player.
bool GameplayRideTest::LowWallAhead() const {
    const float3 p = PlayerExtensions::GetPosition(Rider());
    return Raycast::Cast({p.x, p.y + 0.8f, p.z}, {p.x + 2.2f, p.y + 0.8f, p.z},
                         PlayerUtils::PLAYER_CAST_COLLISION_FILTER)
        .result;
}

// Needs at least one block id, because the lane's ends are read from the ground that the blocks
// lay.
RideOutcome GameplayRideTest::Ride(const std::string& sport, const std::vector<std::string>& ids, bool landBadly,
                                   const std::function<void(int step)>& observe) {
    ClearLane();
    context = New<BlockRunContext>(SportNamed(sport));
    const Json source = BlocksSource(sport);
    std::vector<float2> ground;
    std::vector<PilotView::Obstacle> obstacles;
    float2 origin{0, 0};
    std::optional<float3> start, goal;
    int spotIndex = 0;
    for (const std::string& id : ids) {
        const Content::BlockView view = Content::ViewBlock(source, sport, id);
        // Moves the block so that its first ground point meets the last block's exit: one that
        // enters at (0, 2) after an exit at (30, 5) shifts by (30, 3).
        const float2 shift = origin - view.ground.front();
        for (const float2& point : view.ground) {
            // Neighbouring blocks share the point where they join, so a repeated point is left out
            // of the outline.
            if (!ground.empty() && point + shift == ground.back()) continue;
            ground.push_back(point + shift);
        }
        if (drawTerrain) DrawTerrain(view, shift);
        // The ground is the block's own meshed terrain, each chunk's collider where the track's volume puts it.
        for (const Tolvex::GeneratedChunkData& chunk : view.terrain) {
            if (!chunk.m_collider) continue;
            const engine::Entity piece =
                scene->AddStatic(chunk.m_collider, float3(chunk.m_coordinate) * CHUNK + float3(shift, 0));
            entities.Add<Tolvex::NarrowphaseContactsTag>(piece);
            m_lane.push_back(piece);
        }
        for (const auto& [name, local] : view.placements) {
            const float3 at = local + float3(shift, 0);
            // The first start marker of the lane counts, but the last end marker, so joined blocks
            // are ridden from end to end.
            if (name == "spot/level_start" && !start) start = at;
            if (name == "spot/level_end") goal = at;
            // The autopilot is told of every spot in the source, even a vault or grind spot that
            // Place leaves out, because the wall or rail there still has to be ridden.
            if (name.starts_with("spot/spot_")) {
                const bool air = name.starts_with("spot/spot_air_");
                obstacles.push_back({name.starts_with("spot/spot_grind")   ? SpotType::GRIND
                                     : name.starts_with("spot/spot_vault") ? SpotType::VAULT
                                                                           : SpotType::AIR,
                                     at.x, air ? AirTimeOf(name) : 0});
            }
            // A spot's trigger is the box that the block gives it.
            const auto spot = std::ranges::find_if(view.spots, [&](const Content::BlockView::Spot& spot) {
                // Both positions are the block's own, from before the shift, so they can be
                // compared exactly.
                return name == "spot/" + spot.templateName && spot.at == local;
            });
            Place(name, at, id, spotIndex, spot == view.spots.end() ? nullptr : &*spot);
        }
        origin = ground.back();
    }
    // Placements follow the source's order within a block, not the order in which the rider meets
    // them.
    std::ranges::stable_sort(obstacles, {}, &PilotView::Obstacle::x);
    laneGround = ground;
    // Without markers the ride starts 1 unit in from the lane's beginning and ends 1 short of its
    // end, so a lane that ends at x 120 has its goal at 119.
    context->course = {start.value_or(float3(ground.front() + float2(1, 0), 0)),
                       float3(goal ? goal->x : origin.x - 1, 0, 0), true};

    run = New<GameplayRun>(0, context);
    Tolvex::SetSingleton<GameplayRun>(entities, run);
    RideOutcome outcome;
    // This hides the fixture's member of the same name on purpose of scope: the handlers write to
    // the local outcome, so their subscriptions have to end with this call.
    std::vector<Ptr<Object>> listeners;
    // The multiplier is ignored, so these are the points as the run reports them for the move
    // itself.
    const auto note = [&outcome](const char* move) {
        return [&outcome, move](int score, ScoreMultiplier) { outcome.scored.emplace_back(move, score); };
    };
    listeners.push_back(run->OnManualScored.Subscribe(note("manual")));
    listeners.push_back(run->OnGrindScored.Subscribe(note("grind")));
    listeners.push_back(run->OnSlideScored.Subscribe(note("slide")));
    listeners.push_back(run->OnBackFlipScored.Subscribe(note("flip")));
    listeners.push_back(run->OnFrontFlipScored.Subscribe(note("flip")));
    listeners.push_back(run->OnComboCompleted.Subscribe(
        [&outcome](const TrickCombo& combo) { outcome.scored.emplace_back("combo", combo.FinalScore()); }));

    run->Start();
    // The run does not have to be live at once; it gets up to 120 frames to become so.
    for (int frame = 0; frame < 120 && !run->IsRunning(); ++frame) app.host.Frames(1);
    if (!run->IsRunning()) {
        // This marks the test as failed without ending it, so the early return is what keeps a
        // dead run from being ridden to the limit.
        ADD_FAILURE() << "the run did not go live";
        return outcome;
    }
    // Runners have no quick tricks: they flip.
    const Ptr<Autopilot> pilot =
        hands ? Ptr<Autopilot>()
              : New<Autopilot>(run, obstacles,
                               AutopilotPolicy(landBadly, sport == "freerun" ? AutopilotPolicy::Hops::FRONT_FLIP
                                                                             : AutopilotPolicy::Hops::QUICK_TRICK));
    int flight = 0;
    // Allows 1800 frames for each block, so a lane of three gives up after 5400.
    const int LIMIT = 60 * 30 * int(ids.size());
    for (; outcome.steps < LIMIT; ++outcome.steps) {
        if (hands) {
            // The controls are set before the frame runs, so that the step sees them in the same
            // frame. A tilt of 0 lets go of both sides.
            const PilotControls controls = hands(outcome.steps);
            SetControlHeld(Control::JUMP_KEY, controls.action);
            SetControlHeld(Control::TILT_LEFT, controls.tilt < 0);
            SetControlHeld(Control::TILT_RIGHT, controls.tilt > 0);
        }
        app.host.Frames(1);
        if (observe) observe(outcome.steps);
        // Touching the ground starts the count again: flights of 3 and then 5 frames leave a
        // longest of 5.
        flight = run->IsOnAir() ? flight + 1 : 0;
        outcome.longestFlight = std::max(outcome.longestFlight, flight);
        if (pilot) {
            // Turns either way count alike. A ride by hand has no pilot to ask, so its turn stays
            // 0.
            outcome.mostTurn = std::max(outcome.mostTurn, std::abs(glm::degrees(pilot->Policy().Turn())));
        }
        // Leaving here skips the loop's increment, so steps is the index of the last frame ridden:
        // a run that ends in its first frame reports 0.
        if (run->IsFinished() || run->Failed()) break;
    }
    // The rider's finish takes a moment to brake and stand.
    app.host.Frames(30);
    if (pilot) pilot->Stop();
    if (hands) {
        // Keys still held here would carry over into the next ride of the same test.
        for (const Control control : {Control::JUMP_KEY, Control::TILT_LEFT, Control::TILT_RIGHT}) {
            SetControlHeld(control, false);
        }
    }
    outcome.finished = run->IsFinished();
    outcome.failed = run->Failed();
    outcome.score = run->Score();
    outcome.endX = PlayerExtensions::GetPosition(Rider()).x;
    const auto* rider = dynamic_cast<const PlayerBase*>(&Rider());
    // Having a ragdoll is not enough; the player's own entity must also be disabled, which shows
    // that the ragdoll took over.
    outcome.ragdoll = rider && rider->CharacterRagdollEntity() != engine::Entity() &&
                      entities.Has<engine::Disabled>(Rider().PlayerEntity());
    // The counter outlives the ride, so its counts are handed over and cleared. They include what
    // was reported before the run went live.
    outcome.calls = counts->calls;
    counts->calls.clear();
    return outcome;
}

std::vector<std::string> SportBlocks::WholeLane() const {
    std::vector<std::string> lane{start};
    lane.insert(lane.end(), pieces.begin(), pieces.end());
    lane.push_back(end);
    return lane;
}

Json BlocksSource(const std::string& sport) {
    return Json::Parse(engine::ReadTextFile(Checkout() / "content/blocks" / (sport + ".json")));
}

// A block without a kind, or with one other than "start" and "end", is a piece.
SportBlocks BlocksOf(const std::string& sport) {
    SportBlocks blocks;
    const Json source = BlocksSource(sport);
    for (const auto& [id, block] : source["blocks"].AsObject()) {
        const Json* kind = block.Find("kind");
        if (kind && kind->AsString() == "start") {
            blocks.start = id;
        } else if (kind && kind->AsString() == "end") {
            blocks.end = id;
        } else {
            blocks.pieces.push_back(id);
        }
    }
    return blocks;
}

// The tracks are keyed by the sport in capitals while the block files use it as given, so "skate"
// reads skate.json for its ends and SKATE for its pieces.
std::vector<std::string> HomeTrackLane(const std::string& sport) {
    const engine::Json tracks = engine::Json::Parse(engine::ReadTextFile(Checkout() / "content/data/tracks.json"));
    const SportBlocks blocks = BlocksOf(sport);
    std::vector<std::string> lane{blocks.start};
    std::string upper = sport;
    for (char& c : upper) c = char(std::toupper(c));
    for (const engine::Json& piece : tracks["tracks"]["home_track"][upper].AsArray()) lane.push_back(piece.AsString());
    lane.push_back(blocks.end);
    return lane;
}

}  // namespace Scrimlands::Testing
