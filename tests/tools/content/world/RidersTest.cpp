// The riders as the world step builds them: poses that keep the ragdoll clear of the ground, and rigs that load from
// the built catalog and draw a rider.

#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "content/world/Clips.h"
#include "content/world/Rigs.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/files/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "support/engine/TestEngine.h"

namespace Content {
namespace {

using engine::Json;

std::filesystem::path Checkout() {
    return engine::ProgramPath().parent_path().parent_path().parent_path().parent_path();
}
std::filesystem::path BuiltContent() {
    return engine::ProgramPath().parent_path().parent_path() / "content";
}
Json Source(const std::string& name) {
    return Json::Parse(engine::ReadTextFile(Checkout() / "content" / name));
}

/// The tree of a sport's rig, as the step makes it.
RigFrame Frame(const std::string& sport) {
    const Json character = Source("rigs/character.json"), gear = Source("rigs/gear.json");
    RigFrame rig{.skeleton = Skeleton::FromJson(
                     Json::Array{Json::Members{{"name", "rig_character"}, {"at", Json::Array{0, 0, 0}}}})};
    rig.skeleton.Append(Skeleton::FromJson(character["bones"]), "rig_character");
    const std::string kit = sport == "bmx" ? "bike" : sport == "skate" ? "board" : "";
    if (!kit.empty()) {
        rig.skeleton.Append(Skeleton::FromJson(Json::Array{
                                Json::Members{{"name", gear[kit]["root"].AsString()}, {"at", Json::Array{0, 0, 0}}}}),
                            "rig_character");
        rig.skeleton.Append(Skeleton::FromJson(gear[kit]["bones"]), gear[kit]["root"].AsString());
        for (const auto& [name, anchor] : gear[kit]["anchors"].AsObject()) {
            const auto& point = anchor.AsArray().at(1).AsArray();
            rig.anchors[name] = {rig.skeleton.Require(anchor.AsArray().at(0).AsString()),
                                 {float(point[0].AsNumber()), float(point[1].AsNumber()), float(point[2].AsNumber())}};
        }
    }
    return rig;
}

/// The lowest point of the body's ragdoll: the ends of its bodies, less their radii (those of the ragdoll template:
/// the shins end 0.15 above the ankle), with the upper body swayed as far down as the pelvis can take it.
float LowestRagdollPoint(const RigFrame& rig, const std::vector<BonePose>& pose) {
    const std::vector<engine::float4x4> world = rig.skeleton.World(pose);
    const auto at = [&](const char* bone, float3 local) {
        return engine::TransformPoint(world[rig.skeleton.Require(bone)], local).y;
    };
    // The upper body hangs from the pelvis, whose sway moves it by up to 0.95 × 0.5 of a unit.
    constexpr float SWAY = 0.475f;
    float lowest = at("hips", {0, 0, 0}) - 0.1f;
    for (const char* side : {"l", "r"}) {
        lowest = std::min(lowest, at(fmt::format("shin_{}", side).c_str(), {0, -0.26f, 0}) - 0.05f);
        lowest = std::min(lowest, at(fmt::format("forearm_{}", side).c_str(), {0, -0.22f, 0}) - 0.045f - SWAY);
    }
    return std::min(lowest, at("back", {0, -0.06f, 0}) - 0.12f - SWAY);
}

TEST(RidersTest, EveryRidingPoseKeepsTheRagdollOffTheGroundAndTheRail) {
    // The rig's origin is on the ground (or on the rail that the wheels ride), and the pelvis sways the upper body
    // by up to a quarter of a unit; only the legs and the hips stay where the clip puts them.
    const std::map<std::string, std::vector<std::string>> riding{
        {"bmx", {"bmx_rig_ride_pedal", "bmx_rig_ride_zoom", "bmx_rig_ride", "grind", "trick"}},
        {"skate",
         {"skate_rig_ride_kick", "ride", "skate_rig_ride_zoom", "skate_rig_ride_manual", "grind", "trick",
          "skate_rig_run_finish_step", "skate_rig_run_finish_idle"}}};
    const Json tricks = Source("clips/tricks.json");
    for (const auto& [sport, states] : riding) {
        const RigFrame rig = Frame(sport);
        const Json clips = Source(fmt::format("clips/{}.json", sport));
        std::vector<std::pair<std::string, const Json*>> checked;
        for (const std::string& state : states) checked.emplace_back(state, &clips["clips"][state]);
        for (const auto& [path, clip] : tricks.AsObject()) {
            if (clip["sport"].AsString() == sport && clip["loop"].IsBool()) checked.emplace_back(path, &clip);
        }
        for (const auto& [name, clip] : checked) {
            const float length = float((*clip)["length"].AsNumber());
            for (float t = 0; t <= length; t += length / 12) {
                EXPECT_GT(LowestRagdollPoint(rig, PoseAt(rig, clips["poses"], *clip, t)), 0.12f)
                    << sport << " " << name << " at " << t;
            }
        }
    }
}

TEST(RidersTest, HandsAndFeetReachTheGearThroughoutAPedalStroke) {
    const RigFrame rig = Frame("bmx");
    const Json clips = Source("clips/bmx.json");
    const Json& pedal = clips["clips"]["bmx_rig_ride_pedal"];
    for (float t = 0; t < 0.8f; t += 0.05f) {
        const std::vector<BonePose> pose = PoseAt(rig, clips["poses"], pedal, t);
        const std::vector<engine::float4x4> world = rig.skeleton.World(pose);
        const auto point = [&](const char* bone, float3 local = {}) {
            const int index = rig.skeleton.Require(bone);
            return engine::TransformPoint(world[index], local);
        };
        const auto anchor = [&](const char* name) {
            const Anchor& a = rig.anchors.at(name);
            return engine::TransformPoint(world[a.bone], a.point - rig.skeleton.Bones()[a.bone].head);
        };
        EXPECT_LT(glm::distance(point("foot_r"), anchor("pedal_r") + float3{0, 0.085f, -0.035f}), 0.01f) << t;
        EXPECT_LT(glm::distance(point("foot_l"), anchor("pedal_l") + float3{0, 0.085f, -0.035f}), 0.01f) << t;
        EXPECT_LT(glm::distance(point("hand_l"), anchor("grip_l") + float3{0, 0.055f, -0.02f}), 0.01f) << t;
    }
}

float3 ToFloat3(const Json& json) {
    const auto& v = json.AsArray();
    return {float(v.at(0).AsNumber()), float(v.at(1).AsNumber()), float(v.at(2).AsNumber())};
}

/// How far a point lies outside a box, negative inside.
float OutsideBox(float3 point, float3 min, float3 max) {
    const float3 q = glm::abs(point - (min + max) * 0.5f) - (max - min) * 0.5f;
    return glm::length(glm::max(q, float3(0))) + std::min(std::max({q.x, q.y, q.z}), 0.0f);
}

TEST(RidersTest, WhileBothHandsHoldTheBarsEachClosesRoundItsGripAndHidesTheBarsEnd) {
    // The side camera sees the near hand in front of the bars: a grip at the edge of the hand, or a bar's end out
    // through its back, reads as the bars passing through the arm. Every hands model, in every clip that keeps both
    // hands on the grips.
    const Json character = Source("rigs/character.json"), gear = Source("rigs/gear.json");
    std::map<std::string, std::vector<std::pair<float3, float3>>> hands;
    for (const auto& [model, description] : character["models"].AsObject()) {
        if (!model.ends_with("_hands_01")) continue;
        for (const Json& part : description["parts"].AsArray()) {
            const float3 a = ToFloat3(part["box"].AsArray().at(0)), b = ToFloat3(part["box"].AsArray().at(1));
            hands[part["bone"].AsString()].emplace_back(a, b);
            const float3 mirror(-1, 1, 1);
            if (part["mirror"].IsBool() && part["mirror"].AsBool())
                hands["hand_r"].emplace_back(glm::min(a * mirror, b * mirror), glm::max(a * mirror, b * mirror));
        }
    }
    ASSERT_EQ(hands["hand_r"].size(), 2u);
    // The bar that the grips are on is the widest of the handlebar's tubes; its end, with its thickness.
    float3 barEnd(0);
    for (const Json& piece : gear["bike"]["parts"]["handlebar"]["pieces"].AsArray()) {
        const float3 end = ToFloat3(piece["tube"].AsArray().at(1));
        const float radius = float(piece["tube"].AsArray().at(2).AsArray().at(0).AsNumber());
        if (end.x > barEnd.x) barEnd = end + float3(radius, 0, 0);
    }
    const RigFrame rig = Frame("bmx");
    const Json clips = Source("clips/bmx.json");
    for (const char* state :
         {"default_pose", "idle_menu", "bmx_rig_ride_pedal", "bmx_rig_ride_zoom", "bmx_rig_ride", "grind",
          "bmx_rig_run_finish_brake", "bmx_rig_run_finish_step", "bmx_rig_run_finish_idle"}) {
        const Json& clip = clips["clips"][state];
        const float length = float(clip["length"].AsNumber());
        for (float t = 0; t <= length; t += length / 12) {
            const std::vector<engine::float4x4> world = rig.skeleton.World(PoseAt(rig, clips["poses"], clip, t));
            const auto inBone = [&](const char* bone, float3 point, const char* into) {
                const int from = rig.skeleton.Require(bone), to = rig.skeleton.Require(into);
                const float3 at = engine::TransformPoint(world[from], point - rig.skeleton.Bones()[from].head);
                return engine::TransformPoint(glm::inverse(world[to]), at) + rig.skeleton.Bones()[to].head;
            };
            for (const auto& [side, sign] : {std::pair{"l", -1.0f}, std::pair{"r", 1.0f}}) {
                const std::string hand = fmt::format("hand_{}", side);
                const Anchor& grip = rig.anchors.at(fmt::format("grip_{}", side));
                const float3 gripInHand =
                    inBone(rig.skeleton.Bones()[grip.bone].name.c_str(), grip.point, hand.c_str());
                const float3 endInHand = inBone("bike_bars", barEnd * float3(sign, 1, 1), hand.c_str());
                for (const auto& [min, max] : hands[hand]) {
                    EXPECT_LT(OutsideBox(gripInHand, min, max), -0.01f) << state << " at " << t << ": " << hand;
                    EXPECT_LT(OutsideBox(endInHand, min, max), 0.0f) << state << " at " << t << ": " << hand;
                }
            }
        }
    }
}

/// A box of a model on its bone, in the rig's space at rest.
struct ModelBox {
    std::string model, bone;
    float3 min, max;
};

/// Every box of the models that `wanted` picks, a mirrored part made for the other side as well.
std::vector<ModelBox> ModelBoxes(const Json& character, const std::function<bool(const std::string&)>& wanted) {
    std::vector<ModelBox> boxes;
    for (const auto& [model, description] : character["models"].AsObject()) {
        if (!wanted(model)) continue;
        for (const Json& part : description["parts"].AsArray()) {
            const float3 a = ToFloat3(part["box"].AsArray().at(0)), b = ToFloat3(part["box"].AsArray().at(1));
            const std::string bone = part["bone"].AsString();
            boxes.push_back({model, bone, a, b});
            if (part["mirror"].IsBool() && part["mirror"].AsBool()) {
                std::string other = bone;
                if (bone.ends_with("_l"))
                    other.back() = 'r';
                else if (bone.ends_with("_r"))
                    other.back() = 'l';
                const float3 mirror(-1, 1, 1);
                boxes.push_back({model, other, glm::min(a * mirror, b * mirror), glm::max(a * mirror, b * mirror)});
            }
        }
    }
    return boxes;
}

TEST(RidersTest, WhilePedallingEachPedalGoesRoundItsAxleWithinTheSidesOfEveryShoe) {
    // The side camera sees the near shoe's outer face: a pedal that leaves its plane, or a pedal longer than the sole
    // is wide, shows its end through that face. Each pedal goes once round the crank's axle in a stroke, and no point
    // of it within a shoe's length and height lies beyond the shoe's side.
    const Json character = Source("rigs/character.json"), gear = Source("rigs/gear.json");
    const std::vector<ModelBox> shoes =
        ModelBoxes(character, [](const std::string& model) { return model.find("_shoes_") != std::string::npos; });
    ASSERT_GE(shoes.size(), 8u);
    const RigFrame rig = Frame("bmx");
    const Json clips = Source("clips/bmx.json");
    const int crank = rig.skeleton.Require("crank");
    const float3 axle = rig.skeleton.Bones()[crank].head;
    for (const char* state : {"bmx_rig_ride_pedal", "bmx_rig_ride_zoom"}) {
        const Json& clip = clips["clips"][state];
        const float length = float(clip["length"].AsNumber());
        for (const auto& [side, name, sign] : {std::tuple{"r", "right", 1.0f}, std::tuple{"l", "left", -1.0f}}) {
            const Anchor& anchor = rig.anchors.at(fmt::format("pedal_{}", side));
            const Json::Array& box =
                gear["bike"]["parts"][fmt::format("pedal_{}", name)]["pieces"].AsArray().at(0)["box"].AsArray();
            const float3 low = ToFloat3(box.at(0)), high = ToFloat3(box.at(1));
            const int foot = rig.skeleton.Require(fmt::format("foot_{}", side));
            const auto pedalAt = [&](const std::vector<engine::float4x4>& world, float3 point) {
                return engine::TransformPoint(world[crank], point - axle);
            };
            // The pedal itself turns on its own axle, at the anchor, as the crank goes round.
            const int pedal = rig.skeleton.Require(fmt::format("pedal_axle_{}", side));
            const auto boxAt = [&](const std::vector<engine::float4x4>& world, float3 point) {
                return engine::TransformPoint(world[pedal], point - rig.skeleton.Bones()[pedal].head);
            };
            const float3 start = pedalAt(rig.skeleton.World(PoseAt(rig, clips["poses"], clip, 0)), anchor.point);
            for (float t = 0; t <= length + 1e-4f; t += length / 24) {
                const std::vector<engine::float4x4> world = rig.skeleton.World(PoseAt(rig, clips["poses"], clip, t));
                const float3 at = pedalAt(world, anchor.point);
                EXPECT_NEAR(at.x, anchor.point.x, 1e-3f) << state << " " << name << " at " << t;
                const engine::float2 arm(at.y - axle.y, at.z - axle.z), first(start.y - axle.y, start.z - axle.z);
                EXPECT_NEAR(glm::length(arm), glm::length(first), 1e-3f) << state << " " << name << " at " << t;
                // Halfway through the stroke the pedal stands across the axle from where it started.
                const float turned =
                    glm::degrees(std::acos(std::clamp(glm::dot(arm, first) / glm::dot(first, first), -1.0f, 1.0f)));
                EXPECT_NEAR(turned, 180 - std::abs(360 * t / length - 180), 2) << state << " at " << t;
                // A pedal stays level all the way round, rather than standing on its end with the crank upright.
                float lowest = 1e9f, highest = -1e9f;
                for (int corner = 0; corner < 8; ++corner) {
                    const float3 local{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                       corner & 4 ? high.z : low.z};
                    const float y = boxAt(world, local).y;
                    lowest = std::min(lowest, y);
                    highest = std::max(highest, y);
                }
                EXPECT_LT(highest - lowest, high.y - low.y + 0.01f) << state << " " << name << " at " << t;

                const engine::float4x4 toFoot = glm::inverse(world[foot]);
                constexpr int STEPS = 6;
                for (const ModelBox& shoe : shoes) {
                    if (shoe.bone != rig.skeleton.Bones()[foot].name) continue;
                    float out = -1;
                    for (int i = 0; i <= STEPS; ++i)
                        for (int j = 0; j <= STEPS; ++j)
                            for (int k = 0; k <= STEPS; ++k) {
                                const float3 part = float3(i, j, k) / float(STEPS);
                                const float3 in =
                                    engine::TransformPoint(toFoot, boxAt(world, low + (high - low) * part)) +
                                    rig.skeleton.Bones()[foot].head;
                                if (in.y < shoe.min.y || in.y > shoe.max.y || in.z < shoe.min.z || in.z > shoe.max.z)
                                    continue;
                                out = std::max(out, sign > 0 ? in.x - shoe.max.x : shoe.min.x - in.x);
                            }
                    EXPECT_LT(out, 0) << state << " at " << t << ": the " << name << " pedal's end through "
                                      << shoe.model;
                }
            }
        }
    }
}

TEST(RidersTest, EveryBmxAirTrickMovesTheBodyAsTheSideCameraSeesIt) {
    // The camera looks along the rider's right, so a move across the bike shows nothing: halfway through each air
    // trick a hand or a foot stands well away, in height or fore and aft, from where it sits in the air pose, and
    // the hips or the head move with it, so that the rider does not stay upright in the seat.
    const RigFrame rig = Frame("bmx");
    const Json clips = Source("clips/bmx.json");
    const Json tricks = Source("clips/tricks.json");
    const auto side = [](float3 point) { return glm::vec2(point.z, point.y); };
    for (const auto& [path, clip] : tricks.AsObject()) {
        if (clip["sport"].AsString() != "bmx" || clip["loop"].IsBool()) continue;
        const auto at = [&](float time) {
            const std::vector<engine::float4x4> world = rig.skeleton.World(PoseAt(rig, clips["poses"], clip, time));
            std::map<std::string, glm::vec2> points;
            for (const char* bone : {"hand_l", "hand_r", "foot_l", "foot_r", "hips", "head"}) {
                points[bone] = side(engine::TransformPoint(world[rig.skeleton.Require(bone)], {}));
            }
            return points;
        };
        const auto seated = at(0), middle = at(float(clip["length"].AsNumber()) / 2);
        const auto moved = [&](std::initializer_list<const char*> bones) {
            float most = 0;
            for (const char* bone : bones) most = std::max(most, glm::distance(seated.at(bone), middle.at(bone)));
            return most;
        };
        EXPECT_GT(moved({"hand_l", "hand_r", "foot_l", "foot_r"}), 0.25f) << path;
        EXPECT_GT(moved({"hips", "head"}), 0.12f) << path;
    }
}

TEST(RidersTest, EverySkateAirTrickLandsTheBoardAsItLeftTheFeet) {
    // The ride pose's fade takes the board from wherever the trick's clip leaves it, so a board still turned at the
    // clip's end spins or flips back under the feet at touchdown: each air trick's turns add up to whole turns, from
    // the board as the ride holds it. (A flip's clip may begin with its turn under way, for the fade into the trick
    // to bring in.)
    const RigFrame rig = Frame("skate");
    const Json clips = Source("clips/skate.json");
    const Json tricks = Source("clips/tricks.json");
    const int board = rig.skeleton.Require("board_bone");
    const quaternion start = PoseAt(rig, clips["poses"], clips["clips"]["ride"], 0)[board].rotation;
    int checked = 0;
    for (const auto& [path, clip] : tricks.AsObject()) {
        if (clip["sport"].AsString() != "skate" || clip["loop"].IsBool()) continue;
        const quaternion end = PoseAt(rig, clips["poses"], clip, float(clip["length"].AsNumber()))[board].rotation;
        const float apart = glm::degrees(glm::angle(glm::normalize(glm::inverse(start) * end)));
        EXPECT_LT(std::min(apart, 360 - apart), 10) << path << " ends with the board turned by " << apart;
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

TEST(RidersTest, EveryHandOrFootThatATrickPutsOnTheGearGetsThere) {
    // A grab whose hand stops short of the board, or a hand on the seat that hangs in the air beside it, reads as
    // no grab at all: wherever a trick's key puts a hand or a foot on an anchor of the bike or the board, the limb
    // reaches it at that key.
    const Json tricks = Source("clips/tricks.json");
    int checked = 0;
    for (const char* sport : {"bmx", "skate"}) {
        const RigFrame rig = Frame(sport);
        const Json clips = Source(fmt::format("clips/{}.json", sport));
        for (const auto& [path, clip] : tricks.AsObject()) {
            if (clip["sport"].AsString() != sport) continue;
            for (const Json& key : clip["keys"].AsArray()) {
                const float t = float(key["t"].AsNumber());
                const std::vector<engine::float4x4> world = rig.skeleton.World(PoseAt(rig, clips["poses"], clip, t));
                for (const auto& [channel, bone] : {std::pair{"handL", "hand_l"}, std::pair{"handR", "hand_r"},
                                                    std::pair{"footL", "foot_l"}, std::pair{"footR", "foot_r"}}) {
                    const Json* target = key.Find(channel);
                    if (!target || !target->IsArray() || !target->AsArray().at(0).IsString()) continue;
                    const Anchor& anchor = rig.anchors.at(target->AsArray().at(0).AsString());
                    const float3 at = engine::TransformPoint(world[anchor.bone],
                                                             anchor.point - rig.skeleton.Bones()[anchor.bone].head) +
                                      ToFloat3(target->AsArray().at(1));
                    const float3 reached = engine::TransformPoint(world[rig.skeleton.Require(bone)], {});
                    EXPECT_LT(glm::distance(at, reached), 0.03f) << path << " at " << t << ": " << channel;
                    ++checked;
                }
            }
        }
    }
    EXPECT_GE(checked, 10);
}

TEST(RidersTest, EachTricksDefiningPoseShowsToTheSideCamera) {
    // The run's camera looks along the rider's right (x), so it sees height (y) and the ride's direction (z) only.
    // At the middle of each trick its name's shape stands in that plane: a star jump's X, hands let go of the bars.
    struct Seen {
        std::map<std::string, float3> at;
        float2 Side(const std::string& bone) const { return {at.at(bone).z, at.at(bone).y}; }
    };
    const auto middle = [](const std::string& path) {
        const std::string sport = path.substr(7, path.find('/', 7) - 7);
        const RigFrame rig = Frame(sport);
        const Json clips = Source(fmt::format("clips/{}.json", sport));
        const Json tricks = Source("clips/tricks.json");
        const Json& clip = tricks[path];
        const std::vector<engine::float4x4> world =
            rig.skeleton.World(PoseAt(rig, clips["poses"], clip, float(clip["length"].AsNumber()) / 2));
        Seen seen;
        for (const Bone& bone : rig.skeleton.Bones())
            seen.at[bone.name] = engine::TransformPoint(world[rig.skeleton.Require(bone.name)], {});
        for (const auto& [name, anchor] : rig.anchors)
            seen.at[name] =
                engine::TransformPoint(world[anchor.bone], anchor.point - rig.skeleton.Bones()[anchor.bone].head);
        return seen;
    };
    {
        // Arms and legs spread into an X across the picture, the hands over the head.
        const Seen star = middle("tricks/freerun/star_jump");
        EXPECT_GT(std::abs(star.Side("hand_l").x - star.Side("hand_r").x), 0.9f);
        EXPECT_GT(std::abs(star.Side("foot_l").x - star.Side("foot_r").x), 0.7f);
        EXPECT_GT(std::min(star.at.at("hand_l").y, star.at.at("hand_r").y), star.at.at("head").y);
    }
    {
        // The body wheels over in the picture's plane: upside down, its chest to the camera.
        const Seen flip = middle("tricks/freerun/side_flip");
        EXPECT_LT(flip.at.at("head").y, flip.at.at("hips").y);
        EXPECT_GT(std::abs(flip.at.at("upper_arm_l").z - flip.at.at("upper_arm_r").z), 0.3f);
    }
    for (const char* path : {"tricks/bmx/tuck_no_hander", "tricks/bmx/nothing"}) {
        // Both hands off the bars, well clear of the grips in the picture.
        const Seen seen = middle(path);
        for (const char* side : {"l", "r"}) {
            EXPECT_GT(glm::distance(seen.Side(fmt::format("hand_{}", side)), seen.Side(fmt::format("grip_{}", side))),
                      0.5f)
                << path << " " << side;
        }
    }
    {
        // The back hand on the toe-side edge between the feet.
        const Seen indy = middle("tricks/skate/indy_grab");
        const float3 hand = indy.at.at("hand_r"), edge = indy.at.at("toe_edge");
        EXPECT_LT(glm::distance(hand, edge), 0.16f);
        EXPECT_GT(hand.z, indy.at.at("deck_tail").z);
        EXPECT_LT(hand.z, indy.at.at("deck_nose").z);
    }
}

TEST(RidersTest, EachBmxSpotTrickTurnsTheBikeAndTheLimbsAsItsNameSays) {
    // The bike's parts and the limbs, sampled at 60 a second through a clip, in the rig's space.
    struct Sample {
        /// How far the bars stand turned from straight ahead, 0 to 180.
        float barsTurn;
        quaternion bars;
        float3 frameUp, frameForward;
        std::map<std::string, float3> at;
        float Apart(const char* bone, const char* anchor) const { return glm::distance(at.at(bone), at.at(anchor)); }
    };
    const RigFrame rig = Frame("bmx");
    const Json clips = Source("clips/bmx.json");
    const Json tricks = Source("clips/tricks.json");
    const auto samples = [&](const std::string& path) {
        const Json& clip = tricks[path];
        std::vector<Sample> found;
        for (float t = 0; t <= float(clip["length"].AsNumber()) + 1e-4f; t += 1 / 60.0f) {
            const std::vector<BonePose> pose = PoseAt(rig, clips["poses"], clip, t);
            const std::vector<engine::float4x4> world = rig.skeleton.World(pose);
            const quaternion frame = pose[rig.skeleton.Require("bike_frame")].rotation;
            const quaternion bars = pose[rig.skeleton.Require("bike_bars")].rotation;
            const float turn = glm::degrees(glm::angle(bars));
            Sample sample{.barsTurn = std::min(turn, 360 - turn),
                          .bars = bars,
                          .frameUp = frame * float3(0, 1, 0),
                          .frameForward = frame * float3(0, 0, 1)};
            for (const char* bone : {"hand_l", "hand_r", "foot_l", "foot_r", "hips"})
                sample.at[bone] = engine::TransformPoint(world[rig.skeleton.Require(bone)], {});
            for (const auto& [name, anchor] : rig.anchors)
                sample.at[name] =
                    engine::TransformPoint(world[anchor.bone], anchor.point - rig.skeleton.Bones()[anchor.bone].head);
            found.push_back(std::move(sample));
        }
        return found;
    };
    const auto tipped = [](float3 up) { return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f))); };
    // Where the air pose holds the hands and feet, which a trick that keeps them on the bike holds too.
    const Sample seated = samples("tricks/bmx/barspin").front();
    const auto holdsTheBike = [&](const Sample& sample, const std::string& path) {
        for (const auto& [bone, anchor] : {std::pair{"hand_l", "grip_l"}, std::pair{"hand_r", "grip_r"},
                                           std::pair{"foot_l", "pedal_l"}, std::pair{"foot_r", "pedal_r"}}) {
            EXPECT_LT(sample.Apart(bone, anchor), seated.Apart(bone, anchor) + 0.03f) << path << ": " << bone;
        }
    };
    {
        // The bars go a whole turn round, evenly enough to be seen from one picture to the next, with both hands
        // off them while they stand across the bike.
        const std::vector<Sample> barspin = samples("tricks/bmx/barspin");
        float travel = 0, most = 0, handsOffAcross = 10;
        for (size_t i = 1; i < barspin.size(); ++i) {
            const float turn =
                glm::degrees(glm::angle(glm::normalize(barspin[i].bars * glm::inverse(barspin[i - 1].bars))));
            const float step = std::min(turn, 360 - turn);
            travel += step;
            most = std::max(most, step);
            if (std::abs(barspin[i].barsTurn - 90) < 10) {
                handsOffAcross = std::min(
                    {handsOffAcross, barspin[i].Apart("hand_l", "grip_l"), barspin[i].Apart("hand_r", "grip_r")});
            }
        }
        EXPECT_GT(travel, 350) << "the bars turn a whole turn";
        EXPECT_LT(most, 15) << "the bars turn too fast to be seen";
        EXPECT_GT(handsOffAcross, 0.25f);
        EXPECT_LT(barspin.back().barsTurn, 1);
    }
    const auto middle = [&](const char* path) {
        const std::vector<Sample> all = samples(path);
        return all[all.size() / 2];
    };
    {
        // The bike lies flat on its side under the rider, who keeps hold of it.
        const Sample tabletop = middle("tricks/bmx/tabletop");
        EXPECT_GT(tipped(tabletop.frameUp), 70);
        holdsTheBike(tabletop, "tabletop");
    }
    {
        // The far foot leaves its pedal, crosses the top tube and kicks out in front of the bars; the near foot
        // stays on its pedal and the hands on the grips.
        const Sample canCan = middle("tricks/bmx/can_can");
        EXPECT_GT(canCan.at.at("foot_l").x, 0.15f);
        EXPECT_GT(canCan.at.at("foot_l").z, canCan.at.at("grip_l").z);
        EXPECT_LT(canCan.Apart("foot_r", "pedal_r"), seated.Apart("foot_r", "pedal_r") + 0.03f);
        for (const auto& [hand, grip] : {std::pair{"hand_l", "grip_l"}, std::pair{"hand_r", "grip_r"}})
            EXPECT_LT(canCan.Apart(hand, grip), seated.Apart(hand, grip) + 0.03f) << hand;
    }
    {
        // The bars turned across and the bike twisted nose down, the other way over from a tabletop.
        const Sample turndown = middle("tricks/bmx/turndown"), tabletop = middle("tricks/bmx/tabletop");
        EXPECT_GT(turndown.barsTurn, 60);
        EXPECT_LT(turndown.frameForward.y, -std::sin(glm::radians(15.0f)));
        EXPECT_GT(tipped(turndown.frameUp), 40);
        EXPECT_LT(turndown.frameUp.x * tabletop.frameUp.x, 0);
        holdsTheBike(turndown, "turndown");
    }
}

TEST(RidersTest, TheVarialFlipAndThe360FlipReadApartFromTheSide) {
    // The run's camera looks at the rider's right side, so a spin's direction cannot be seen: only how long the board
    // looks (its length turned toward the camera reads short) and whether its wheels or its grip face up. Two flips
    // that differ in spin direction alone look the same trick.
    const RigFrame rig = Frame("skate");
    const Json clips = Source("clips/skate.json");
    const Json tricks = Source("clips/tricks.json");
    const int board = rig.skeleton.Require("board_bone");
    struct Side {
        float length;
        float upright;
    };
    const auto side = [&](const char* path, float part) {
        const Json& clip = tricks[path];
        const quaternion turn =
            PoseAt(rig, clips["poses"], clip, part * float(clip["length"].AsNumber()))[board].rotation;
        const float3 along = turn * float3(0, 0, 1), up = turn * float3(0, 1, 0);
        return Side{glm::length(engine::float2(along.y, along.z)), up.y};
    };
    float length = 0, upright = 0;
    for (float part = 0; part <= 1; part += 0.02f) {
        const Side varial = side("tricks/skate/varial_flip", part), tre = side("tricks/skate/tre_flip", part);
        length = std::max(length, std::abs(varial.length - tre.length));
        upright = std::max(upright, std::abs(varial.upright - tre.upright));
    }
    // At some point of the flight one board shows its length while the other is end-on, or one shows its wheels
    // while the other shows its grip.
    EXPECT_GT(std::max(length, upright), 1.0f) << "length apart " << length << ", wheels apart " << upright;
}

TEST(RidersTest, TheSkatersSolesRestOnTheDeckInEveryClip) {
    // Wherever the board carries the skater, both soles stand on the deck's top, within its outline, and the knees
    // give: at the finish too, where the skater stays on the board. Only the kick's pushing foot leaves it, for the
    // ground.
    const RigFrame rig = Frame("skate");
    const Json clips = Source("clips/skate.json");
    const Json gear = Source("rigs/gear.json");
    // The deck's plank, as the first piece of the board.
    const Json::Array& deck = gear["board"]["parts"]["board"]["pieces"].AsArray().at(0)["box"].AsArray();
    const auto point = [](const Json& json) {
        const Json::Array& xyz = json.AsArray();
        return float3{float(xyz.at(0).AsNumber()), float(xyz.at(1).AsNumber()), float(xyz.at(2).AsNumber())};
    };
    const float3 deckLow = point(deck.at(0)), deckHigh = point(deck.at(1));
    const int board = rig.skeleton.Require("board_bone");
    constexpr float TOLERANCE = 0.03f;
    // A leg that reaches further than this part of its length stands stiffly.
    constexpr float STRAIGHT_KNEE = 0.9f;
    for (const auto& [name, clip] : clips["clips"].AsObject()) {
        const float length = float(clip["length"].AsNumber());
        for (float t = 0; t <= length; t += length / 12) {
            const std::vector<engine::float4x4> world = rig.skeleton.World(PoseAt(rig, clips["poses"], clip, t));
            // The deck's own frame, in the rig's space at rest.
            const engine::float4x4 toDeck = glm::inverse(world[board]);
            for (const char* foot : {"foot_l", "foot_r"}) {
                if (name == "skate_rig_ride_kick" && std::string_view(foot) == "foot_r") continue;
                const int bone = rig.skeleton.Require(foot);
                // The ankle stands as high above the sole as it does above the ground at rest.
                const float3 ankle = engine::TransformPoint(toDeck, engine::TransformPoint(world[bone], {})) +
                                     rig.skeleton.Bones()[board].head;
                const float sole = ankle.y - rig.skeleton.Bones()[bone].head.y;
                EXPECT_NEAR(sole, deckHigh.y, TOLERANCE) << name << " " << foot << " at " << t;
                EXPECT_TRUE(ankle.x > deckLow.x - TOLERANCE && ankle.x < deckHigh.x + TOLERANCE &&
                            ankle.z > deckLow.z - TOLERANCE && ankle.z < deckHigh.z + TOLERANCE)
                    << name << " " << foot << " at " << t << " stands beside the deck, at " << ankle.x << ", "
                    << ankle.z;
                const Bone& shin = rig.skeleton.Bones()[rig.skeleton.Bones()[bone].parent];
                const Bone& thigh = rig.skeleton.Bones()[shin.parent];
                const float leg =
                    glm::distance(thigh.head, shin.head) + glm::distance(shin.head, rig.skeleton.Bones()[bone].head);
                const float reach = glm::distance(engine::TransformPoint(world[shin.parent], {}),
                                                  engine::TransformPoint(world[bone], {}));
                EXPECT_LT(reach, STRAIGHT_KNEE * leg) << name << " " << foot << " at " << t << " stands stiffly";
            }
        }
    }
}

TEST(RidersTest, TheKicksPushingFootSwingsBackLowBesideTheBoard) {
    // Between two pushes the foot swings forward beside the board a little over the ground. Lifted higher than the
    // deck, it reads from the side as a foot hovering over the board.
    const RigFrame rig = Frame("skate");
    const Json clips = Source("clips/skate.json");
    const Json& kick = clips["clips"]["skate_rig_ride_kick"];
    const Json gear = Source("rigs/gear.json");
    const Json::Array& deck = gear["board"]["parts"]["board"]["pieces"].AsArray().at(0)["box"].AsArray();
    const float deckTop = float(deck.at(1).AsArray().at(1).AsNumber());
    const int board = rig.skeleton.Require("board_bone"), foot = rig.skeleton.Require("foot_r");
    const float length = float(kick["length"].AsNumber());
    float highest = -1;
    for (float t = 0; t <= length; t += length / 36) {
        const std::vector<engine::float4x4> world = rig.skeleton.World(PoseAt(rig, clips["poses"], kick, t));
        const float3 ankle =
            engine::TransformPoint(glm::inverse(world[board]), engine::TransformPoint(world[foot], {})) +
            rig.skeleton.Bones()[board].head;
        highest = std::max(highest, ankle.y - rig.skeleton.Bones()[foot].head.y - deckTop);
    }
    EXPECT_LT(highest, 0) << "the sole rises " << highest << " over the deck's top";
}

/// Stand-ins for the game's behaviours, which these tests only need to read.
class AnyBehaviour : public engine::Behaviour {
public:
    void Load(engine::Archive&) override {}
};

/// How far the lowest corner of the boxes `above` stands over the highest corner of the boxes `below`, as a pose
/// carries each on its bone.
float Clearance(const RigFrame& rig, const std::vector<engine::float4x4>& world, const std::vector<ModelBox>& below,
                const std::vector<ModelBox>& above) {
    const auto corners = [&](const ModelBox& box, auto&& visit) {
        const int bone = rig.skeleton.Require(box.bone);
        for (int i = 0; i < 8; ++i) {
            const float3 local{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                               i & 4 ? box.max.z : box.min.z};
            visit(engine::TransformPoint(world[bone], local - rig.skeleton.Bones()[bone].head).y);
        }
    };
    float top = -1e9f, bottom = 1e9f;
    for (const ModelBox& box : below) corners(box, [&](float y) { top = std::max(top, y); });
    for (const ModelBox& box : above) corners(box, [&](float y) { bottom = std::min(bottom, y); });
    return bottom - top;
}

/// Calls `look(sport, state, time, rig, world)` at moments through every clip that the menus show a rider in.
void ForEachMenuPose(const std::function<void(const std::string&, const std::string&, float, const RigFrame&,
                                              const std::vector<engine::float4x4>&)>& look) {
    // Nothing in the menus plays a state on the runner, who stays in the controller's first one.
    const std::map<std::string, std::vector<std::string>> menus{
        {"bmx", {"idle_menu"}},
        {"skate", {"idle_menu", "skate_rig_idle_menu_masculine"}},
        {"freerun", {"default_pose", "idle_menu"}}};
    for (const auto& [sport, states] : menus) {
        const RigFrame rig = Frame(sport);
        const Json clips = Source(fmt::format("clips/{}.json", sport));
        for (const std::string& state : states) {
            const Json& clip = clips["clips"][state];
            const float length = float(clip["length"].AsNumber());
            for (float t = 0; t <= length; t += length / 24)
                look(sport, state, t, rig, rig.skeleton.World(PoseAt(rig, clips["poses"], clip, t)));
        }
    }
}

TEST(RidersTest, InTheMenusTheShouldersStayWellUnderTheChin) {
    // The menus show the rider close up, leaning to the bars with straight arms: every shirt's shoulders, the top of
    // its chest and of its sleeves as that pose turns them, stay clearly below the bottom of the face.
    const Json character = Source("rigs/character.json");
    std::vector<ModelBox> sleeves, faces;
    for (const auto& [model, description] : character["models"].AsObject()) {
        for (const Json& part : description["parts"].AsArray()) {
            const auto corner = [&](int i) {
                const auto& v = part["box"].AsArray().at(size_t(i)).AsArray();
                return float3(float(v[0].AsNumber()), float(v[1].AsNumber()), float(v[2].AsNumber()));
            };
            const std::string bone = part["bone"].AsString();
            // The shirt's torso (not a hood hanging behind the neck) and its sleeves.
            const bool torso = bone == "chest" && corner(1).z > 0 && description.Find("parts") &&
                               std::ranges::any_of(description["parts"].AsArray(), [](const Json& other) {
                                   return other["bone"].AsString().starts_with("upper_arm_");
                               });
            if (torso) sleeves.push_back({model, bone, corner(0), corner(1)});
            if (bone.starts_with("upper_arm_")) {
                sleeves.push_back({model, bone, corner(0), corner(1)});
                if (part["mirror"].IsBool() && part["mirror"].AsBool()) {
                    const std::string other = bone.ends_with("_l") ? "upper_arm_r" : "upper_arm_l";
                    sleeves.push_back({model, other, corner(0) * float3(-1, 1, 1), corner(1) * float3(-1, 1, 1)});
                }
            }
            if (bone == "head" && model.ends_with("_face")) faces.push_back({model, bone, corner(0), corner(1)});
        }
    }
    ASSERT_GE(sleeves.size(), 12u);
    ASSERT_GE(faces.size(), 2u);
    ForEachMenuPose([&](const std::string& sport, const std::string& state, float t, const RigFrame& rig,
                        const std::vector<engine::float4x4>& world) {
        EXPECT_GT(Clearance(rig, world, sleeves, faces), 0.04f) << sport << " " << state << " at " << t;
    });
}

/// The angle between two directions, in degrees.
float DegreesBetween(float3 a, float3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST(RidersTest, InTheMenusTheRunnerAndTheSkaterRestTurnedToTheCameraAndBreathe) {
    // Stood side on and still, arms hanging, the runner looked like a mannequin, and the camera saw only the side of
    // the head, where the hair's block is most of it; the skater, square to the camera, stood on the board with both
    // arms hanging straight. At rest each turns the face round to the camera (the rig's +x), at least one elbow
    // bends, and the chest rises and falls. The face is drawn for a camera in front or at the side: turned half way
    // between, the camera sees the eyes and mouth of the front and those of the side together, two faces on one head.
    const std::map<std::string, std::vector<std::string>> resting{
        {"freerun", {"default_pose", "idle_menu"}}, {"skate", {"idle_menu", "skate_rig_idle_menu_masculine"}}};
    ASSERT_EQ(Source("clips/freerun.json")["clips"].AsObject().front().first, "default_pose")
        << "the state that the menus show";
    // Per clip, the chest's up at the start and the most that it turns from there.
    std::map<std::string, std::pair<float3, float>> chestTurn;
    ForEachMenuPose([&](const std::string& sport, const std::string& state, float t, const RigFrame& rig,
                        const std::vector<engine::float4x4>& world) {
        if (!resting.contains(sport)) return;
        const float3 up(world[rig.skeleton.Require("chest")] * engine::float4(0, 1, 0, 0));
        auto& [first, most] = chestTurn[sport + " " + state];
        if (t == 0) first = up;
        most = std::max(most, DegreesBetween(first, up));
        const float3 face = glm::normalize(float3(world[rig.skeleton.Require("head")] * engine::float4(0, 0, 1, 0)));
        EXPECT_GT(face.x, std::cos(glm::radians(15.0f))) << sport << " " << state << " at " << t;
        float bent = 0;
        for (const char* side : {"l", "r"}) {
            const auto at = [&](const std::string& bone) {
                return float3(world[rig.skeleton.Require(fmt::format("{}_{}", bone, side))][3]);
            };
            const float3 upper = at("forearm") - at("upper_arm"), lower = at("hand") - at("forearm");
            bent = std::max(bent, DegreesBetween(upper, lower));
        }
        EXPECT_GT(bent, 25) << sport << " " << state << " at " << t;
        // The arms are not a mannequin's pair: mirrored across the hips, one hand rests well away from the other.
        const engine::float4x4 toHips = glm::inverse(world[rig.skeleton.Require("hips")]);
        const auto hand = [&](const char* side) {
            return float3(toHips * world[rig.skeleton.Require(fmt::format("hand_{}", side))][3]);
        };
        EXPECT_GT(glm::distance(hand("l") * float3(-1, 1, 1), hand("r")), 0.1f) << sport << " " << state << " at " << t;
    });
    for (const auto& [sport, states] : resting) {
        for (const std::string& state : states) {
            EXPECT_GT(chestTurn[sport + " " + state].second, 2) << sport << " " << state << ": the chest stays still";
        }
    }
}

TEST(RidersTest, InTheMenusAHoodHangsBelowTheHeadgear) {
    // The customisation screen shows the rider close from the side: a hood down the back whose top reaches the
    // headgear's rim reads as the arm, in the hoodie's colour, going up into the helmet. Behind the neck, every hood's
    // top stays clearly below the lowest rim of every headgear, as each menu clip turns the back and the head.
    const Json character = Source("rigs/character.json");
    // A hood is a box on the chest wholly behind the neck; the headgear's boxes that reach as far back as a hood.
    const std::vector<ModelBox> shirts =
        ModelBoxes(character, [](const std::string& model) { return model.find("_shirt_") != std::string::npos; });
    std::vector<ModelBox> behind, rims;
    for (const ModelBox& box : shirts)
        if (box.bone == "chest" && box.max.z < -0.05f) behind.push_back(box);
    ASSERT_GE(behind.size(), 2u);
    float hoodFront = -1;
    for (const ModelBox& hood : behind) hoodFront = std::max(hoodFront, hood.max.z);
    for (const ModelBox& box :
         ModelBoxes(character, [](const std::string& model) { return model.starts_with("headgear_"); })) {
        if (box.min.z < hoodFront) rims.push_back(box);
    }
    ASSERT_GE(rims.size(), 3u);
    ForEachMenuPose([&](const std::string& sport, const std::string& state, float t, const RigFrame& rig,
                        const std::vector<engine::float4x4>& world) {
        EXPECT_GT(Clearance(rig, world, behind, rims), 0.04f) << sport << " " << state << " at " << t;
    });
}

/// How deep a box `b`, placed by `toA` in the space of the axis-aligned box `a`, lies inside it: the least overlap
/// along the axes that could part them, negative when one of them does.
float Depth(const ModelBox& a, const ModelBox& b, const engine::float4x4& toA) {
    const float3 aHalf = (a.max - a.min) * 0.5f, bHalf = (b.max - b.min) * 0.5f;
    const float3 apart = engine::TransformPoint(toA, (b.min + b.max) * 0.5f) - (a.min + a.max) * 0.5f;
    const engine::float3x3 turn(toA);
    std::vector<float3> axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, turn[0], turn[1], turn[2]};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const float3 cross = glm::cross(float3(engine::float3x3(1)[i]), turn[j]);
            if (glm::length(cross) > 1e-4f) axes.push_back(glm::normalize(cross));
        }
    float least = 1e9f;
    for (const float3& axis : axes) {
        const float reachA = glm::dot(aHalf, glm::abs(axis));
        float reachB = 0;
        for (int j = 0; j < 3; ++j) reachB += bHalf[j] * std::abs(glm::dot(turn[j], axis));
        least = std::min(least, reachA + reachB - std::abs(glm::dot(apart, axis)));
    }
    return least;
}

