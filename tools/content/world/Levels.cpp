#include "content/world/Levels.h"

#include "content/builder/picture/Picture.h"
#include "content/world/Geometry.h"
#include "engine/graphics/Environment.h"
#include "engine/physics/authoring/PhysicsDescriptions.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/TemplateDescription.h"
#include "engine/serialization/Archive.h"
#include "foundation/compression/Zip.h"
#include "foundation/text/Strings.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/physics/NarrowphaseContacts.h"
#include "framework/levels/authoring/LevelWriter.h"
#include "framework/levels/authoring/TerrainSculptor.h"
#include "framework/levels/meshing/TerrainShader.h"
#include "framework/services/serialization/StoredComponent.h"
#include "game/protocol/records/Levels.h"
#include "game/riders/freerun/FreerunJump.h"
#include "game/runs/level/LevelFormat.h"
#include "game/runs/level/SpotAuthoring.h"

namespace Content {
namespace {

using engine::Json;
using engine::ObjectDescription;
using Scrimlands::LevelFormat::GRID_PITCH;
using Tolvex::TerrainMaterial;
using Tolvex::TerrainShape;

constexpr std::string_view PROPS = "RemoteAssets/Props/";
constexpr std::string_view PROP_MATERIAL = "RemoteAssets/Props/prop.mat";
constexpr std::string_view SKY_MATERIAL = "RemoteAssets/Props/sky.mat";
constexpr std::string_view DOWNLOADS = "downloads/";
/// The volume that the game makes for a track, whose grid every block shares.
constexpr std::string_view VOLUME = "track";
constexpr int CHUNK_SIZE = 10, CHUNK_RESOLUTION = 20, LAYERS = 3;
/// Structures with square corners go on the volume's hard-edged layer.
constexpr uint8_t HARD_LAYER = 2;
constexpr float GRAVITY = 9.81f;
/// The game's fixed step.
constexpr float STEP_SECONDS = 1.0f / 60;
/// The depth of the terrain, in front of and behind the lane. The mesher puts a side that faces the camera on the
/// grid's row a cell behind the first solid one, and welds it there with the top's vertices of that row: a side one
/// cell before the lane's rows (z = ±0.28) came to lie on the lane itself, gave the lane its own corner vertices
/// where the ground bends, and was drawn 0.28 before the riders, whose wheels and heads reached past it. Two and a
/// half cells before the lane, between the grid's points, the side is drawn 1.39 before the riders, and the lane is
/// the ground's own surface.
constexpr float NEAR_Z = -2.2f, FAR_Z = 5.5f;
/// How far the floor under the lane in front reaches toward the camera, and how thick it is.
constexpr float APRON_Z = -16, APRON_THICKNESS = 1;
/// A wheeled lane's ground runs on toward the run's camera, which hangs 4.5 before the rider, to a unit behind it: at
/// its foot the lane's own side, 3.1 before the camera and filmed head-on from barely above its top, filled the lower
/// third of the picture of a fallen rider. The road runs on as level ground, no higher than where the lane is entered,
/// and no higher than the lowest ground within `VERGE_REACH` along the lane, so that a camera over a pit's rim, filming
/// a rider down in it, hangs over open ground and not inside the rim.
constexpr float VERGE_Z = -5.5f, VERGE_REACH = 2;
/// How deep the ground's material reaches under the surface, over the lane's body: two of the volume's cells.
constexpr float SKIN = 1;
/// How far down a roof's wall its roofing reaches, from the rim: the top's own edge, and no more.
constexpr float RIM = 0.5f;
/// The width of a tile of sky, which the blocks repeat.
constexpr float SKY_TILE = 10;
/// The sky that the game draws behind every track, whose colours the thumbnails take.
const engine::Environment SKY{};
/// A runner's wall, in the world and on the thumbnails.
constexpr std::string_view WALL_COLOR = "#d9a441";
/// The height of a pit's fail volume, from its floor; the shallowest pits are 1.67 deep.
constexpr float FAIL_HEIGHT = 1;
/// The layers of the colliders that the riders meet.
constexpr uint32_t STATIC_LAYER = 1, PLAYER_LAYER = 4, SPOT_LAYER = 16, FAIL_LAYER = 32, FTUE_LAYER = 64;

float Steps(float steps) {
    return steps * GRID_PITCH;
}

/// The lowest point of a lane's outline between x − reach and x + reach, and no higher than `ceiling`.
float LowestNear(const std::vector<float2>& outline, float x, float reach, float ceiling) {
    float lowest = ceiling;
    for (size_t i = 0; i < outline.size(); ++i) {
        const float2 point = outline[i];
        if (std::abs(point.x - x) <= reach) lowest = std::min(lowest, point.y);
        if (i == 0 || !(point.x > outline[i - 1].x)) continue;
        const float2 from = outline[i - 1];
        for (const float end : {x - reach, x + reach}) {
            if (end >= from.x && end <= point.x)
                lowest = std::min(lowest, glm::mix(from.y, point.y, (end - from.x) / (point.x - from.x)));
        }
    }
    return lowest;
}

float3 ToFloat3(const Json& json) {
    const auto& array = json.AsArray();
    return {float(array.at(0).AsNumber()), float(array.at(1).AsNumber()), float(array.at(2).AsNumber())};
}

// What a sport's blocks are made of, and how its riders fly.

struct SportStyle {
    std::string name;
    std::string lower;
    /// What the riders ride on, a skin over what the lane is built of (the same, where the ground is sand).
    TerrainMaterial ground;
    TerrainMaterial body;
    TerrainMaterial structure;
    /// What its kickers and boxes, its banks and its bumps are made of, from foot to foot, so that a rider sees them
    /// coming against the ground (the ground's own, where they read well enough as they are).
    TerrainMaterial ramp;
    TerrainMaterial bank;
    TerrainMaterial bump;
    /// Cruising speed, and the upward speed that a wheeled rider's jump adds.
    float speed;
    float jump;
    /// A runner's jump is a move of its own, flown as the runner's system flies it.
    bool onFoot;
    /// The upward speed at which a jump adds nothing: the faster the rider already rises, the less it adds.
    float jumpCeiling;
    std::string sky;
    std::string groundColor;
    /// The lane nearest the camera, over which the lobby's camera backs off and rises.
    bool inFront = false;
};

const std::vector<SportStyle> SPORTS{
    // The beach's kickers and boxes are planks, whose lips a rider sees coming over the sand; its dunes and banks are
    // the sand itself.
    {"BMX", "bmx", TerrainMaterial::SAND, TerrainMaterial::SAND, TerrainMaterial::WOOD, TerrainMaterial::WOOD,
     TerrainMaterial::SAND, TerrainMaterial::SAND, 7.0f, 3.2f, false, 13.0f, "beach", "#e8cf8f", true},
    // The streets' banks are poured concrete, pale on the dark road, and their speed bumps red.
    {"SKATE", "skate", TerrainMaterial::ASPHALT, TerrainMaterial::CONCRETE, TerrainMaterial::CONCRETE,
     TerrainMaterial::WOOD, TerrainMaterial::CONCRETE, TerrainMaterial::BRICK, 5.4f, 3.0f, false, 10.0f, "streets",
     "#5d6470"},
    {"FREERUN", "freerun", TerrainMaterial::ROOFING, TerrainMaterial::BRICK, TerrainMaterial::BRICK,
     TerrainMaterial::ROOFING, TerrainMaterial::ROOFING, TerrainMaterial::ROOFING, 4.25f, 0.0f, true, 0.0f, "rooftops",
     "#8c5a4a"}};

/// The seconds in the air from a lip at this slope and height above the landing, for a rider at cruising speed who
/// jumps at the lip. A wheeled rider's jump adds to the speed at which the ramp already lifts it, and adds the less
/// the faster that is. A runner's jump sets its own upward speed, whatever the slope; the runner sinks faster than
/// gravity alone makes it for a while, and its landing begins when its rays find the ground under its tucked legs,
/// so its flight is counted step by step as the runner flies it.
float FlightTime(const SportStyle& sport, float slope, float drop) {
    if (sport.onFoot) {
        return float(Scrimlands::FreerunJump::FlightSteps(std::max(drop, 0.0f), GRAVITY, STEP_SECONDS)) * STEP_SECONDS;
    }
    const float lift = sport.speed * std::sin(slope);
    const float up = lift + sport.jump * (1 - std::clamp(lift / sport.jumpCeiling, 0.0f, 1.0f));
    return (up + std::sqrt(up * up + 2 * GRAVITY * std::max(drop, 0.0f))) / GRAVITY;
}

/// An air spot's flight, rounded to the tenth of a second that its template's name keeps.
float RoundedAirTime(float seconds) {
    return std::round(seconds * 10) / 10;
}

/// How far before a ramp's take-off, in steps, its spot's trigger begins, unless the ramp's segment says ("lead").
constexpr float TRIGGER_LEAD = 3.1f;

/// How far past a ramp's take-off, in steps, its segment ends the spot's trigger ("reach"), if it says.
std::optional<float> Reach(const Json& segment) {
    const Json* reach = segment.Find("reach");
    return reach ? std::optional<float>(float(reach->AsNumber())) : std::nullopt;
}

// A block as its segments lay it out, in the world's units from its entry point.

struct SpotPlan {
    Scrimlands::SpotType type;
    std::string style;
    int slots = 1;
    float airTime = 0;
    /// The spot's place, its trigger's box, and where the box's centre lies from that place.
    float3 at;
    float3 size;
    float3 center{0};
    std::string templateName;
    /// For a spot whose take-off is the top of a ramp: where the ramp starts and where its outline tops out along
    /// the lane, and the height at which the rider lands, all in the world's units. The terrain's mesher rounds such
    /// a top off, so the take-off, and the flight from it, are measured on the meshed ground.
    struct Ramp {
        float from, top, landing;
        /// How far before the take-off the trigger begins, in steps.
        float lead = TRIGGER_LEAD;
        /// How far past the take-off it ends, in steps, when the segment says ("reach"); else where the plan's box
        /// about the spot's point ends.
        std::optional<float> reach;
    };
    std::optional<Ramp> ramp;
};

struct Placement {
    std::string name;
    float3 at;
};

struct Solid {
    float2 min, max;
    TerrainMaterial material;
};

struct BlockPlan {
    std::string id;
    const SportStyle* sport;
    std::string kind;
    std::vector<float2> ground;
    std::vector<Solid> solids;
    std::vector<SpotPlan> spots;
    std::vector<Placement> placements;
    std::vector<std::pair<float2, float2>> rails;
    std::vector<std::pair<float2, float2>> walls;
    /// Where kickers, boxes, banks and bumps stand along the lane, from foot to foot, and what each is made of.
    std::vector<Content::BlockView::Ramp> ramps;
    int lengthSteps = 0;
    int exitSteps = 0;
    float floor = -4;
    std::optional<float3> start, goal;
};

void MeasureTakeOffs(BlockPlan& block);

/// The name of an air spot's template, which the blocks whose spots share its style, trigger box and flight share.
/// The box's width and height, and its centre's offset along the lane, are in centimetres; the flight, last, in
/// tenths of a second.
std::string AirTemplate(const SpotPlan& spot) {
    return fmt::format("spot_air_{}_{}x{}{:+d}_{}", spot.style, int(std::lround(spot.size.x * 100)),
                       int(std::lround(spot.size.y * 100)), int(std::lround(spot.center.x * 100)),
                       int(std::lround(spot.airTime * 10)));
}

class BlockLayout {
public:
    BlockLayout(std::string id, const SportStyle& sport, const Json& source) : m_source(source) {
        m_plan.id = std::move(id);
        m_plan.sport = &sport;
        m_plan.kind = source["kind"].IsString() ? source["kind"].AsString() : "piece";
        if (const Json* floor = source.Find("floor")) m_plan.floor = float(floor->AsNumber());
        m_plan.ground.push_back({0, 0});
    }