TEST(RidersTest, TheRunnerRollsOverItsBackAndNeverThroughTheGround) {
    // A roll turns the whole rig about a pivot. Turned about a point too low for the body, the upside-down half of the
    // roll stands the runner on its head, sunk into the roof, with its feet in the air. The ground is the rig's
    // origin, for a roll out of a run or a landing and for the roll up onto a ledge, which ends on the ledge's top.
    const Json character = Source("rigs/character.json");
    const std::vector<ModelBox> boxes = ModelBoxes(character, [](const std::string&) { return true; });
    const auto isHead = [](const ModelBox& box) { return box.bone == "head" || box.bone == "neck"; };
    const RigFrame rig = Frame("freerun");
    const Json clips = Source("clips/freerun.json");
    for (const char* name : {"roll", "roll_to_ledge"}) {
        const Json& clip = clips["clips"][name];
        const float length = float(clip["length"].AsNumber());
        for (float t = 0; t <= length + 1e-4f; t += 1.0f / 60) {
            const std::vector<engine::float4x4> world = rig.skeleton.World(PoseAt(rig, clips["poses"], clip, t));
            float body = 1e9f, head = 1e9f;
            for (const ModelBox& box : boxes) {
                const int bone = rig.skeleton.Require(box.bone);
                for (int i = 0; i < 8; ++i) {
                    const float3 local{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                                       i & 4 ? box.max.z : box.min.z};
                    const float y = engine::TransformPoint(world[bone], local - rig.skeleton.Bones()[bone].head).y;
                    body = std::min(body, y);
                    if (isHead(box)) head = std::min(head, y);
                }
            }
            EXPECT_GT(body, -0.01f) << name << " at " << t << " goes into the ground";
            // The head is tucked: the back takes the roll, and the head stays clear of the ground.
            EXPECT_GT(head, 0.05f) << name << " at " << t << " puts the head on the ground";
        }
    }
}

TEST(RidersTest, InNoClipDoesAnArmOrAHoodGoIntoTheHead) {
    // The side camera shows a sleeve, a hand or a hood inside a face, hair or headgear as the body passing through
    // the head. Every clip that a rider plays, the tricks too, with every shirt and hands model against the face of
    // the same body and every hair, headgear and glasses. Boxes that only touch are not inside.
    const Json character = Source("rigs/character.json");
    const auto body = [](const std::string& model) {
        return model.starts_with("male_") ? 'm' : model.starts_with("female_") ? 'f' : ' ';
    };
    std::vector<ModelBox> limbs, heads;
    for (const ModelBox& box : ModelBoxes(character, [](const std::string&) { return true; })) {
        const bool shirt = box.model.find("_shirt_") != std::string::npos;
        const bool hood = shirt && box.bone == "chest" && box.max.z < -0.05f;
        const bool arm =
            (shirt || box.model.ends_with("_hands_01")) &&
            (box.bone.starts_with("upper_arm_") || box.bone.starts_with("forearm_") || box.bone.starts_with("hand_"));
        if (hood || arm) limbs.push_back(box);
        const bool head = box.model.ends_with("_face") || box.model.starts_with("hair_") ||
                          box.model.starts_with("headgear_") || box.model.starts_with("glasses_");
        if (head && box.bone == "head") heads.push_back(box);
    }
    ASSERT_GE(limbs.size(), 20u);
    ASSERT_GE(heads.size(), 20u);
    const Json tricks = Source("clips/tricks.json");
    for (const char* sport : {"bmx", "skate", "freerun"}) {
        const RigFrame rig = Frame(sport);
        const Json clips = Source(fmt::format("clips/{}.json", sport));
        std::vector<std::pair<std::string, const Json*>> played;
        for (const auto& [state, clip] : clips["clips"].AsObject()) played.emplace_back(state, &clip);
        for (const auto& [path, clip] : tricks.AsObject())
            if (clip["sport"].AsString() == sport) played.emplace_back(path, &clip);
        const int head = rig.skeleton.Require("head");
        for (const auto& [name, clip] : played) {
            // The deepest that each box goes into each head model, through the clip.
            std::map<std::tuple<std::string, std::string, std::string>, std::pair<float, float>> deepest;
            const float length = float((*clip)["length"].AsNumber());
            for (float t = 0; t <= length + 1e-4f; t += length / 24) {
                const std::vector<engine::float4x4> world = rig.skeleton.World(PoseAt(rig, clips["poses"], *clip, t));
                const engine::float4x4 fromWorld =
                    glm::translate(engine::float4x4(1), rig.skeleton.Bones()[head].head) * glm::inverse(world[head]);
                for (const ModelBox& limb : limbs) {
                    const int bone = rig.skeleton.Require(limb.bone);
                    const engine::float4x4 toHead =
                        fromWorld * world[bone] * glm::translate(engine::float4x4(1), -rig.skeleton.Bones()[bone].head);
                    for (const ModelBox& face : heads) {
                        if (body(face.model) != ' ' && body(face.model) != body(limb.model)) continue;
                        // A ponytail hangs down the back and falls over a hood, as hair does.
                        if (limb.bone == "chest" && face.model == "hair_ponytail") continue;
                        auto& [depth, at] =
                            deepest.try_emplace({limb.model, limb.bone, face.model}, -1.0f, 0.0f).first->second;
                        if (const float d = Depth(face, limb, toHead); d > depth) std::tie(depth, at) = std::pair(d, t);
                    }
                }
            }
            for (const auto& [key, worst] : deepest) {
                const auto& [model, bone, into] = key;
                EXPECT_LT(worst.first, 1e-4f) << sport << " " << name << " at " << worst.second << ": " << model << " "
                                              << bone << " " << worst.first << " into " << into;
            }
        }
    }
}