    BlockPlan Build() && {
        for (const Json& segment : m_source["segments"].AsArray()) Segment(segment);
        m_plan.lengthSteps = int(std::lround(m_x));
        m_plan.exitSteps = int(std::lround(m_y));
        if (std::abs(m_x - float(m_plan.lengthSteps)) > 1e-3f || std::abs(m_y - float(m_plan.exitSteps)) > 1e-3f) {
            throw FormatError(fmt::format("{} ends off the grid", m_plan.id));
        }
        // Its ground runs on under its neighbours' first and last steps, which must be level.
        const auto& g = m_plan.ground;
        const auto flat = [](float2 a, float2 b) {
            return std::abs(a.y - b.y) < 1e-4f && std::abs(b.x - a.x) >= Steps(1) - 1e-3f;
        };
        if (g.size() < 2 || !flat(g[0], g[1]) || !flat(g[g.size() - 2], g.back())) {
            throw FormatError(fmt::format("{} must begin and end with a flat step", m_plan.id));
        }
        for (const Json& prop : m_source["props"].IsArray() ? m_source["props"].AsArray() : Json::Array{}) {
            const auto& values = prop.AsArray();
            const float x = float(values.at(1).AsNumber());
            m_plan.placements.push_back(
                {"prop/" + values.at(0).AsString(), {Steps(x), Steps(GroundAt(x)), float(values.at(2).AsNumber())}});
        }
        for (float x = 0; x < Steps(float(m_plan.lengthSteps)); x += SKY_TILE) {
            m_plan.placements.push_back({"prop/sky_" + m_plan.sport->sky, {x, 0, 0}});
        }
        MeasureTakeOffs(m_plan);
        return std::move(m_plan);
    }

private:
    float GroundAt(float x) const {
        const auto& g = m_plan.ground;
        for (size_t i = 1; i < g.size(); ++i) {
            if (x <= g[i].x / GRID_PITCH + 1e-4f && g[i].x > g[i - 1].x) {
                const float t = (x - g[i - 1].x / GRID_PITCH) / ((g[i].x - g[i - 1].x) / GRID_PITCH);
                return glm::mix(g[i - 1].y, g[i].y, glm::clamp(t, 0.0f, 1.0f)) / GRID_PITCH;
            }
        }
        return g.back().y / GRID_PITCH;
    }

    void Point(float x, float y) { m_plan.ground.push_back({Steps(x), Steps(y)}); }

    SpotPlan& Spot(Scrimlands::SpotType type, const Json& segment, float3 at, float3 size) {
        SpotPlan spot{.type = type, .style = segment["spot"].AsString(), .at = at, .size = size};
        if (const Json* slots = segment.Find("slots")) spot.slots = int(slots->AsInteger());
        return m_plan.spots.emplace_back(std::move(spot));
    }

    float FlightTime(float slope, float drop) const { return Content::FlightTime(*m_plan.sport, slope, drop); }