TEST(RidersTest, InTheMenusTheRunnersForearmsAndHandsStayOutOfItsBody) {
    // The lobby shows the runner close, turned half to the camera, a hand at the hip: a hand set on the small of the
    // back, or within the waist's sides, sinks the forearm into the shirt and reads as an arm bent into the body.
    // Through every menu clip, no sleeve or hand of either body goes into that body's shirt or shorts; a hoodie's thick
    // sleeve may press into its side by as much as it is padded.
    constexpr float RESTING = 0.04f;
    const Json character = Source("rigs/character.json");
    const auto body = [](const std::string& model) { return model.starts_with("male_") ? 'm' : 'f'; };
    std::vector<ModelBox> limbs, trunk;
    for (const ModelBox& box : ModelBoxes(character, [](const std::string& model) {
             return model.find("_shirt_") != std::string::npos || model.find("_pants_") != std::string::npos ||
                    model.ends_with("_hands_01");
         })) {
        if (box.bone.starts_with("forearm_") || box.bone.starts_with("hand_")) limbs.push_back(box);
        // A hood lies behind the neck, above any hand.
        const bool hood = box.bone == "chest" && box.max.z < -0.05f;
        if ((box.bone == "waist" || box.bone == "back" || box.bone == "chest" || box.bone == "hips") && !hood)
            trunk.push_back(box);
    }
    ASSERT_GE(limbs.size(), 12u);
    ASSERT_GE(trunk.size(), 16u);
    std::map<std::tuple<std::string, std::string, std::string, std::string>, std::pair<float, float>> deepest;
    ForEachMenuPose([&](const std::string& sport, const std::string& state, float t, const RigFrame& rig,
                        const std::vector<engine::float4x4>& world) {
        if (sport != "freerun") return;
        for (const ModelBox& part : trunk) {
            const int on = rig.skeleton.Require(part.bone);
            const engine::float4x4 fromWorld =
                glm::translate(engine::float4x4(1), rig.skeleton.Bones()[on].head) * glm::inverse(world[on]);
            for (const ModelBox& limb : limbs) {
                if (body(limb.model) != body(part.model)) continue;
                // One shirt is worn at a time.
                const auto shirt = [](const ModelBox& box) { return box.model.find("_shirt_") != std::string::npos; };
                if (shirt(limb) && shirt(part) && limb.model != part.model) continue;
                const int bone = rig.skeleton.Require(limb.bone);
                const engine::float4x4 toPart =
                    fromWorld * world[bone] * glm::translate(engine::float4x4(1), -rig.skeleton.Bones()[bone].head);
                auto& [depth, at] =
                    deepest.try_emplace({state, limb.model + " " + limb.bone, part.model, part.bone}, -1.0f, 0.0f)
                        .first->second;
                if (const float d = Depth(part, limb, toPart); d > depth) std::tie(depth, at) = std::pair(d, t);
            }
        }
    });
    ASSERT_FALSE(deepest.empty());
    for (const auto& [key, worst] : deepest) {
        const auto& [state, limb, model, bone] = key;
        EXPECT_LT(worst.first, RESTING) << state << " at " << worst.second << ": " << limb << " " << worst.first
                                        << " into " << model << " " << bone;
    }
}

/// A piece of the bike or the board as the box that it is built of, on its bone, in the rig's space at rest: a tube is
/// a box along its two points, a cylinder the box round it, and a wheel the bars of its tyre, its spokes and its hub.
struct GearBox {
    std::string part, bone;
    engine::float4x4 frame;
    float3 size;
};

std::vector<GearBox> GearBoxes(const Json& kit) {
    std::vector<GearBox> boxes;
    for (const auto& [part, description] : kit["parts"].AsObject()) {
        const std::string bone = description["bone"].AsString();
        const auto add = [&](const engine::float4x4& frame, float3 size) {
            boxes.push_back({part, bone, frame, size});
        };
        const auto tube = [&](float3 from, float3 to, float2 section) {
            const float3 along = to - from;
            const float3 up = std::abs(glm::normalize(along).y) > 0.9f ? engine::FORWARD : engine::UP;
            add(engine::TRS((from + to) * 0.5f, engine::LookRotation(along, up)), {section, glm::length(along)});
        };
        // A cylinder's axis is x; its sides' corners stand at the radius, half a side off its flats.
        const auto cylinder = [&](float3 center, float radius, float length, int sides) {
            const float reach = 2 * radius * std::cos(glm::pi<float>() / float(sides));
            add(engine::TRS(center, {}), {length, reach, reach});
        };
        for (const Json& piece : description["pieces"].AsArray()) {
            if (const Json* t = piece.Find("tube")) {
                const auto& section = t->AsArray().at(2).AsArray();
                tube(ToFloat3(t->AsArray().at(0)), ToFloat3(t->AsArray().at(1)),
                     {float(section.at(0).AsNumber()), float(section.at(1).AsNumber())});
            } else if (const Json* b = piece.Find("box")) {
                const float3 low = ToFloat3(b->AsArray().at(0)), high = ToFloat3(b->AsArray().at(1));
                add(engine::TRS((low + high) * 0.5f, {}), high - low);
            } else if (const Json* c = piece.Find("cylinder")) {
                cylinder(ToFloat3(c->AsArray().at(0)), float(c->AsArray().at(1).AsNumber()),
                         float(c->AsArray().at(2).AsNumber()), int(c->AsArray().at(3).AsInteger()));
            } else if (const Json* w = piece.Find("wheel")) {
                const float3 center = ToFloat3(w->AsArray().at(0));
                WheelBars(center, float(w->AsArray().at(1).AsNumber()), tube);
                cylinder(center, 0.04f, 0.09f, 8);
            }
        }
    }
    return boxes;
}

TEST(RidersTest, InTheMenusNoPartOfTheRiderGoesIntoTheBikeOrTheBoard) {
    // The menus, the lobby and the customisation screen show the rider close from the side, on his bike or by his
    // board: a leg in a tube, a shoe in a wheel or a thigh in the seat reads as the rider standing inside his bike.
    // Every model of either body, through every menu clip, stays out of every piece of the gear, but for the hands
    // round the grips and the soles on the pedals. Boxes that only touch are not inside.
    const Json character = Source("rigs/character.json"), gear = Source("rigs/gear.json");
    const std::vector<ModelBox> body = ModelBoxes(character, [](const std::string&) { return true; });
    const std::map<std::string, std::vector<GearBox>> kits{{"bmx", GearBoxes(gear["bike"])},
                                                           {"skate", GearBoxes(gear["board"])}};
    ASSERT_GE(kits.at("bmx").size(), 40u);
    const auto held = [](const ModelBox& limb, const GearBox& piece) {
        return (limb.bone.starts_with("hand_") && piece.part == "handlebar") ||
               (limb.bone.starts_with("foot_") && piece.part.starts_with("pedal_") &&
                limb.bone.back() == (piece.part == "pedal_left" ? 'l' : 'r'));
    };
    std::map<std::tuple<std::string, std::string, std::string, std::string>, std::pair<float, float>> deepest;
    ForEachMenuPose([&](const std::string& sport, const std::string& state, float t, const RigFrame& rig,
                        const std::vector<engine::float4x4>& world) {
        if (!kits.contains(sport)) return;
        for (const GearBox& piece : kits.at(sport)) {
            const int on = rig.skeleton.Require(piece.bone);
            const engine::float4x4 fromWorld = glm::inverse(piece.frame) *
                                               glm::translate(engine::float4x4(1), rig.skeleton.Bones()[on].head) *
                                               glm::inverse(world[on]);
            const ModelBox inPiece{piece.part, piece.bone, -piece.size * 0.5f, piece.size * 0.5f};
            for (const ModelBox& limb : body) {
                if (held(limb, piece)) continue;
                const int bone = rig.skeleton.Require(limb.bone);
                const engine::float4x4 toPiece =
                    fromWorld * world[bone] * glm::translate(engine::float4x4(1), -rig.skeleton.Bones()[bone].head);
                auto& [depth, at] =
                    deepest.try_emplace({sport + " " + state, limb.model, limb.bone, piece.part}, -1.0f, 0.0f)
                        .first->second;
                if (const float d = Depth(inPiece, limb, toPiece); d > depth) std::tie(depth, at) = std::pair(d, t);
            }
        }
    });
    for (const auto& [key, worst] : deepest) {
        const auto& [clip, model, bone, part] = key;
        EXPECT_LT(worst.first, 1e-4f) << clip << " at " << worst.second << ": " << model << " " << bone << " "
                                      << worst.first << " into " << part;
    }
}