    void Segment(const Json& segment) {
        const auto number = [&](const char* key, float fallback = 0) {
            const Json* value = segment.Find(key);
            return value ? float(value->AsNumber()) : fallback;
        };
        const std::string& type = segment["type"].AsString();
        const float n = number("n"), h = number("h");
        if (type == "flat") {
            m_x += n;
            Point(m_x, m_y);
        } else if (type == "slope") {
            if (h != 0) m_plan.ramps.push_back({Steps(m_x), Steps(m_x + n), m_plan.sport->bank});
            m_x += n;
            m_y += h;
            Point(m_x, m_y);
        } else if (type == "step") {
            m_y += h;
            Point(m_x, m_y);
        } else if (type == "roller") {
            m_plan.ramps.push_back({Steps(m_x), Steps(m_x + n), m_plan.sport->bump});
            for (int i = 1; i <= 6; ++i)
                Point(m_x + n * float(i) / 6, m_y + h * std::sin(glm::pi<float>() * float(i) / 6));
            m_x += n;
        } else if (type == "kicker") {
            // A straight ramp up to its lip, and a short drop back, a step long unless the segment says ("back").
            // The terrain's cells are about as large as a kicker is high, and a curved face comes out of the mesher
            // as a bump that throws a rider off before its lip; a straight one keeps its slope to the top.
            Point(m_x + n, m_y + h);
            const float lipX = m_x + n, lipY = m_y + h, back = number("back", 1);
            Point(lipX + back, m_y);
            m_plan.ramps.push_back({Steps(m_x), Steps(lipX + back), m_plan.sport->ramp});
            if (segment.Find("spot")) {
                const float drop = h - number("land", 0);
                // Its middle lies two steps before the lip, as a gap's before its edge, and it covers the ramp.
                SpotPlan& spot = Spot(Scrimlands::SpotType::AIR, segment, {Steps(lipX - 2), Steps(lipY), 0},
                                      {Steps(n + 4), Steps(h + 4), 3});
                spot.at.y = Steps(m_y + h * 0.5f);
                spot.airTime = RoundedAirTime(FlightTime(std::atan2(h, n), Steps(drop)));
                spot.ramp = SpotPlan::Ramp{Steps(m_x), Steps(lipX), Steps(m_y + number("land", 0)),
                                           number("lead", TRIGGER_LEAD), Reach(segment)};
            }
            m_x += n + back;
        } else if (type == "gap") {
            // A pit with a fail volume at its bottom, since there is no kill height below a lane. The far side may
            // lie higher or lower ("land").
            const float depth = number("depth", 6), land = number("land");
            Point(m_x, m_y - depth);
            Point(m_x + n, m_y - depth);
            Point(m_x + n, m_y + land);
            m_plan.placements.push_back(
                {fmt::format("trigger/fail_{}", int(n)), {Steps(m_x + n / 2), Steps(m_y - depth), 0}});
            if (segment.Find("spot")) {
                // The take-off is the run-up to the edge.
                SpotPlan& spot = Spot(Scrimlands::SpotType::AIR, segment, {Steps(m_x - 2), Steps(m_y + 1.5f), 0},
                                      {Steps(6), Steps(4), 3});
                spot.airTime = RoundedAirTime(FlightTime(0, Steps(-land)));
            }
            m_x += n;
            m_y += land;
        } else if (type == "box") {
            // A raised box with a ramp up and a ramp down.
            const float ramp = number("ramp", 3);
            Point(m_x + ramp, m_y + h);
            Point(m_x + ramp + n, m_y + h);
            Point(m_x + 2 * ramp + n, m_y);
            m_plan.ramps.push_back({Steps(m_x), Steps(m_x + 2 * ramp + n), m_plan.sport->ramp});
            if (segment.Find("spot")) {
                SpotPlan& spot =
                    Spot(Scrimlands::SpotType::AIR, segment, {Steps(m_x + ramp - 2), Steps(m_y + h * 0.5f), 0},
                         {Steps(ramp + 4), Steps(h + 4), 3});
                spot.airTime = RoundedAirTime(FlightTime(std::atan2(h, ramp), 0));
                spot.ramp = SpotPlan::Ramp{Steps(m_x), Steps(m_x + ramp), Steps(m_y + h), number("lead", TRIGGER_LEAD),
                                           Reach(segment)};
            }
            m_x += 2 * ramp + n;
        } else if (type == "rail") {
            // A rail above flat ground, from a step in to a step before the end.
            const float height = number("height", 0.6f);
            const float3 from{Steps(m_x + 1), Steps(m_y + height), 0}, to{Steps(m_x + n - 1), Steps(m_y + height), 0};
            m_plan.rails.push_back({float2(from), float2(to)});
            m_plan.placements.push_back({fmt::format("spot/rail_{}", int(n - 2)), from});
            if (segment.Find("spot")) {
                Spot(Scrimlands::SpotType::GRIND, segment, (from + to) * 0.5f, {Steps(n), Steps(4), 3}).templateName =
                    fmt::format("spot_grind_{}_{}", segment["spot"].AsString(), int(n));
            }
            m_x += n;
            Point(m_x, m_y);
        } else if (type == "wall") {
            // A thin wall on flat ground, which a runner vaults.
            const float height = number("height", 2);
            const float at = m_x + n * 0.5f;
            m_plan.walls.push_back(
                {{Steps(at) - WALL_THICKNESS / 2, Steps(m_y)}, {Steps(at) + WALL_THICKNESS / 2, Steps(m_y + height)}});
            m_plan.placements.push_back({fmt::format("prop/wall_{}", int(height * 10)), {Steps(at), Steps(m_y), 0}});
            if (segment.Find("spot")) {
                Spot(Scrimlands::SpotType::VAULT, segment, {Steps(at - 2), Steps(m_y + 1), 0}, {Steps(7), Steps(4), 3})
                    .templateName = fmt::format("spot_vault_{}", segment["spot"].AsString());
            }
            m_x += n;
            Point(m_x, m_y);
        } else if (type == "structure") {
            // A solid of square corners on the ground, such as a building's upper storey.
            const float top = number("top");
            m_plan.solids.push_back(
                {{Steps(m_x), Steps(m_y - 1)}, {Steps(m_x + n), Steps(m_y + top)}, m_plan.sport->structure});
        } else if (type == "start" || type == "goal") {
            const float3 at{Steps(m_x), Steps(m_y), 0};
            (type == "start" ? m_plan.start : m_plan.goal) = at;
            m_plan.placements.push_back({type == "start" ? "spot/level_start" : "spot/level_end", at});
        } else if (type == "ftue") {
            m_plan.placements.push_back({"trigger/ftue_" + segment["id"].AsString(), {Steps(m_x), Steps(m_y), 0}});
        } else {
            throw FormatError(fmt::format("{}: there is no segment \"{}\"", m_plan.id, type));
        }
        for (SpotPlan& spot : m_plan.spots) {
            if (spot.templateName.empty() && spot.type == Scrimlands::SpotType::AIR) {
                spot.templateName = AirTemplate(spot);
            }
        }
    }