/// The corners of a box placed by `frame`, as the side camera sees them: along the rig's z and y.
std::vector<engine::float2> SideCorners(const engine::float4x4& frame, float3 min, float3 max) {
    std::vector<engine::float2> corners;
    for (int i = 0; i < 8; ++i) {
        const float3 corner(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
        const float3 at = engine::TransformPoint(frame, corner);
        corners.emplace_back(at.z, at.y);
    }
    return corners;
}

/// How far two outlines seen from the side overlap: the least overlap along the normals of their hulls' edges,
/// negative when they stand apart.
float SideOverlap(const std::vector<engine::float2>& a, const std::vector<engine::float2>& b) {
    const auto hull = [](std::vector<engine::float2> points) {
        std::ranges::sort(points,
                          [](engine::float2 p, engine::float2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
        std::vector<engine::float2> hull;
        const auto cross = [](engine::float2 o, engine::float2 p, engine::float2 q) {
            return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x);
        };
        for (int pass = 0; pass < 2; ++pass) {
            const size_t start = hull.size();
            for (const engine::float2& p : points) {
                while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
                hull.push_back(p);
            }
            hull.pop_back();
            std::ranges::reverse(points);
        }
        return hull;
    };
    const std::vector<engine::float2> ha = hull(a), hb = hull(b);
    float least = 1e9f;
    for (const auto* shape : {&ha, &hb}) {
        for (size_t i = 0; i < shape->size(); ++i) {
            const engine::float2 edge = (*shape)[(i + 1) % shape->size()] - (*shape)[i];
            if (glm::length(edge) < 1e-6f) continue;
            const engine::float2 normal = glm::normalize(engine::float2(-edge.y, edge.x));
            float aLow = 1e9f, aHigh = -1e9f, bLow = 1e9f, bHigh = -1e9f;
            for (const engine::float2& p : ha)
                aLow = std::min(aLow, glm::dot(p, normal)), aHigh = std::max(aHigh, glm::dot(p, normal));
            for (const engine::float2& p : hb)
                bLow = std::min(bLow, glm::dot(p, normal)), bHigh = std::max(bHigh, glm::dot(p, normal));
            least = std::min(least, std::min(aHigh, bHigh) - std::max(aLow, bLow));
        }
    }
    return least;
}

TEST(RidersTest, InTheBikesMenuPoseTheSideCameraSeesTheSeatAndTheSteererClearOfTheLegs) {
    // The menus and the customisation screen see the bike from the side. Where a thigh crosses the seat, or a knee
    // the head tube, the picture cannot tell which is in front, and the leg reads as passing through the bike: a seat
    // that ends in the near thigh, or a far knee raised to a forward pedal and sunk in the steerer. Through the menu
    // clip, every thigh and shin of either body stands clear of the seat and of the pieces round the steerer, as the
    // side camera sees them.
    const Json character = Source("rigs/character.json"), gear = Source("rigs/gear.json");
    const RigFrame rig = Frame("bmx");
    const float3 seat = rig.anchors.at("seat").point,
                 steerer = rig.skeleton.Bones()[rig.skeleton.Require("bike_bars")].head;
    std::vector<GearBox> pieces;
    for (const GearBox& piece : GearBoxes(gear["bike"])) {
        const auto holds = [&](float3 point) {
            return glm::all(glm::lessThanEqual(glm::abs(engine::TransformPoint(glm::inverse(piece.frame), point)),
                                               piece.size * 0.5f + 1e-4f));
        };
        if (holds(seat) || holds(steerer)) pieces.push_back(piece);
    }
    ASSERT_GE(pieces.size(), 3u) << "the seat, the head tube and the fork's crown";
    std::vector<ModelBox> legs;
    for (const ModelBox& box : ModelBoxes(character, [](const std::string&) { return true; }))
        if (box.bone.starts_with("thigh_") || box.bone.starts_with("shin_")) legs.push_back(box);
    ASSERT_GE(legs.size(), 16u);
    const Json clips = Source("clips/bmx.json");
    const Json& clip = clips["clips"]["idle_menu"];
    const float length = float(clip["length"].AsNumber());
    std::map<std::tuple<std::string, std::string, std::string>, std::pair<float, float>> deepest;
    for (float t = 0; t <= length + 1e-4f; t += length / 24) {
        const std::vector<engine::float4x4> world = rig.skeleton.World(PoseAt(rig, clips["poses"], clip, t));
        const auto placed = [&](const std::string& bone) {
            const int i = rig.skeleton.Require(bone);
            return world[i] * glm::translate(engine::float4x4(1), -rig.skeleton.Bones()[i].head);
        };
        for (const GearBox& piece : pieces) {
            const std::vector<engine::float2> outline =
                SideCorners(placed(piece.bone) * piece.frame, -piece.size * 0.5f, piece.size * 0.5f);
            for (const ModelBox& leg : legs) {
                auto& [depth, at] = deepest.try_emplace({leg.model, leg.bone, piece.part}, -1.0f, 0.0f).first->second;
                const float d = SideOverlap(SideCorners(placed(leg.bone), leg.min, leg.max), outline);
                if (d > depth) std::tie(depth, at) = std::pair(d, t);
            }
        }
    }
    for (const auto& [key, worst] : deepest) {
        const auto& [model, bone, part] = key;
        EXPECT_LT(worst.first, 0) << model << " " << bone << " over the " << part << " by " << worst.first << " at "
                                  << worst.second;
    }
}
TEST(RidersTest, EachRigLoadsFromTheCatalogAndDrawsItsRider) {
    Testing::TestEngine engine({.size = {480, 360}});
    for (const char* name :
         {"BmxRigReferences", "SkateRigReferences", "FreerunRigReferences", "AnimationEventForwarder", "EntityLink"}) {
        engine.Behaviours().Register<AnyBehaviour>(name);
    }
    engine::AssetCatalog catalog(BuiltContent() / "downloads/catalog.pack", engine.Behaviours());
    engine::Camera& camera = *engine.Graphics().MainCamera();
    camera.position = {0, 0.95f, -3.2f};
    camera.clear = engine::CameraClear::SOLID_COLOR;
    camera.backgroundColor = {0.8f, 0.9f, 1, 1};

    const std::map<std::string, std::vector<std::string>> states{
        {"bmx", {"bmx_rig_ride_pedal", "bmx_rig_ride_zoom", "bmx_rig_run_finish_idle", "grind", "trick"}},
        {"skate", {"ride", "skate_rig_ride_kick", "skate_rig_ride_manual", "skate_rig_grab_indy", "grind"}},
        {"freerun", {"run", "sprint", "jump", "slide", "vault_kong", "wall_run_to_ledge", "frontflip"}}};
    for (const auto& [sport, names] : states) {
        const Ptr<engine::SceneTemplate> rig =
            catalog.Require<engine::SceneTemplate>("RemoteAssets/Rigs/rig_" + sport + ".prefab");
        ASSERT_TRUE(rig) << sport;
        engine::SceneObject& object = engine.Scene().Instantiate(*rig);
        object.SetLocalRotation(engine::EulerDegrees({0, 90, 0}));
        auto* animator = object.GetBehaviour<engine::Animator>();
        ASSERT_TRUE(animator);
        for (const std::string& state : names) {
            ASSERT_TRUE(animator->HasState(state)) << sport << " " << state;
            animator->Play(state);
            engine.Frames(8);
            const engine::Picture picture = engine.Snapshot(fmt::format("rider-{}-{}", sport, state));
            // Whatever the pose, a good part of the rider's box is covered by the rider.
            const engine::int2 low(camera.WorldToScreenPoint({-0.8f, 0, 0}));
            const engine::int2 high(camera.WorldToScreenPoint({0.8f, 1.9f, 0}));
            int covered = 0;
            for (int y = low.y; y < high.y; y += 2) {
                for (int x = low.x; x < high.x; x += 2)
                    covered += !Testing::IsNear(picture.At(x, y), {204, 230, 255}, 8);
            }
            EXPECT_GT(covered, (high.x - low.x) * (high.y - low.y) / 4 / 12) << sport << " " << state;
        }
        // Each body of the sport's ragdolls follows the bone of its name.
        const std::map<std::string, std::vector<std::string>> ragdolls{
            {"bmx", {"ragdoll_character_skate", "ragdoll_BMX_01"}},
            {"skate", {"ragdoll_character_skate", "ragdoll_skate_01"}},
            {"freerun", {"ragdoll_character_skate"}}};
        for (const std::string& ragdoll : ragdolls.at(sport)) {
            const Ptr<engine::SceneTemplate> bodies =
                catalog.Require<engine::SceneTemplate>("RemoteAssets/Ragdolls/" + ragdoll + ".prefab");
            engine::SceneObject& instance = engine.Scene().Instantiate(*bodies);
            for (const Ptr<engine::SceneObject>& body : instance.Children()) {
                if (body->Name().ends_with("_wheel")) continue;
                EXPECT_TRUE(object.FindDescendant(body->Name())) << sport << " lacks the bone " << body->Name();
            }
            instance.Destroy();
        }
        object.Destroy();
        engine.Frames(1);
    }
}

/// The built BMX rider seen from its side, close on the head, with the helmet to look at.
class HelmetView : public testing::Test {
protected:
    HelmetView() {
        for (const char* name : {"BmxRigReferences", "AnimationEventForwarder", "EntityLink"})
            engine.Behaviours().Register<AnyBehaviour>(name);
        catalog =
            std::make_unique<engine::AssetCatalog>(BuiltContent() / "downloads/catalog.pack", engine.Behaviours());
        camera.position = {0, 1.7f, -1.2f};
        camera.clear = engine::CameraClear::SOLID_COLOR;
        camera.backgroundColor = {0.8f, 0.9f, 1, 1};
        engine::SceneObject& rider =
            engine.Scene().Instantiate(*catalog->Require<engine::SceneTemplate>("RemoteAssets/Rigs/rig_bmx.prefab"));
        rider.SetLocalRotation(engine::EulerDegrees({0, 90, 0}));
        // In the ride's pose, where the camera frames the head: at rest he stands lower, a foot down.
        if (auto* animator = rider.GetBehaviour<engine::Animator>()) animator->Play("bmx_rig_ride");
        helmet = rider.FindDescendant("headgear_helmet");
    }

    /// The whole rider that wears the helmet, set in the menus' pose.
    engine::SceneObject& InTheMenusPose() {
        engine::SceneObject* rider = helmet;
        while (rider->Parent()) rider = rider->Parent();
        rider->GetBehaviour<engine::Animator>()->Play("idle_menu");
        return *rider;
    }

    /// The red cap in place of the helmet, or none where the rig has no cap.
    engine::SceneObject* WearRedCap() {
        engine::SceneObject* cap = helmet->Parent()->FindDescendant("headgear_cap");
        auto* renderer = cap ? cap->GetBehaviour<engine::Renderer>() : nullptr;
        if (!renderer) return nullptr;
        const Ptr<engine::Material> material =
            catalog->Require<engine::Material>("RemoteAssets/Models/Characters/textures/headgear_cap_Red.mat");
        std::vector<Ptr<engine::Material>> materials = renderer->Materials();
        for (Ptr<engine::Material>& slot : materials) slot = material->Clone();
        renderer->SetMaterials(std::move(materials));
        helmet->SetActive(false);
        return cap;
    }

    /// The pixels of a picture of the head, between two heights, that `counts` looks at.
    template <class Counts>
    void Look(const std::string& name, float low, float high, Counts counts) {
        engine.Frames(2);
        const engine::Picture picture = engine.Snapshot(name);
        const engine::int2 from(camera.WorldToScreenPoint({-0.3f, low, 0}));
        const engine::int2 to(camera.WorldToScreenPoint({0.3f, high, 0}));
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x) counts(picture.At(x, y));
    }

    Testing::TestEngine engine{{.size = {480, 360}}};
    std::unique_ptr<engine::AssetCatalog> catalog;
    engine::Camera& camera = *engine.Graphics().MainCamera();
    engine::SceneObject* helmet = nullptr;
};

bool Red(const engine::int4& c) {
    return c.r > 90 && c.r > 2 * c.g && c.r > 2 * c.b;
}

TEST_F(HelmetView, TheHelmetShowsItsRedBandUnderAPlainWhiteMaterial) {
    // A cosmetic gives a model one material; the helmet's band keeps its red under it, so that the shell reads as a
    // helmet and not as a block of white hair. Without the helmet nothing on the head is that red.
    ASSERT_TRUE(helmet);
    const auto redOnTheHead = [&](bool worn) {
        helmet->SetActive(worn);
        int red = 0;
        Look(worn ? "helmet-worn" : "helmet-off", 1.5f, 1.95f, [&](const engine::int4& c) { red += Red(c); });
        return red;
    };
    EXPECT_EQ(redOnTheHead(false), 0);
    EXPECT_GT(redOnTheHead(true), 200);
}

TEST_F(HelmetView, EachHelmetWearsItsOwnColoursOnItsBand) {
    // One model serves both helmets; its band takes the second of the dressing cosmetic's colours: red on the white
    // helmet, dark on the gold one, where a red tint under gold read as orange.
    ASSERT_TRUE(helmet);
    helmet->SetActive(true);
    auto* renderer = helmet->GetBehaviour<engine::Renderer>();
    ASSERT_TRUE(renderer);

    struct Count {
        int red = 0, gold = 0, dark = 0;
    };
    const auto wear = [&](const std::string& cosmetic) {
        const Ptr<engine::Material> material =
            catalog->Require<engine::Material>("RemoteAssets/Models/Characters/textures/" + cosmetic + ".mat");
        std::vector<Ptr<engine::Material>> materials = renderer->Materials();
        for (Ptr<engine::Material>& slot : materials) slot = material->Clone();
        renderer->SetMaterials(std::move(materials));
        Count count;
        Look(cosmetic, 1.68f, 1.95f, [&](const engine::int4& c) {
            count.red += Red(c);
            count.gold += c.r > 150 && c.g > c.r / 2 && c.g < c.r && c.b < c.g / 2;
            count.dark += c.r < 70 && c.g < 70 && c.b < 70;
        });
        return count;
    };
    const Count white = wear("headgear_helmet_White");
    EXPECT_GT(white.red, 200);
    EXPECT_EQ(white.gold, 0);
    const Count gold = wear("headgear_helmet_Gold");
    EXPECT_EQ(gold.red, 0) << "the gold helmet's band reads red";
    EXPECT_GT(gold.gold, 1000);
    EXPECT_GT(gold.dark, white.dark + 200) << "the gold helmet's band is dark";
}

TEST_F(HelmetView, TheFaceShowsUnderTheHelmetFromTheSide) {
    // The menus show the rider close from the side. A shell whose sides came down over the temples and the ears to eye
    // height, whose rim stood in front of the forehead over the brows, and a dark strap down the cheek, left a strip of
    // face under it that seemed pushed back. Worn, the helmet keeps most of the face in sight that shows without it,
    // from the brows down and in front of the ears, in the menu's pose and from close by.
    ASSERT_TRUE(helmet);
    engine::SceneObject* rider = &InTheMenusPose();
    // Hair lies flat under headgear, and here would hide the cheeks with the helmet off.
    for (const Ptr<engine::SceneObject>& model : helmet->Parent()->Children())
        if (model->Name().starts_with("hair_")) model->SetActive(false);
    engine.Frames(2);
    // The head's bone sits at the foot of the skull; the brows lie 0.15 above it, where a helmet's rim may come down.
    const float3 bone = rider->FindDescendant("head")->Position();
    const float3 head = bone + float3(0, 0.07f, 0);
    camera.position = head + float3(0, 0, -0.7f);
    camera.LookAt(head);
    const int brows = int(camera.WorldToScreenPoint(bone + float3(0, 0.15f, 0)).y);
    // The face proper: in front of the ears, which stand over the bone (the rider faces +x, to the picture's right).
    const int ears = int(camera.WorldToScreenPoint(bone).x);
    const auto skin = [&](bool worn) {
        helmet->SetActive(worn);
        engine.Frames(2);
        const engine::Picture picture = engine.Snapshot(worn ? "face-under-helmet" : "face-bare");
        int count = 0;
        for (int y = 0; y < brows; ++y)
            for (int x = ears; x < picture.size.x; ++x) {
                const engine::int4 c = picture.At(x, y);
                count += c.r > 150 && c.g > c.b + 20 && c.r > c.g + 20 && c.b > 40;
            }
        return count;
    };
    const int bare = skin(false);
    const int worn = skin(true);
    ASSERT_GT(bare, 2000);
    EXPECT_GT(worn, bare * 8 / 10) << worn << " of " << bare;
}

TEST_F(HelmetView, TheFaceReadsFromTheSideForEveryBodySkinAndHat) {
    // The menus and the lobby see the rider side on, so a face drawn only on the front of the head showed there as a
    // plain block of skin. From the side, in front of the ears, an eye and a brow and a mouth's corner stand out dark
    // against the cheek, for both bodies, every skin, with or without each hat, and with any hair (white here, so
    // that hair is never taken for a feature: hair that came down over the eye would hide it).
    ASSERT_TRUE(helmet);
    engine::SceneObject* rider = &InTheMenusPose();
    engine.Frames(2);
    engine::SceneObject& models = *helmet->Parent();
    const engine::SceneObject& head = *rider->FindDescendant("head");
    const float3 bone = head.Position();
    camera.position = bone + float3(0, 0.07f, -0.7f);
    camera.LookAt(bone + float3(0, 0.07f, 0));
    const auto material = [&](const std::string& name) {
        return catalog->Require<engine::Material>("RemoteAssets/Models/Characters/textures/" + name + ".mat");
    };
    const auto paint = [&](const std::string& model, int slot, const Ptr<engine::Material>& with) {
        auto* renderer = models.FindDescendant(model)->GetBehaviour<engine::Renderer>();
        std::vector<Ptr<engine::Material>> materials = renderer->Materials();
        for (int i = 0; i < int(materials.size()); ++i)
            if (slot < 0 || i == slot) materials[i] = with->Clone();
        renderer->SetMaterials(std::move(materials));
    };
    const std::vector<std::string> hairs{"hair_short", "hair_ponytail", "hair_curly", "hair_mohawk"};
    for (const std::string& hair : hairs) paint(hair, -1, material("hair_color_White"));
    // A point of the head, forward of its bone and up from it, as the head's pose turns it.
    const auto point = [&](float forward, float up) {
        return engine::int2(
            camera.WorldToScreenPoint(engine::TransformPoint(head.LocalToWorldMatrix(), float3(0.1f, up, forward))));
    };
    // Dark pixels between two distances forward of the bone (by default, from the middle of the cheek to the tip of
    // the nose) and two heights above it.
    const auto dark = [&](const engine::Picture& picture, int skin, float low, float high, float back = 0.045f,
                          float ahead = 0.11f) {
        const engine::int2 from = point(back, low), to = point(ahead, high);
        int count = 0;
        for (int y = std::min(from.y, to.y); y < std::max(from.y, to.y); ++y)
            for (int x = from.x; x < to.x; ++x) {
                const engine::int4 c = picture.At(x, y);
                count += (c.r + c.g + c.b) * 10 < skin * 6;
            }
        return count;
    };
    int look = 0;
    for (const char* body : {"male_", "female_"}) {
        for (const char* skin : {"PaleWhite", "Light", "Beige", "LightBrown", "Dark"}) {
            for (const char* hat : {"", "headgear_helmet", "headgear_cap", "headgear_beanie"}) {
                const std::string& hair = hairs[look++ % hairs.size()];
                for (const Ptr<engine::SceneObject>& model : models.Children()) {
                    const std::string& name = model->Name();
                    if (name == "root" || name == "eyes") continue;
                    model->SetActive(name == std::string(body) + "face" || name == hat || name == hair);
                }
                paint(std::string(body) + "face", 0, material(std::string("body_skin_") + skin));
                engine.Frames(2);
                const engine::Picture picture = engine.Snapshot(fmt::format("side-{}{}-{}-{}", body, skin, hat, hair));
                const engine::int4 cheek = picture.At(point(0.06f, 0.055f).x, point(0.06f, 0.055f).y);
                const int tone = cheek.r + cheek.g + cheek.b;
                const std::string what = fmt::format("{}face, {} skin, {} {}", body, skin, hat, hair);
                // An eye of about 0.03 a side and a brow over it; a mouth's corner under the nose.
                EXPECT_GT(dark(picture, tone, 0.07f, 0.128f), 200) << what;
                EXPECT_GT(dark(picture, tone, 0.015f, 0.045f), 50) << what;
            }
        }
    }
    // Under the helmet, nothing dark stands on the cheek between the ear and the mouth: a strap down it read as a
    // mouth on end.
    for (const char* body : {"male_", "female_"}) {
        for (const Ptr<engine::SceneObject>& model : models.Children()) {
            const std::string& name = model->Name();
            if (name != "root" && name != "eyes")
                model->SetActive(name == std::string(body) + "face" || name == "headgear_helmet");
        }
        paint(std::string(body) + "face", 0, material("body_skin_Light"));
        engine.Frames(2);
        const engine::Picture picture = engine.Snapshot(fmt::format("cheek-{}helmet", body));
        const engine::int4 cheek = picture.At(point(0.06f, 0.055f).x, point(0.06f, 0.055f).y);
        EXPECT_EQ(dark(picture, cheek.r + cheek.g + cheek.b, 0.0f, 0.06f, 0.015f, 0.04f), 0) << body << "face";
    }
}

TEST_F(HelmetView, EachHoodieShowsItsDrawstringsInItsSecondColour) {
    // A hoodie's icon draws its drawstrings in the second of its colours; worn, the black and gold hoodie was plain
    // black. Seen from the front, each hoodie on each body shows that colour on its chest, and nothing else does.
    ASSERT_TRUE(helmet);
    engine::SceneObject* rider = &InTheMenusPose();
    engine.Frames(2);
    engine::SceneObject& models = *helmet->Parent();
    const float3 chest = rider->FindDescendant("chest")->Position();
    camera.position = chest + float3(0.9f, 0.15f, 0);
    camera.LookAt(chest);
    // The gold of the black hoodie and the white of the purple one, as the light shades them; the sky behind is
    // bluer than either.
    const auto gold = [](const engine::int4& c) { return c.r > 100 && c.g > c.r / 2 && c.g < c.r && c.b < c.g / 2; };
    const auto white = [](const engine::int4& c) {
        return std::min({c.r, c.g, c.b}) > 100 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30;
    };
    struct Hoodie {
        const char* cosmetic;
        std::function<bool(const engine::int4&)> strings;
    };
    for (const char* body : {"male_", "female_"}) {
        const std::string model = std::string(body) + "shirt_hoodie";
        for (const Ptr<engine::SceneObject>& part : models.Children()) {
            const std::string& name = part->Name();
            if (name != "root" && name != "eyes") part->SetActive(name == model);
        }
        auto* renderer = models.FindDescendant(model)->GetBehaviour<engine::Renderer>();
        ASSERT_TRUE(renderer) << model;
        for (const Hoodie& hoodie : {Hoodie{"shirt_hoodie_Gold", gold}, Hoodie{"shirt_hoodie_Purple", white}}) {
            const Ptr<engine::Material> material = catalog->Require<engine::Material>(
                std::string("RemoteAssets/Models/Characters/textures/") + hoodie.cosmetic + ".mat");
            std::vector<Ptr<engine::Material>> materials = renderer->Materials();
            materials.at(0) = material->Clone();
            renderer->SetMaterials(std::move(materials));
            engine.Frames(2);
            const engine::Picture picture = engine.Snapshot(fmt::format("{}{}", body, hoodie.cosmetic));
            int strings = 0;
            for (int y = 0; y < picture.size.y; ++y)
                for (int x = 0; x < picture.size.x; ++x) strings += hoodie.strings(picture.At(x, y));
            EXPECT_GT(strings, 300) << body << hoodie.cosmetic;
        }
    }
}

TEST_F(HelmetView, TheCapShowsItsWhiteBrimAndButtonFromTheFront) {
    // The red cap's icon has a white brim and a white button on its crown. Worn, the customisation screen sees it
    // from the front, where an all-red cap read as a flat red block on the head: there it shows that white.
    ASSERT_TRUE(helmet);
    engine::SceneObject* rider = &InTheMenusPose();
    engine.Frames(2);
    engine::SceneObject* cap = WearRedCap();
    ASSERT_TRUE(cap);
    const float3 head = rider->FindDescendant("head")->Position();
    camera.position = head + float3(0.8f, 0.1f, 0);
    camera.LookAt(head);
    // The sky behind is bluer than this white, and the eyes' whites show with or without the cap.
    const auto whiteOnTheHead = [&](bool worn) {
        cap->SetActive(worn);
        engine.Frames(2);
        const engine::Picture picture = engine.Snapshot(worn ? "cap-front" : "cap-off-front");
        int white = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                const engine::int4 c = picture.At(x, y);
                white += std::min({c.r, c.g, c.b}) > 100 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30;
            }
        }
        return white;
    };
    EXPECT_GT(whiteOnTheHead(true), whiteOnTheHead(false) + 300);
}