    const Json& m_source;
    BlockPlan m_plan;
    float m_x = 0, m_y = 0;
};

// Templates.

ObjectDescription TriggerChild(ObjectDescription object, float3 center, float3 size, uint32_t layer) {
    object.AddChild("trigger").Add(engine::BoxColliderDescription{
        .geometry = {.center = center, .size = size},
        .filter = {.belongsTo = layer, .collidesWith = PLAYER_LAYER},
        .material = {.collisionResponse = engine::CollisionResponse::RAISE_TRIGGER_EVENTS}});
    return object;
}

Json SpotFields(const SpotPlan& spot) {
    return Json::Members{{"type", std::string(engine::EnumName(spot.type))},
                         {"style", ToUpper(spot.style)},
                         {"slotCount", spot.slots},
                         {"airTime", spot.airTime},
                         {"grindType", "BOTH"}};
}

ObjectDescription SpotTemplate(const SpotPlan& spot) {
    ObjectDescription object{.name = spot.templateName};
    object.Add(std::string(Scrimlands::SpotDescription::TYPE), SpotFields(spot).AsObject());
    // The trigger rises from the ground in front of the spot's point.
    return TriggerChild(std::move(object), spot.center, spot.size, SPOT_LAYER);
}

engine::MeshRendererDescription PropRenderer(const std::string& name) {
    return {.mesh = fmt::format("{}{}.mesh", PROPS, name), .materials = {std::string(PROP_MATERIAL)}};
}

ObjectDescription RailTemplate(int steps) {
    ObjectDescription rail{.name = fmt::format("rail_{}", steps)};
    // The tag and the solid bar on one entity: that is what the riders grind. Its contacts are set along its faces,
    // as the terrain's are, or a wheel or a board's nose that meets its end catches on its corner as on a wall.
    rail.Add(std::string(Scrimlands::GRIND_TAG_AUTHORING));
    rail.Add(std::string(Tolvex::NarrowphaseContactsAuthoring::TYPE));
    rail.Add(engine::MeshColliderDescription{.mesh = fmt::format("{}{}_bar.mesh", PROPS, rail.name),
                                             .filter = {.belongsTo = STATIC_LAYER}});
    rail.AddChild("mesh").Add(PropRenderer(rail.name));
    return rail;
}

}  // namespace

engine::MeshDescription RailBar(int steps) {
    MeshBuilder bar;
    bar.Box({0, -0.08f, -0.06f}, {Steps(float(steps)), 0, 0.06f});
    return bar.Build();
}

namespace {

engine::MeshDescription RailMesh(int steps) {
    const float length = Steps(float(steps));
    MeshBuilder mesh;
    // A painted bar on bright posts, which read against the road, the sand and the roofs alike: a grey rail on a grey
    // street could not be seen coming.
    mesh.SetColor(ParseColor("#e8552b"));
    mesh.Box({0, -0.08f, -0.05f}, {length, 0, 0.05f});
    mesh.SetColor(ParseColor("#c9ced6"));
    for (float x = 0.15f; x < length; x += 1.6f) mesh.Box({x - 0.03f, -1.2f, -0.03f}, {x + 0.03f, -0.08f, 0.03f});
    mesh.Box({length - 0.18f, -1.2f, -0.03f}, {length - 0.12f, -0.08f, 0.03f});
    return mesh.Build();
}

ObjectDescription WallTemplate(int tenths) {
    const float height = Steps(float(tenths) / 10);
    ObjectDescription wall{.name = fmt::format("wall_{}", tenths)};
    wall.Add(engine::BoxColliderDescription{
        .geometry = {.center = {0, height / 2, 0}, .size = {WALL_THICKNESS, height, WALL_DEPTH}},
        .filter = {.belongsTo = STATIC_LAYER}});
    wall.AddChild("mesh").Add(PropRenderer(wall.name));
    return wall;
}

engine::MeshDescription WallMesh(int tenths) {
    const float height = Steps(float(tenths) / 10);
    MeshBuilder mesh;
    const float x = WALL_THICKNESS / 2, z = WALL_DEPTH / 2;
    // Painted, where the roofs' chimneys, stacks and building fronts are brick: what a runner vaults looks like none
    // of the scenery that it runs past or climbs.
    mesh.SetColor(ParseColor(WALL_COLOR));
    mesh.Box({-x, 0, -z}, {x, height - 0.08f, z});
    // A pale coping a little wider than the wall, so that its top edge stands out against the roof behind it.
    mesh.SetColor(ParseColor("#f3efe6"));
    mesh.Box({-x - 0.04f, height - 0.08f, -z - 0.05f}, {x + 0.04f, height, z + 0.05f});
    return mesh.Build();
}

// Props: scenery of coloured pieces, from `blocks/props.json`.

engine::MeshDescription PropMesh(const Json& prop) {
    MeshBuilder mesh;
    for (const Json& piece : prop["pieces"].AsArray()) {
        mesh.SetColor(ParseColor(piece["color"].AsString()));
        if (const Json* box = piece.Find("box")) {
            mesh.Box(ToFloat3(box->AsArray().at(0)), ToFloat3(box->AsArray().at(1)));
        } else if (const Json* tube = piece.Find("tube")) {
            const auto& size = tube->AsArray().at(2).AsArray();
            mesh.Tube(ToFloat3(tube->AsArray().at(0)), ToFloat3(tube->AsArray().at(1)),
                      {float(size.at(0).AsNumber()), float(size.at(1).AsNumber())});
        } else if (const Json* taper = piece.Find("taper")) {
            // [base centre, bottom [x, z], top [x, z], height]
            const auto& values = taper->AsArray();
            const auto pair = [](const Json& json) {
                return float2{float(json.AsArray().at(0).AsNumber()), float(json.AsArray().at(1).AsNumber())};
            };
            mesh.Taper(engine::TRS(ToFloat3(values.at(0)), {}), pair(values.at(1)), pair(values.at(2)),
                       float(values.at(3).AsNumber()));
        } else {
            throw FormatError("a prop's piece is a box, a tube or a taper");
        }
    }
    return mesh.Build();
}

ObjectDescription PropTemplate(const std::string& name, const Json& prop) {
    ObjectDescription object{.name = name};
    object.Add(PropRenderer(name));
    if (const Json* solid = prop.Find("solid")) {
        const auto& box = solid->AsArray();
        const float3 min = ToFloat3(box.at(0)), max = ToFloat3(box.at(1));
        object.AddChild("collider")
            .Add(engine::BoxColliderDescription{.geometry = {.center = (min + max) * 0.5f, .size = max - min},
                                                .filter = {.belongsTo = STATIC_LAYER}});
    }
    return object;
}

ObjectDescription SkyTemplate(const std::string& sky) {
    ObjectDescription object{.name = "sky_" + sky};
    object.Add(engine::MeshRendererDescription{.mesh = fmt::format("{}sky_{}.mesh", PROPS, sky),
                                               .materials = {std::string(SKY_MATERIAL)},
                                               .castShadows = false,
                                               .receiveShadows = false});
    return object;
}

/// The windows of a distant building: their size, the pitch of their rows and columns, and how far the outermost
/// keep from its sides and its top. Below `SKY_WINDOWS_FLOOR` the roofs in front hide them.
constexpr float2 SKY_WINDOW{0.26f, 0.4f}, SKY_WINDOW_PITCH{0.55f, 0.85f};
constexpr float SKY_WINDOW_MARGIN = 0.25f, SKY_WINDOWS_FLOOR = -4;

/// A grid of windows on the face of the building between x0 and x1 below its top y1, standing a hair before it.
void SkyWindows(MeshBuilder& mesh, float x0, float x1, float y0, float y1, float front) {
    const int columns = int((x1 - x0 - 2 * SKY_WINDOW_MARGIN + SKY_WINDOW_PITCH.x - SKY_WINDOW.x) / SKY_WINDOW_PITCH.x);
    if (columns < 1) return;
    const float left = (x0 + x1) / 2 - (float(columns - 1) * SKY_WINDOW_PITCH.x + SKY_WINDOW.x) / 2;
    for (float top = y1 - SKY_WINDOW_MARGIN; top - SKY_WINDOW.y >= std::max(y0, SKY_WINDOWS_FLOOR);
         top -= SKY_WINDOW_PITCH.y) {
        for (int column = 0; column < columns; ++column) {
            const float x = left + float(column) * SKY_WINDOW_PITCH.x;
            mesh.Box({x, top - SKY_WINDOW.y, front - 0.05f}, {x + SKY_WINDOW.x, top, front + 0.05f});
        }
    }
}

/// A tile of distant scenery: bands and silhouettes far behind the lane, in the colours of the sport's sky. A shape
/// may name a seventh value, the colour of the windows on its face.
engine::MeshDescription SkyMesh(const Json& sky) {
    MeshBuilder mesh;
    const float z = float(sky["z"].AsNumber());
    for (const Json& band : sky["shapes"].AsArray()) {
        const auto& values = band.AsArray();
        mesh.SetColor(ParseColor(values.at(0).AsString()));
        const float x0 = float(values.at(1).AsNumber()), x1 = float(values.at(2).AsNumber());
        const float y0 = float(values.at(3).AsNumber()), y1 = float(values.at(4).AsNumber());
        const float depth = values.size() > 5 ? float(values.at(5).AsNumber()) : 0;
        mesh.Box({x0, y0, z + depth}, {x1, y1, z + depth + 0.5f});
        if (values.size() > 6) {
            mesh.SetColor(ParseColor(values.at(6).AsString()));
            SkyWindows(mesh, x0, x1, y0, y1, z + depth);
        }
    }
    return mesh.Build();
}

// The level packages.

Bytes WritePackage(Tolvex::LevelWriter& writer) {
    return WriteZip(writer.Files());
}

/// The grid with the settings that the game gives the volume's layers.
Tolvex::VoxelFeatureDescription Grid() {
    Tolvex::VoxelFeatureDescription grid(std::string(VOLUME), engine::int3(CHUNK_SIZE), engine::int3(CHUNK_RESOLUTION),
                                         LAYERS, Tolvex::VoxelFeatureDescription::SEAMLESS_OVERLAP);
    for (int layer = 0; layer < LAYERS; ++layer) {
        grid.SetLayerDescription(layer, {.m_layer = layer,
                                         .m_surface = 0.5f,
                                         .m_colliderType = Tolvex::VoxelMeshColliderType::Full,
                                         .m_hardEdgeMaterials = uint8_t(layer == HARD_LAYER ? 255 : 0)});
    }
    return grid;
}

Tolvex::LevelPlacement Place(const Placement& placement) {
    return {.identifier = placement.name, .transform = {.position = placement.at}};
}

Tolvex::TerrainSculptor Sculpt(const BlockPlan& block) {
    const Tolvex::VoxelFeatureDescription grid = Grid();
    Tolvex::TerrainSculptor sculptor(grid);
    // A track sets blocks end to end, and the volume keeps the denser of two blocks at each point. Ended at its own
    // edge, each block's ground would fall off to half its density at the points next to the join, and leave a groove
    // across it. So the ground runs on, level, for a point beyond each end, under the neighbour's first flat step.
    std::vector<float2> outline{{block.ground.front().x - grid.pointSpacing.x, block.ground.front().y}};
    outline.insert(outline.end(), block.ground.begin(), block.ground.end());
    outline.push_back({block.ground.back().x + grid.pointSpacing.x, block.ground.back().y});
    const float bottom = Steps(block.floor - 8);
    // The lanes behind are seen from the one in front, down to their foot: a roof or a road is a skin over walls,
    // and not a cliff of roofing or asphalt.
    std::vector<float2> skin;
    float top = bottom;
    for (const float2& point : outline) {
        skin.push_back({point.x, point.y - SKIN});
        top = std::max(top, point.y);
    }
    skin.push_back({skin.back().x, top + SKIN});
    skin.push_back({skin.front().x, top + SKIN});
    const float left = outline.front().x, right = outline.back().x;
    std::vector<float2> verge;
    if (!block.sport->onFoot) {
        for (float x = left; x < right + grid.pointSpacing.x / 4; x += grid.pointSpacing.x / 2) {
            verge.push_back({std::min(x, right), LowestNear(outline, x, VERGE_REACH, outline.front().y)});
        }
    }
    outline.push_back({right, bottom});
    outline.push_back({left, bottom});
    sculptor.Add(TerrainShape::Profile(outline, NEAR_Z, FAR_Z), block.sport->body);
    if (!verge.empty()) {
        // Its skin keeps to its own surface, so that the lane's side that stands over it stays a wall, and stops two
        // cells short of its front, which is a kerb of what the lane is built of.
        std::vector<float2> vergeSkin;
        for (const float2& point : verge) vergeSkin.push_back({point.x, point.y - SKIN});
        for (auto point = verge.rbegin(); point != verge.rend(); ++point) {
            vergeSkin.push_back({point->x, point->y + grid.pointSpacing.y / 2});
        }
        verge.push_back({right, bottom});
        verge.push_back({left, bottom});
        sculptor.Add(TerrainShape::Profile(verge, VERGE_Z, NEAR_Z), block.sport->body);
        if (block.sport->body != block.sport->ground) {
            sculptor.Paint(TerrainShape::Profile(vergeSkin, VERGE_Z + 2 * grid.pointSpacing.z, NEAR_Z),
                           block.sport->ground);
        }
    }
    // Backed off and risen over the lane in front, the lobby's camera looks down past the lane's foot: a floor runs
    // on from there toward it, so that no sky shows under the ground, on a screen of any shape.
    if (block.sport->inFront) {
        sculptor.Add(TerrainShape::Box({left, bottom - APRON_THICKNESS, APRON_Z}, {right, bottom, NEAR_Z}),
                     block.sport->body);
    }
    if (block.sport->body != block.sport->ground) {
        sculptor.Paint(TerrainShape::Profile(skin, NEAR_Z, FAR_Z), block.sport->ground);
    }
    // A roof's wall over a pit or a lower roof is brick up to its rim. The roofing's skin reached a metre down each
    // wall, and the far wall of a pit, which a runner sees long before the alley's floor, came on as a grey kerb that
    // carried the roof on across the pit.
    if (block.sport->onFoot) {
        for (size_t i = 1; i < block.ground.size(); ++i) {
            const float2 a = block.ground[i - 1], b = block.ground[i];
            if (std::abs(a.x - b.x) > 1e-3f || std::abs(a.y - b.y) < grid.pointSpacing.y) continue;
            // The roof lies behind the wall: before a drop, past a rise.
            const float inward = b.y < a.y ? -SKIN : SKIN;
            sculptor.Paint(TerrainShape::Box({std::min(a.x, a.x + inward), std::min(a.y, b.y) - SKIN, NEAR_Z},
                                             {std::max(a.x, a.x + inward), std::max(a.y, b.y) - RIM, FAR_Z}),
                           block.sport->body);
        }
    }
    // A ramp is a skin of its own over its span of the ground; its sides stand over the road's verge.
    for (const auto& [from, to, material] : block.ramps) {
        if (material == block.sport->ground) continue;
        std::vector<float2> ramp;
        for (const float2& point : block.ground) {
            if (point.x >= from - 1e-3f && point.x <= to + 1e-3f) ramp.push_back({point.x, point.y - SKIN});
        }
        ramp.push_back({to, top + SKIN});
        ramp.push_back({from, top + SKIN});
        sculptor.Paint(TerrainShape::Profile(ramp, NEAR_Z, FAR_Z), material);
    }
    for (const Solid& solid : block.solids) {
        sculptor.Add(TerrainShape::Box({solid.min, NEAR_Z}, {solid.max, FAR_Z}), solid.material, HARD_LAYER);
    }
    return sculptor;
}

/// Where a ramp's meshed top throws the rider off, its height, and the slope of the face that leads up to it.
struct TakeOff {
    float x, y, slope;
};

/// Along the ramp and a step past its outline's top. The mesher rounds the top off, and a rider at speed leaves the
/// ground where the rounding begins: the first point past the ramp's steepest stretch at which the next half unit of
/// ground rises less than half as steeply.
std::optional<TakeOff> MeasureTakeOff(const MeshedGround& ground, const SpotPlan::Ramp& ramp) {
    constexpr float SAMPLE = 0.05f, STRETCH = 0.5f;
    std::vector<float2> profile;
    for (float x = ramp.from; x <= ramp.top + GRID_PITCH; x += SAMPLE) {
        if (const std::optional<float> y = ground.HeightAt(x)) profile.emplace_back(x, *y);
    }
    const size_t span = size_t(std::lround(STRETCH / SAMPLE));
    if (profile.size() <= span + 1) return std::nullopt;
    size_t steepest = span;
    const auto rise = [&](size_t i) {
        return (profile[i].y - profile[i - span].y) / (profile[i].x - profile[i - span].x);
    };
    for (size_t i = span; i < profile.size(); ++i) {
        if (rise(i) > rise(steepest)) steepest = i;
    }
    const float slope = rise(steepest);
    if (slope <= 0) return std::nullopt;
    size_t lip = steepest;
    while (lip + span < profile.size() && rise(lip + span) >= slope / 2) ++lip;
    // The face's slope from its foot, as the outline's straight ramp has it: the steepest stretch itself is a cell's
    // kink, which a rider's wheels do not follow.
    const float2 foot = profile.front();
    return TakeOff{profile[lip].x, profile[lip].y, std::atan2(profile[lip].y - foot.y, profile[lip].x - foot.x)};
}

/// Puts the spots of ramps where the meshed terrain really throws the rider off, with the flight that it gives.
void MeasureTakeOffs(BlockPlan& block) {
    if (std::ranges::none_of(block.spots, [](const SpotPlan& spot) { return spot.ramp.has_value(); })) return;
    const MeshedGround ground(Sculpt(block).Generate());
    for (SpotPlan& spot : block.spots) {
        if (!spot.ramp) continue;
        const std::optional<TakeOff> takeOff = MeasureTakeOff(ground, *spot.ramp);
        if (!takeOff) throw FormatError(fmt::format("{}: a ramp's spot has no meshed ground under it", block.id));
        // Its middle lies two steps before the take-off, as a gap's before its edge.
        spot.at.x = takeOff->x - Steps(2);
        // Its trigger ends where the ramp's plan put it but begins only a little before the take-off: a let-go
        // further back hops on the flat or the ramp's foot, too low for the spot's trick, which would still be
        // running when the rider comes down on the face.
        const float front = takeOff->x - Steps(spot.ramp->lead);
        const float back = spot.ramp->reach ? takeOff->x + Steps(*spot.ramp->reach) : spot.at.x + spot.size.x / 2;
        spot.size.x = back - front;
        spot.center.x = (front + back) / 2 - spot.at.x;
        spot.airTime = RoundedAirTime(FlightTime(*block.sport, takeOff->slope, takeOff->y - spot.ramp->landing));
        spot.templateName = AirTemplate(spot);
    }
}

Bytes BlockPackage(const BlockPlan& block) {
    const Tolvex::TerrainSculptor sculptor = Sculpt(block);

    Tolvex::LevelWriter writer(block.id);
    writer.SetMetadata(Scrimlands::LevelFormat::SPORT, block.sport->name);
    writer.SetMetadata(Scrimlands::LevelFormat::MIN_X, 0);
    writer.SetMetadata(Scrimlands::LevelFormat::MIN_Y, 0);
    writer.SetMetadata(Scrimlands::LevelFormat::MAX_X, block.lengthSteps);
    writer.SetMetadata(Scrimlands::LevelFormat::MAX_Y, block.exitSteps);
    std::vector<Tolvex::LevelPlacement> placements;
    for (const Placement& placement : block.placements) placements.push_back(Place(placement));
    for (const SpotPlan& spot : block.spots) placements.push_back(Place({"spot/" + spot.templateName, spot.at}));
    writer.SetPlacements(Scrimlands::LevelFormat::SUB_LEVELS, {});
    writer.SetPlacements(Scrimlands::LevelFormat::PREFABS, std::move(placements));
    writer.SetPlacements(Scrimlands::LevelFormat::DECALS, {});
    writer.SetTerrain(Scrimlands::LevelFormat::VOXELS, sculptor.Terrain());
    return WritePackage(writer);
}

Scrimlands::LevelInfoResponseData BlockInfo(const BlockPlan& block) {
    Scrimlands::LevelInfoResponseData info;
    info.version = 1;
    info.levelId = block.id;
    info.levelType = "block";
    info.lastModified = engine::FromUnixMilliseconds(1'767'225'600'000);
    info.sports = {block.sport->name};
    const auto marker = [](const char* type, float3 at) {
        return Scrimlands::TrackPieceSpotData{type, at.x, at.y, "none", 0.0f, 0};
    };
    if (block.start) info.spots.push_back(marker("START", *block.start));
    if (block.goal) info.spots.push_back(marker("GOAL", *block.goal));
    for (const SpotPlan& spot : block.spots) {
        info.spots.push_back(
            {std::string(engine::EnumName(spot.type)), spot.at.x, spot.at.y, spot.style, 2.0f, spot.slots});
    }
    return info;
}

/// A prop seen side-on, standing at (x, y) of the picture, `scale` pixels to the metre: boxes as rectangles, tubes
/// as thick lines, tapers as trapezoids, each in its own colour with the outline.
std::string PropSilhouette(const Json& prop, float x, float y, float scale) {
    const auto P = [&](const Json& point) {
        const auto& v = point.AsArray();
        return float2{x + float(v.at(0).AsNumber()) * scale, y - float(v.at(1).AsNumber()) * scale};
    };
    std::string svg;
    for (const Json& piece : prop["pieces"].AsArray()) {
        const std::string color = piece["color"].AsString();
        if (const Json* box = piece.Find("box")) {
            const float2 a = P(box->AsArray().at(0)), b = P(box->AsArray().at(1));
            svg += fmt::format(
                "<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' fill='{}' stroke='#14161c' "
                "stroke-width='1'/>",
                std::min(a.x, b.x), std::min(a.y, b.y), std::max(1.0f, std::abs(b.x - a.x)),
                std::max(1.0f, std::abs(b.y - a.y)), color);
        } else if (const Json* tube = piece.Find("tube")) {
            const float2 a = P(tube->AsArray().at(0)), b = P(tube->AsArray().at(1));
            const float width = std::max(1.5f, float(tube->AsArray().at(2).AsArray().at(0).AsNumber()) * scale);
            svg += fmt::format(
                "<line x1='{0:.1f}' y1='{1:.1f}' x2='{2:.1f}' y2='{3:.1f}' stroke='#14161c' stroke-width='{4:.1f}'/>"
                "<line x1='{0:.1f}' y1='{1:.1f}' x2='{2:.1f}' y2='{3:.1f}' stroke='{5}' stroke-width='{6:.1f}'/>",
                a.x, a.y, b.x, b.y, width + 2, color, width);
        } else if (const Json* taper = piece.Find("taper")) {
            // [base centre, bottom [x, z], top [x, z], height]
            const auto& values = taper->AsArray();
            const float2 c = P(values.at(0));
            const float bottom = float(values.at(1).AsArray().at(0).AsNumber()) * scale / 2;
            const float top = float(values.at(2).AsArray().at(0).AsNumber()) * scale / 2;
            const float height = float(values.at(3).AsNumber()) * scale;
            svg += fmt::format(
                "<polygon points='{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}' fill='{}' "
                "stroke='#14161c' stroke-width='1'/>",
                c.x - bottom, c.y, c.x + bottom, c.y, c.x + top, c.y - height, c.x - top, c.y - height, color);
        }
    }
    return svg;
}

/// A colour of the game's, as a picture's fill.
std::string SvgColor(float3 color) {
    const auto channel = [](float value) { return int(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(color.r), channel(color.g), channel(color.b));
}

/// A side view: sky, the scenery that the block places, the ground's profile with its outline, its ramps in what they
/// are built of, solids, rails and walls. It marks no spot: the piece's card lays its spots' own markers over it. The
/// block's length fills the width; its heights are drawn up to three times as tall, so that a low roller or a plateau
/// reads at the size of a card, while the scenery keeps its proportions. The sky and the ramps' colours are the ones
/// that the ride draws.
std::string Thumbnail(const BlockPlan& block, const Json& look, const Json& props) {
    constexpr float WIDTH = 256, HEIGHT = 128, BASE = 96, RELIEF = 56, LEAST_RELIEF = 32, EXAGGERATION = 3;
    const float length = Steps(float(block.lengthSteps));
    const auto& g = block.ground;
    // The surface's range, leaving out the bottoms of pits, which run off the picture's foot.
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (size_t i = 0; i < g.size(); ++i) {
        const bool pit = (i > 0 && g[i - 1].x == g[i].x && g[i - 1].y > g[i].y) ||
                         (i + 1 < g.size() && g[i + 1].x == g[i].x && g[i + 1].y > g[i].y);
        if (!pit) low = std::min(low, g[i].y), high = std::max(high, g[i].y);
    }
    for (const Solid& s : block.solids) high = std::max(high, s.max.y);
    for (const auto& [from, to] : block.rails) high = std::max({high, from.y, to.y});
    for (const auto& [min, max] : block.walls) high = std::max(high, max.y);
    const float scale = WIDTH / length;
    // A low block's kicker or bump, drawn as tall as the block is long, would be a sliver under the card's spot and
    // name: its relief is drawn at least LEAST_RELIEF tall.
    const float relief = std::max(high - low, 1e-3f);
    const float lift = std::clamp(scale * EXAGGERATION, LEAST_RELIEF / relief, RELIEF / relief);
    const auto X = [&](float x) { return x * scale; };
    const auto Y = [&](float y) { return BASE - (y - low) * lift; };
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='256' height='128'><defs><linearGradient id='s' x1='0' y1='0' "
        "x2='0' y2='1'><stop offset='0' stop-color='{}'/><stop offset='1' stop-color='{}'/></linearGradient></defs>"
        "<rect width='256' height='128' fill='url(#s)'/>",
        SvgColor(SKY.skyZenith), SvgColor(SKY.skyHorizon));
    // Scenery further back first, so that the nearer stands in front of it.
    std::vector<const Placement*> scenery;
    for (const Placement& placement : block.placements) {
        if (placement.name.starts_with("prop/") && props.Find(placement.name.substr(5)) &&
            !placement.name.starts_with("prop/sky_")) {
            scenery.push_back(&placement);
        }
    }
    std::ranges::stable_sort(scenery, std::greater{}, [](const Placement* p) { return p->at.z; });
    for (const Placement* placement : scenery) {
        svg += PropSilhouette(props[placement->name.substr(5)], X(placement->at.x), Y(placement->at.y), scale);
    }
    std::string points;
    for (const float2& p : g) points += fmt::format("{:.1f},{:.1f} ", X(p.x), Y(p.y));
    points += fmt::format("{:.1f},{:.1f} {:.1f},{:.1f}", X(length), HEIGHT + 2, X(0), HEIGHT + 2);
    svg += fmt::format("<polygon points='{}' fill='{}' stroke='#14161c' stroke-width='2'/>", points,
                       block.sport->groundColor);
    // A ramp of a material of its own: a kicker, a box or a bump stands on the ground in it, and a bank between two
    // levels is faced with it as deep as the terrain's skin.
    for (const auto& [from, to, material] : block.ramps) {
        if (material == block.sport->ground) continue;
        std::vector<float2> top;
        for (const float2& p : g) {
            if (p.x >= from - 1e-3f && p.x <= to + 1e-3f) top.push_back(p);
        }
        if (top.size() < 2) continue;
        const float foot = std::min(top.front().y, top.back().y);
        const bool standing = std::abs(top.front().y - top.back().y) < 1e-3f;
        std::string shape;
        for (const float2& p : top) shape += fmt::format("{:.1f},{:.1f} ", X(p.x), Y(p.y));
        for (auto p = top.rbegin(); p != top.rend(); ++p) {
            shape += fmt::format("{:.1f},{:.1f} ", X(p->x), Y(standing ? foot : std::max(p->y - SKIN, foot)));
        }
        svg += fmt::format("<polygon points='{}' fill='{}' stroke='#14161c' stroke-width='2'/>", shape,
                           SvgColor(Tolvex::TerrainMaterialColor(material)));
    }
    for (const Solid& s : block.solids) {
        svg += fmt::format(
            "<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' fill='{}' stroke='#14161c' "
            "stroke-width='2'/>",
            X(s.min.x), Y(s.max.y), (s.max.x - s.min.x) * scale, (s.max.y - s.min.y) * lift,
            look["structure"].AsString());
    }
    for (const auto& [from, to] : block.rails) {
        svg += fmt::format(
            "<line x1='{:.1f}' y1='{:.1f}' x2='{:.1f}' y2='{:.1f}' stroke='#14161c' stroke-width='4'/>"
            "<line x1='{:.1f}' y1='{:.1f}' x2='{:.1f}' y2='{:.1f}' stroke='#e8552b' stroke-width='2'/>",
            X(from.x), Y(from.y), X(to.x), Y(to.y), X(from.x), Y(from.y), X(to.x), Y(to.y));
    }
    for (const auto& [min, max] : block.walls) {
        svg += fmt::format(
            "<rect x='{:.1f}' y='{:.1f}' width='{:.1f}' height='{:.1f}' fill='{}' "
            "stroke='#14161c' stroke-width='2'/>",
            X(min.x), Y(max.y), std::max(3.0f, (max.x - min.x) * scale), (max.y - min.y) * lift, WALL_COLOR);
    }
    return svg + "</svg>";
}

// Tracks: three lanes of seven blocks, placed as the game places them.

struct LaneBlock {
    std::string id;
    float2 entry, exit;
};

constexpr float LANE_ANCHOR = 90;

float SnapToGrid(float c) {
    return std::trunc(c / GRID_PITCH) * GRID_PITCH;
}

std::vector<float3> LanePositions(const std::vector<LaneBlock>& blocks, float3 offset) {
    const float3 anchor{SnapToGrid(offset.x + LANE_ANCHOR), SnapToGrid(offset.y), SnapToGrid(offset.z)};
    std::vector<float3> positions(blocks.size());
    float3 point = anchor;
    for (size_t i = 3; i < blocks.size(); ++i) {
        const float3 left{blocks[i].entry, 0}, right{blocks[i].exit, 0};
        positions[i] = point - left;
        point = {point.x + right.x - left.x, point.y + right.y - left.y, point.z};
    }
    point = anchor;
    for (int i = 2; i >= 0; --i) {
        const float3 left{blocks[i].entry, 0}, right{blocks[i].exit, 0};
        positions[i] = point - right;
        point = {point.x - (right.x - left.x), point.y + (left.y - right.y), point.z};
    }
    return positions;
}

const std::vector<std::pair<std::string, float3>> LANE_OFFSETS{
    {"FREERUN", {0, 26, 24}}, {"SKATE", {0, 6, 12}}, {"BMX", {0, 0, 0}}};

}  // namespace

std::vector<std::pair<std::string, float3>> TrackLane(const Json& tracks, const Json& sportSource,
                                                      std::string_view sport, const std::string& trackId) {
    const auto style = std::ranges::find(SPORTS, sport, &SportStyle::lower);
    if (style == SPORTS.end()) throw FormatError(fmt::format("there is no sport \"{}\"", sport));
    const Json& lane = tracks["lanes"][style->name];
    std::vector<std::string> ids{lane["start"].AsString()};
    for (const Json& piece : tracks["tracks"][trackId][style->name].AsArray()) ids.push_back(piece.AsString());
    ids.push_back(lane["end"].AsString());
    std::vector<LaneBlock> laneBlocks;
    for (const std::string& id : ids) {
        const Json* source = sportSource["blocks"].Find(id);
        if (!source) throw FormatError(fmt::format("there is no block \"{}\"", id));
        const BlockPlan block = BlockLayout(id, *style, *source).Build();
        laneBlocks.push_back({id, {0, 0}, {Steps(float(block.lengthSteps)), Steps(float(block.exitSteps))}});
    }
    const auto offset = std::ranges::find(LANE_OFFSETS, style->name, &std::pair<std::string, float3>::first);
    const std::vector<float3> positions = LanePositions(laneBlocks, offset->second);
    std::vector<std::pair<std::string, float3>> placed;
    for (size_t i = 0; i < ids.size(); ++i) placed.emplace_back(ids[i], positions[i]);
    return placed;
}

MeshedGround::MeshedGround(const std::vector<Tolvex::GeneratedChunkData>& chunks, float z) : m_z(z) {
    for (const Tolvex::GeneratedChunkData& chunk : chunks) {
        if (!chunk.m_collider) continue;
        const float3 origin = float3(chunk.m_coordinate) * float(CHUNK_SIZE);
        for (size_t i = 0; i + 2 < chunk.m_triangles.size(); i += 3) {
            const std::array<float3, 3> corners{chunk.m_vertices[size_t(chunk.m_triangles[i])] + origin,
                                                chunk.m_vertices[size_t(chunk.m_triangles[i + 1])] + origin,
                                                chunk.m_vertices[size_t(chunk.m_triangles[i + 2])] + origin};
            const float nearZ = std::min({corners[0].z, corners[1].z, corners[2].z});
            const float farZ = std::max({corners[0].z, corners[1].z, corners[2].z});
            if (nearZ <= z && farZ >= z) m_triangles.push_back(corners);
        }
    }
}

std::optional<float> MeshedGround::HeightAt(float x) const {
    std::optional<float> height;
    for (const auto& [a, b, c] : m_triangles) {
        // Barycentric coordinates of (x, z) in the triangle seen from above.
        const float2 p{x, m_z}, pa{a.x, a.z}, pb{b.x, b.z}, pc{c.x, c.z};
        const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
        if (std::abs(area) < 1e-9f) continue;
        const float u = ((pb.x - p.x) * (pc.y - p.y) - (pc.x - p.x) * (pb.y - p.y)) / area;
        const float v = ((pc.x - p.x) * (pa.y - p.y) - (pa.x - p.x) * (pc.y - p.y)) / area;
        const float w = 1 - u - v;
        if (u < -1e-5f || v < -1e-5f || w < -1e-5f) continue;
        const float y = u * a.y + v * b.y + w * c.y;
        if (!height || y > *height) height = y;
    }
    return height;
}

BlockView ViewBlock(const Json& sportSource, std::string_view sport, const std::string& id) {
    const Json* source = sportSource["blocks"].Find(id);
    if (!source) throw FormatError(fmt::format("there is no block \"{}\"", id));
    const auto found = std::ranges::find(SPORTS, sport, &SportStyle::lower);
    if (found == SPORTS.end()) throw FormatError(fmt::format("there is no sport \"{}\"", sport));
    const BlockPlan block = BlockLayout(id, *found, *source).Build();
    const Tolvex::TerrainSculptor sculptor = Sculpt(block);
    BlockView view{.terrain = sculptor.Generate(),
                   .voxels = std::make_shared<const Tolvex::VoxelFeatureData>(sculptor.Terrain()),
                   .ground = block.ground,
                   .ramps = block.ramps,
                   .length = Steps(float(block.lengthSteps))};
    for (const Placement& placement : block.placements) view.placements.emplace_back(placement.name, placement.at);
    for (const SpotPlan& spot : block.spots) {
        view.placements.emplace_back("spot/" + spot.templateName, spot.at);
        view.spots.push_back({spot.templateName, spot.at, spot.size, spot.type, ToUpper(spot.style), spot.slots,
                              spot.airTime, spot.center});
    }
    return view;
}

namespace {

/// The blocks of every sport, each built from its source; a block id may be used once.
struct BlockSources {
    std::map<std::string, BlockPlan> blocks;
    std::map<std::string, std::string> sources;
};

BlockSources ReadBlocks(Step& step) {
    BlockSources read;
    auto& [blocks, sources] = read;
    for (const SportStyle& sport : SPORTS) {
        const std::string source = fmt::format("blocks/{}.json", sport.lower);
        sources[sport.lower] = step.Read(source);
        const Json json = Json::Parse(sources[sport.lower]);
        for (const auto& [id, block] : json["blocks"].AsObject()) {
            step.Check(id, [&] {
                if (blocks.contains(id)) throw FormatError("is there twice");
                blocks.emplace(id, BlockLayout(id, sport, block).Build());
            });
        }
    }
    return read;
}

/// Each piece is built with the spots that the catalogue says it has.
void CheckPieceSpots(Step& step, const Json& pieces, const std::map<std::string, BlockPlan>& blocks) {
    for (const auto& [sport, list] : pieces.AsObject()) {
        for (const Json& piece : list.AsArray()) {
            const std::string& id = piece["id"].AsString();
            step.Check(id, [&] {
                const auto found = blocks.find(id);
                if (found == blocks.end()) throw FormatError("has no block");
                std::vector<std::string> built, listed;
                for (const SpotPlan& spot : found->second.spots) {
                    built.push_back(fmt::format("{} {}", engine::EnumName(spot.type), spot.style));
                }
                for (const Json& spot : piece["spots"].AsArray()) listed.push_back(spot.AsString());
                if (built != listed) throw FormatError(fmt::format("is built with [{}]", Join(built, ", ")));
            });
        }
    }
}

/// The templates that the blocks place, by collection and name, and the meshes of the props.
struct Templates {
    std::map<std::string, ObjectDescription> templates;
    std::map<std::string, engine::MeshDescription> meshes;
};

Templates CollectTemplates(Step& step, const Json& props, const std::map<std::string, BlockPlan>& blocks) {
    Templates collected;
    auto& [templates, meshes] = collected;
    const auto addTemplate = [&](const std::string& collection, ObjectDescription object) {
        const std::string name = object.name;
        templates.emplace(collection + "/" + name, std::move(object));
    };
    addTemplate("spot",
                ObjectDescription{.name = "level_start"}.Add(std::string(Scrimlands::LEVEL_START_TAG_AUTHORING)));
    addTemplate("spot", ObjectDescription{.name = "level_end"}.Add(std::string(Scrimlands::LEVEL_END_TAG_AUTHORING)));
    for (const char* id : {"hold_action", "release_action"}) {
        ObjectDescription trigger{.name = fmt::format("ftue_{}", id)};
        trigger.Add(std::string(Scrimlands::FtueTriggerDescription::TYPE), {{"id", id}});
        addTemplate("trigger", TriggerChild(std::move(trigger), {0, 1.5f, 0}, {2.5f, 3, 3}, FTUE_LAYER));
    }
    for (const auto& [id, block] : blocks) {
        for (const SpotPlan& spot : block.spots) {
            if (!templates.contains("spot/" + spot.templateName)) addTemplate("spot", SpotTemplate(spot));
        }
        for (const Placement& placement : block.placements) {
            if (templates.contains(placement.name)) continue;
            const auto slash = placement.name.find('/');
            const std::string collection = placement.name.substr(0, slash), name = placement.name.substr(slash + 1);
            if (name.starts_with("rail_")) {
                const int steps = std::stoi(name.substr(5));
                addTemplate(collection, RailTemplate(steps));
                meshes.emplace(name, RailMesh(steps));
                meshes.emplace(name + "_bar", Content::RailBar(steps));
            } else if (name.starts_with("wall_")) {
                const int tenths = std::stoi(name.substr(5));
                addTemplate(collection, WallTemplate(tenths));
                meshes.emplace(name, WallMesh(tenths));
            } else if (name.starts_with("fail_")) {
                const float width = Steps(float(std::stoi(name.substr(5))));
                ObjectDescription fail{.name = name};
                fail.Add(std::string(Scrimlands::FAIL_TRIGGER_TAG_AUTHORING));
                // Low and within the pit's walls, so that it stays below the rims of the shallowest pits and a rider
                // who lands just beyond an edge is not caught by it.
                addTemplate(collection, TriggerChild(std::move(fail), {0, FAIL_HEIGHT / 2, 0},
                                                     {width - 0.2f, FAIL_HEIGHT, 6}, FAIL_LAYER));
            }
        }
    }
    for (const auto& [name, prop] : props["props"].AsObject()) {
        addTemplate("prop", PropTemplate(name, prop));
        meshes.emplace(name, PropMesh(prop));
    }
    for (const auto& [sky, look] : props["skies"].AsObject()) {
        addTemplate("prop", SkyTemplate(sky));
        meshes.emplace("sky_" + sky, SkyMesh(look));
    }
    for (const auto& [id, block] : blocks) {
        for (const Placement& placement : block.placements) {
            step.Check(id, [&] {
                if (!templates.contains(placement.name))
                    throw FormatError(fmt::format("places the unknown \"{}\"", placement.name));
            });
        }
    }

    return collected;
}

/// The assets of the templates, of the props' meshes and of the materials that levels draw with.
std::vector<std::pair<std::string, Bytes>> TemplateAssets(const Templates& collected, CatalogPlan& catalog) {
    const auto& [templates, meshes] = collected;
    std::vector<std::pair<std::string, Bytes>> assets;
    for (const auto& [name, object] : templates) {
        const auto slash = name.find('/');
        const std::string address = fmt::format("{}{}/{}.prefab", PROPS, name.substr(0, slash), name.substr(slash + 1));
        catalog.ReserveTemplate(name.substr(0, slash), address);
        assets.emplace_back(address, ToBytes(engine::Write(object).ToString()));
    }
    for (const auto& [name, mesh] : meshes) {
        const std::string address = fmt::format("{}{}.mesh", PROPS, name);
        catalog.Reserve(address);
        assets.emplace_back(address, mesh.Encode());
    }
    // The materials that the game draws the volume's layers with.
    for (int layer = 0; layer < LAYERS; ++layer) {
        const std::string address =
            fmt::format("RemoteAssets/GeneralAssets/VoxelLayerMaterials/Layer{}Material.mat", layer);
        catalog.Reserve(address);
        assets.emplace_back(
            address,
            ToBytes(
                engine::Write(engine::MaterialDescription{.shader = std::string(Tolvex::TERRAIN_SHADER)}).ToString()));
    }
    for (const std::string_view material : {PROP_MATERIAL, SKY_MATERIAL}) {
        catalog.Reserve(std::string(material));
        engine::MaterialDescription description;
        if (material == SKY_MATERIAL) description.shader = engine::shaders::UNLIT;
        assets.emplace_back(std::string(material), ToBytes(engine::Write(description).ToString()));
    }
    return assets;
}

void PlanTracks(Step& step, const std::string& tracksText, const Json& tracks, const BlockSources& read) {
    const auto& [blocks, sources] = read;
    for (const auto& [trackId, lanes] : tracks["tracks"].AsObject()) {
        step.Check(trackId, [&] {
            std::vector<Tolvex::LevelPlacement> placements;
            std::vector<std::string> sublevels;
            for (const auto& [sport, offset] : LANE_OFFSETS) {
                const Json& lane = tracks["lanes"][sport];
                std::vector<std::string> ids{lane["start"].AsString()};
                for (const Json& piece : lanes[sport].AsArray()) ids.push_back(piece.AsString());
                ids.push_back(lane["end"].AsString());
                if (ids.size() != 7) throw FormatError(fmt::format("its {} lane has not seven blocks", sport));
                std::vector<LaneBlock> laneBlocks;
                for (const std::string& id : ids) {
                    const auto found = blocks.find(id);
                    if (found == blocks.end()) throw FormatError(fmt::format("names the unknown block \"{}\"", id));
                    if (found->second.sport->name != sport)
                        throw FormatError(fmt::format("puts {} in the {} lane", id, sport));
                    if (std::ranges::find(sublevels, id) != sublevels.end())
                        throw FormatError(fmt::format("has {} twice", id));
                    laneBlocks.push_back(
                        {id, {0, 0}, {Steps(float(found->second.lengthSteps)), Steps(float(found->second.exitSteps))}});
                    sublevels.push_back(id);
                }
                const std::vector<float3> positions = LanePositions(laneBlocks, offset);
                for (size_t i = 0; i < ids.size(); ++i) {
                    placements.push_back(
                        {.identifier = ids[i],
                         .transform = {.position = positions[i]},
                         .components = {std::make_shared<Tolvex::StoredComponentOf<Tolvex::SportIdComponent>>(
                             Tolvex::SportIdComponent{sport})}});
                }
            }
            step.Add("track " + trackId, {tracksText, sources.at("bmx"), sources.at("skate"), sources.at("freerun")},
                     [trackId, placements, sublevels](Output& output) {
                         engine::TypeRegistry types;
                         Tolvex::RegisterComponent<Tolvex::SportIdComponent>(types, "SportIdComponent");
                         Tolvex::LevelWriter writer(trackId, std::move(types));
                         writer.SetPlacements(Scrimlands::LevelFormat::SUB_LEVELS, placements);
                         writer.SetPlacements(Scrimlands::LevelFormat::PREFABS, {});
                         writer.SetPlacements(Scrimlands::LevelFormat::DECALS, {});
                         writer.SetTerrain(Scrimlands::LevelFormat::VOXELS, Tolvex::VoxelFeatureData(Grid()));
                         output.Add(fmt::format("{}{}.track", DOWNLOADS, trackId), WritePackage(writer));
                         Scrimlands::LevelInfoResponseData info;
                         info.version = 1;
                         info.levelId = trackId;
                         info.levelType = "track";
                         info.lastModified = engine::FromUnixMilliseconds(1'767'225'600'000);
                         info.sublevels = sublevels;
                         info.sports = {"BMX", "SKATE", "FREERUN"};
                         output.Add(fmt::format("{}{}.levelinfo", DOWNLOADS, trackId),
                                    ToBytes(engine::Write(info).ToString()));
                     });
        });
    }
}

}  // namespace

void PlanLevels(Step& step, CatalogPlan& catalog) {
    const std::string propsText = step.Read("blocks/props.json");
    const Json props = Json::Parse(propsText);
    const std::string tracksText = step.Read("data/tracks.json");
    const std::string piecesText = step.Read("data/pieces.json");
    const Json tracks = Json::Parse(tracksText), pieces = Json::Parse(piecesText);

    BlockSources read = ReadBlocks(step);
    auto& [blocks, sources] = read;
    CheckPieceSpots(step, pieces, blocks);

    const std::vector<std::pair<std::string, Bytes>> assets =
        TemplateAssets(CollectTemplates(step, props, blocks), catalog);
    step.Add("level templates", {propsText, sources["bmx"], sources["skate"], sources["freerun"]},
             [assets](Output& output) {
                 for (const auto& [address, bytes] : assets) CatalogPlan::Write(output, address, bytes);
             });

    // The blocks.
    for (const auto& [id, block] : blocks) {
        const std::string& source = sources[block.sport->lower];
        step.Add("block " + id, {source, propsText},
                 [id, block, look = props["skies"][block.sport->sky], scenery = props["props"]](Output& output) {
                     output.Add(fmt::format("{}{}.block", DOWNLOADS, id), BlockPackage(block));
                     output.Add(fmt::format("{}{}.levelinfo", DOWNLOADS, id),
                                ToBytes(engine::Write(BlockInfo(block)).ToString()));
                     output.Add(fmt::format("{}{}.thumbnail.png", DOWNLOADS, id),
                                Picture::FromSvg(Thumbnail(block, look, scenery)).ToPng());
                 });
    }

    PlanTracks(step, tracksText, tracks, read);
}

}  // namespace Content