TEST(RidersTest, TheBoardShowsItsDarkGripOnTopAndItsPaintUnderneath) {
    // A board of one colour all round looks the same upside down: from the run's camera a kickflip's turn read as a
    // wobble. Its grip is dark over any paint, and the paint shows underneath.
    Testing::TestEngine engine({.size = {320, 240}});
    for (const char* name : {"SkateRigReferences", "AnimationEventForwarder", "EntityLink"})
        engine.Behaviours().Register<AnyBehaviour>(name);
    engine::AssetCatalog catalog(BuiltContent() / "downloads/catalog.pack", engine.Behaviours());
    engine::Camera& camera = *engine.Graphics().MainCamera();
    camera.clear = engine::CameraClear::SOLID_COLOR;
    camera.backgroundColor = {1, 1, 1, 1};
    engine::SceneObject& rig =
        engine.Scene().Instantiate(*catalog.Require<engine::SceneTemplate>("RemoteAssets/Rigs/rig_skate.prefab"));
    engine.Frames(1);
    rig.FindDescendant("ZV_characters")->SetActive(false);
    const Ptr<engine::Material> paint =
        catalog.Require<engine::Material>("RemoteAssets/Models/Skateboads/skateboard_default.mat");
    for (const char* part : {"board", "wheels_back", "wheels_front"}) {
        auto* renderer = rig.FindDescendant(part)->GetBehaviour<engine::Renderer>();
        ASSERT_TRUE(renderer) << part;
        std::vector<Ptr<engine::Material>> materials = renderer->Materials();
        for (Ptr<engine::Material>& slot : materials) slot = paint->Clone();
        renderer->SetMaterials(std::move(materials));
    }
    const float3 board = rig.FindDescendant("board_bone")->Position();
    struct Seen {
        int dark = 0, painted = 0;
    };
    const auto look = [&](const std::string& name, float3 from) {
        camera.position = board + from;
        camera.LookAt(board);
        engine.Frames(2);
        const engine::Picture picture = engine.Snapshot(name);
        Seen seen;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                const engine::int4 c = picture.At(x, y);
                seen.dark += std::max({c.r, c.g, c.b}) < 60;
                seen.painted += c.b > c.r + 50 && c.b > 90;
            }
        }
        return seen;
    };
    const Seen top = look("board-top", {0.02f, 1.2f, 0.01f});
    const Seen under = look("board-under", {0.02f, -1.2f, 0.01f});
    EXPECT_GT(top.dark, 4 * top.painted) << top.dark << " dark, " << top.painted << " painted from above";
    EXPECT_GT(under.painted, 4 * under.dark) << under.dark << " dark, " << under.painted << " painted from below";
}

TEST(RidersTest, TrickClipsComeFromTheResourcesAndPlayInTheTrickSlot) {
    Testing::TestEngine engine({.size = {480, 360}});
    for (const char* name :
         {"BmxRigReferences", "SkateRigReferences", "FreerunRigReferences", "AnimationEventForwarder", "EntityLink"}) {
        engine.Behaviours().Register<AnyBehaviour>(name);
    }
    engine::AssetCatalog catalog(BuiltContent() / "downloads/catalog.pack", engine.Behaviours());
    engine::Camera& camera = *engine.Graphics().MainCamera();
    camera.position = {0, 1.1f, -3.4f};
    camera.clear = engine::CameraClear::SOLID_COLOR;
    camera.backgroundColor = {0.8f, 0.9f, 1, 1};
    const Json tricks = Source("clips/tricks.json");
    const std::vector<std::string> shown{
        "tricks/bmx/tailwhip",    "tricks/bmx/barspin",        "tricks/bmx/superman",     "tricks/bmx/tabletop",
        "tricks/bmx/x_up",        "tricks/bmx/tuck_no_hander", "tricks/bmx/one_footer",   "tricks/skate/kickflip",
        "tricks/skate/indy_grab", "tricks/freerun/side_flip",  "tricks/freerun/star_jump"};
    for (const auto& [path, clip] : tricks.AsObject()) {
        const Ptr<engine::AnimationClip> loaded = engine.Assets().Load<engine::AnimationClip>(path);
        ASSERT_TRUE(loaded) << path;
        EXPECT_NEAR(loaded->Length(), clip["length"].AsNumber(), 1e-4) << path;
        if (std::ranges::find(shown, path) == shown.end()) continue;
        const std::string sport = clip["sport"].AsString();
        engine::SceneObject& rig = engine.Scene().Instantiate(
            *catalog.Require<engine::SceneTemplate>("RemoteAssets/Rigs/rig_" + sport + ".prefab"));
        rig.SetLocalRotation(engine::EulerDegrees({0, 90, 0}));
        engine.Frames(1);
        auto& animator = *rig.GetBehaviour<engine::Animator>();
        animator.SetOverride("trick", loaded);
        animator.Play("trick");
        for (int frame = 1; frame <= 3; ++frame) {
            engine.Frames(int(loaded->Length() * 60 / 4));
            std::string name = path.substr(path.rfind('/') + 1);
            engine.Snapshot(fmt::format("trick-{}-{}-{}", sport, name, frame));
        }
        rig.Destroy();
        engine.Frames(1);
    }
}

TEST_F(HelmetView, TheCapsBrimReadsAsPartOfTheCapFromTheSide) {
    // The menus see the rider side on, where a brim all in the light second colour showed as a grey plank stuck on the
    // head beside the red crown. The brim's top and edge are the crown's red; its underside keeps the light colour.
    ASSERT_TRUE(helmet);
    engine::SceneObject* rider = &InTheMenusPose();
    engine.Frames(2);
    engine::SceneObject* cap = WearRedCap();
    ASSERT_TRUE(cap);
    cap->SetActive(true);
    const engine::SceneObject& head = *rider->FindDescendant("head");
    // A point of the rig's space (the head's bone at rest at 1.57) where the posed head carries it.
    const auto onTheHead = [&](float3 at) {
        return float3(head.LocalToWorldMatrix() * engine::float4(at - float3(0, 1.57f, 0), 1));
    };
    const float3 middle = onTheHead({0, 1.72f, 0.1f});
    camera.position = middle + float3(0, 0.05f, -0.8f);
    camera.LookAt(middle);
    engine.Frames(2);
    const engine::Picture picture = engine.Snapshot("cap-side");
    // In front of the face, between the heights of the brim's underside and of its top.
    engine::float2 low(1e9f), high(-1e9f);
    for (const float3& corner :
         {float3(0, 1.712f, 0.13f), float3(0, 1.734f, 0.13f), float3(0, 1.712f, 0.21f), float3(0, 1.734f, 0.21f)}) {
        const engine::float2 seen = camera.WorldToScreenPoint(onTheHead(corner));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    int red = 0, light = 0;
    for (int y = int(low.y); y <= int(high.y); ++y) {
        for (int x = int(low.x); x <= int(high.x); ++x) {
            const engine::int4 c = picture.At(x, y);
            red += Red(c);
            light += std::min({c.r, c.g, c.b}) > 100 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 30;
        }
    }
    EXPECT_GT(red, 40) << light << " light";
    EXPECT_GT(red, 2 * light);
}

TEST(RidersTest, TheTwoBodiesReadAsDifferentRidersFromTheSide) {
    // The customisation screen swaps the body's models when the player taps the body type. Two bodies a centimetre or
    // two apart changed only a pixel along the rider's edge, and read as the same rider. As far and as narrow as the
    // menus' camera, in each menu pose and with every pair of shirt and trousers, a clear share of the rider's outline
    // belongs to one body alone, in bands at least three pixels thick (about 1.5 cm at the rider's size on a 720-line
    // screen): a thinner band is an edge that the eye does not follow. The old bodies differed so in at most 1.3 % of
    // the outline, all of it the shoulders' width; a bust, a waist and hips that read at a glance make 3 to 5 %.
    constexpr int WIDTH = 640, HEIGHT = 480, PER_MILLE = 25;
    Testing::TestEngine engine({.size = {WIDTH, HEIGHT}});
    for (const char* name :
         {"BmxRigReferences", "SkateRigReferences", "FreerunRigReferences", "AnimationEventForwarder", "EntityLink"}) {
        engine.Behaviours().Register<AnyBehaviour>(name);
    }
    engine::AssetCatalog catalog(BuiltContent() / "downloads/catalog.pack", engine.Behaviours());
    engine::Camera& camera = *engine.Graphics().MainCamera();
    camera.fieldOfView = 25;
    camera.position = {0, 0.95f, -5.0f};
    camera.clear = engine::CameraClear::SOLID_COLOR;
    camera.backgroundColor = {0.8f, 0.9f, 1, 1};
    // Each sport's menu pose and its gear, which is the same under either body.
    const std::map<std::string, std::pair<std::string, std::string>> menus{
        {"bmx", {"idle_menu", "prefab_BMX_01"}},
        {"skate", {"idle_menu", "prefab_skateboard_01"}},
        {"freerun", {"default_pose", ""}}};
    for (const auto& [sport, menu] : menus) {
        engine::SceneObject& rig = engine.Scene().Instantiate(
            *catalog.Require<engine::SceneTemplate>("RemoteAssets/Rigs/rig_" + sport + ".prefab"));
        rig.SetLocalRotation(engine::EulerDegrees({0, 90, 0}));
        rig.GetBehaviour<engine::Animator>()->Play(menu.first);
        if (!menu.second.empty()) rig.FindDescendant(menu.second)->SetActive(false);
        engine::SceneObject& models = *rig.FindDescendant("ZV_characters");
        // The pixels that the rider covers, dressed in the body's own face, hands, shirt, trousers and shoes.
        const auto covered = [&](const std::string& body, const std::string& shirt, const std::string& pants) {
            const std::set<std::string> worn{body + "face",           body + "hands_01",       body + "shirt_" + shirt,
                                             body + "pants_" + pants, body + "shoes_sneakers", "hair_short"};
            for (const Ptr<engine::SceneObject>& model : models.Children()) {
                const std::string& name = model->Name();
                if (name != "root" && name != "eyes") model->SetActive(worn.contains(name));
            }
            engine.Frames(2);
            const engine::Picture picture = engine.Snapshot(fmt::format("{}-{}{}-{}", sport, body, shirt, pants));
            std::vector<bool> on(size_t(WIDTH * HEIGHT));
            for (int y = 0; y < HEIGHT; ++y)
                for (int x = 0; x < WIDTH; ++x)
                    on[size_t(y * WIDTH + x)] = !Testing::IsNear(picture.At(x, y), {204, 230, 255}, 8);
            return on;
        };
        for (const char* shirt : {"t", "hoodie"}) {
            for (const char* pants : {"short", "long"}) {
                const std::vector<bool> male = covered("male_", shirt, pants),
                                        female = covered("female_", shirt, pants);
                const auto apart = [&](int x, int y) {
                    return male[size_t(y * WIDTH + x)] != female[size_t(y * WIDTH + x)];
                };
                int either = 0, alone = 0;
                for (int y = 1; y + 1 < HEIGHT; ++y)
                    for (int x = 1; x + 1 < WIDTH; ++x) {
                        either += male[size_t(y * WIDTH + x)] || female[size_t(y * WIDTH + x)];
                        bool band = true;
                        for (int dy = -1; dy <= 1 && band; ++dy)
                            for (int dx = -1; dx <= 1 && band; ++dx) band = apart(x + dx, y + dy);
                        alone += band;
                    }
                ASSERT_GT(either, 10000) << sport << ": the rider is out of the picture";
                EXPECT_GT(alone * 1000, either * PER_MILLE)
                    << sport << " " << shirt << " " << pants << ": " << alone << " of " << either << " pixels";
            }
        }
        rig.Destroy();
        engine.Frames(1);
    }
}

}  // namespace
}  // namespace Content
