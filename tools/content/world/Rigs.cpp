#include "content/world/Rigs.h"

#include <algorithm>
#include <array>

#include "content/world/Clips.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SoftBone.h"
#include "engine/physics/authoring/PhysicsDescriptions.h"
#include "engine/scene/MergedRenderers.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/TemplateDescription.h"
#include "engine/serialization/Archive.h"
#include "foundation/image/PngEncoder.h"
#include "foundation/text/Strings.h"
#include "game/riders/RiderDescriptions.h"

namespace Content {
namespace {

using engine::Json;
using engine::ObjectDescription;

constexpr std::string_view RIGS = "RemoteAssets/Rigs/";
constexpr std::string_view CHARACTERS = "RemoteAssets/Models/Characters/";
constexpr std::string_view CHARACTER_MATERIALS = "RemoteAssets/Models/Characters/textures/";
constexpr std::string_view BIKES = "RemoteAssets/Models/Bikes/";
constexpr std::string_view BOARDS = "RemoteAssets/Models/Skateboads/";
constexpr std::string_view RAGDOLLS = "RemoteAssets/Ragdolls/";
constexpr std::string_view FALLBACKS = "RemoteAssets/Fallbacks/";
/// The skin that a model wears until the rider is dressed.
constexpr std::string_view DEFAULT_SKIN = "body_skin_Light";

/// The models that a rig shows before it is dressed, and that a ghost keeps when it is not.
const std::set<std::string, std::less<>> DEFAULT_LOOK{
    "eyes",           "female_face",       "female_hands_01",      "hair_ponytail",
    "female_shirt_t", "female_pants_long", "female_shoes_sneakers"};
/// Bones that the rider systems pose and that no clip may key, and objects that are no bones at all.
const std::set<std::string, std::less<>> CODE_BONES{"pelvis_offset", "bmx_wheel_back", "bmx_wheel_front",     "hands",
                                                    "feet",          "prefab_BMX_01",  "prefab_skateboard_01"};

struct Sport {
    std::string name;
    /// "bike", "board" or empty.
    std::string gear;
    /// The state in which a trick's clip ends and a grind is left.
    std::string airState;
};

const std::vector<Sport> SPORTS{{"bmx", "bike", "bmx_rig_ride"}, {"skate", "board", "ride"}, {"freerun", "", "fall"}};

std::string ClipAddress(std::string_view sport, std::string_view state) {
    return fmt::format("{}Clips/{}/{}.anim", RIGS, sport, state);
}

float3 ToFloat3(const Json& json) {
    const auto& array = json.AsArray();
    if (array.size() != 3) throw FormatError("a point has three numbers");
    return {float(array[0].AsNumber()), float(array[1].AsNumber()), float(array[2].AsNumber())};
}

std::string Mirrored(std::string name) {
    if (name.ends_with("_l"))
        name.back() = 'r';
    else if (name.ends_with("_r"))
        name.back() = 'l';
    return name;
}

/// The whole tree that clips move: the rig's character with the sport's gear.
RigFrame MakeRigFrame(const Json& character, const Json& gear, const Sport& sport) {
    RigFrame rig{.skeleton = Skeleton::FromJson(
                     Json::Array{Json::Members{{"name", "rig_character"}, {"at", Json::Array{0, 0, 0}}}}),
                 .codeBones = CODE_BONES};
    rig.skeleton.Append(Skeleton::FromJson(character["bones"]), "rig_character");
    if (!sport.gear.empty()) {
        const Json& kit = gear[sport.gear];
        rig.skeleton.Append(Skeleton::FromJson(Json::Array{
                                Json::Members{{"name", kit["root"].AsString()}, {"at", Json::Array{0, 0, 0}}}}),
                            "rig_character");
        rig.skeleton.Append(Skeleton::FromJson(kit["bones"]), kit["root"].AsString());
        for (const auto& [name, anchor] : kit["anchors"].AsObject()) {
            rig.anchors[name] = {rig.skeleton.Require(anchor.AsArray().at(0).AsString()),
                                 ToFloat3(anchor.AsArray().at(1))};
        }
    }
    return rig;
}

// Models.

/// A material of several colours holds them in a row of this many texels, the last repeated; a part's texture
/// coordinate picks one.
constexpr int PALETTE_SIZE = 4;

float2 PaletteUV(int paint) {
    return {(float(std::clamp(paint, 0, PALETTE_SIZE - 1)) + 0.5f) / PALETTE_SIZE, 0.5f};
}

struct Model {
    engine::MeshDescription mesh;
    /// One for each sub-mesh, by name.
    std::vector<std::string> materials;
};

Model MakeCharacterModel(const Skeleton& bones, const Json& model) {
    MeshBuilder builder;
    for (const Json& part : model["parts"].AsArray()) {
        const auto& box = part["box"].AsArray();
        const float3 min = ToFloat3(box.at(0)), max = ToFloat3(box.at(1));
        const int slot = part["slot"].IsInteger() ? int(part["slot"].AsInteger()) : 0;
        builder.SetSubMesh(slot);
        builder.SetBone(bones.Require(part["bone"].AsString()));
        // A cosmetic paints the whole model in its one material; a part's own colour tints it under that, for a
        // stripe or a strap that keeps its colour whatever the cosmetic's. A part's paint picks one of the cosmetic's
        // own colours instead, for a band that is red on one helmet and dark on another.
        builder.SetColor(part["color"].IsString() ? ParseColor(part["color"].AsString()) : float4(1));
        builder.SetUV(PaletteUV(part["paint"].IsInteger() ? int(part["paint"].AsInteger()) : 0));
        builder.Box(min, max);
        if (part["mirror"].IsBool() && part["mirror"].AsBool()) {
            builder.SetBone(bones.Require(Mirrored(part["bone"].AsString())));
            builder.Box({-max.x, min.y, min.z}, {-min.x, max.y, max.z});
        }
    }
    if (const Json* flatten = model.Find("flatten")) {
        // Under headgear the hair is pressed down and in, so that it stays inside the hat.
        const float top = float(flatten->AsNumber());
        builder.AddBlendShape("under_headgear", [top](float3 p) {
            const float y = p.y > top ? top + (p.y - top) * 0.15f : p.y;
            return float3{-p.x * 0.04f, y - p.y, -p.z * 0.04f};
        });
    }
    Model result{builder.Build(bones.BindPoses()), {}};
    for (const Json& material : model["materials"].AsArray()) result.materials.push_back(material.AsString());
    return result;
}

}  // namespace

void WheelBars(float3 center, float radius, const std::function<void(float3, float3, float2)>& bar) {
    // A tyre of short bars around the hub, with four spokes.
    constexpr int SEGMENTS = 14;
    for (int i = 0; i < SEGMENTS; ++i) {
        const float a = 2 * glm::pi<float>() * float(i) / SEGMENTS;
        const float b = 2 * glm::pi<float>() * float(i + 1) / SEGMENTS;
        const float r = radius - 0.025f;
        bar(center + float3{0, r * std::cos(a), r * std::sin(a)}, center + float3{0, r * std::cos(b), r * std::sin(b)},
            {0.05f, 0.05f});
    }
    for (int i = 0; i < 2; ++i) {
        const float a = glm::pi<float>() * float(i) / 2;
        const float3 spoke{0, (radius - 0.03f) * std::cos(a), (radius - 0.03f) * std::sin(a)};
        bar(center - spoke, center + spoke, {0.012f, 0.012f});
    }
}

namespace {

void AddPieces(MeshBuilder& builder, const Json& pieces, float3 origin) {
    for (const Json& piece : pieces.AsArray()) {
        // A piece's colour tints it under the part's material.
        builder.SetColor(piece["color"].IsString() ? ParseColor(piece["color"].AsString()) : float4(1));
        if (const Json* tube = piece.Find("tube")) {
            const auto& size = tube->AsArray().at(2).AsArray();
            builder.Tube(ToFloat3(tube->AsArray().at(0)) - origin, ToFloat3(tube->AsArray().at(1)) - origin,
                         {float(size.at(0).AsNumber()), float(size.at(1).AsNumber())});
        } else if (const Json* box = piece.Find("box")) {
            builder.Box(ToFloat3(box->AsArray().at(0)) - origin, ToFloat3(box->AsArray().at(1)) - origin);
        } else if (const Json* cylinder = piece.Find("cylinder")) {
            const auto& values = cylinder->AsArray();
            builder.Cylinder(engine::TRS(ToFloat3(values.at(0)) - origin, {}), float(values.at(1).AsNumber()),
                             float(values.at(2).AsNumber()), int(values.at(3).AsInteger()));
        } else if (const Json* wheel = piece.Find("wheel")) {
            const float3 center = ToFloat3(wheel->AsArray().at(0)) - origin;
            WheelBars(center, float(wheel->AsArray().at(1).AsNumber()),
                      [&](float3 from, float3 to, float2 size) { builder.Tube(from, to, size); });
            builder.Cylinder(engine::TRS(center, {}), 0.04f, 0.09f, 8);
        } else {
            throw FormatError("a piece is a tube, a box, a cylinder or a wheel");
        }
    }
}

Bytes MaterialBytes(float4 color, const std::string& texture = {}) {
    engine::MaterialDescription material;
    material.vectors[std::string(engine::BASE_COLOR)] = color;
    if (!texture.empty()) material.textures[std::string(engine::MAIN_TEXTURE)] = texture;
    return ToBytes(engine::Write(material).ToString());
}

// Cosmetic materials, named as the catalogue names them: each takes the first of its colours, and a character's
// material of more colours holds them all in its palette.

struct Paint {
    std::string address;
    std::vector<float4> colors;

    bool HasPalette() const { return colors.size() > 1; }
    std::string PaletteAddress() const { return address.substr(0, address.rfind('.')) + "_palette.png"; }
    Bytes MaterialBytes() const {
        return HasPalette() ? Content::MaterialBytes(float4(1), PaletteAddress()) : Content::MaterialBytes(colors[0]);
    }
    Bytes PaletteBytes() const {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < PALETTE_SIZE; ++i) {
            const float4 color = colors[std::min(size_t(i), colors.size() - 1)];
            for (int c = 0; c < 4; ++c) pixels.push_back(uint8_t(std::lround(std::clamp(color[c], 0.0f, 1.0f) * 255)));
        }
        return EncodePng(ByteSpan(pixels), PALETTE_SIZE, 1, 4, RowOrder::TopFirst);
    }
};

std::vector<float4> ParseColors(const Json& colors) {
    std::vector<float4> parsed;
    if (colors.IsString()) return {ParseColor(colors.AsString())};
    for (const Json& color : colors.AsArray()) parsed.push_back(ParseColor(color.AsString()));
    return parsed;
}

/// The character's models that have a part painted in a colour other than the first, and the materials they wear
/// until dressed. Only their materials keep a palette: a textured part is drawn on its own, not merged with the rest.
std::set<std::string> PaintedModels(const Json& models) {
    std::set<std::string> painted;
    for (const auto& [name, model] : models.AsObject()) {
        for (const Json& part : model["parts"].AsArray()) {
            if (part["paint"].IsInteger() && part["paint"].AsInteger() > 0) {
                painted.insert(name);
                for (const Json& material : model["materials"].AsArray()) painted.insert(material.AsString());
            }
        }
    }
    return painted;
}

std::vector<Paint> CollectPaints(const Json& cosmetics, const Json& extra, const Json& models) {
    const std::set<std::string> painted = PaintedModels(models);
    // A cosmetic names its model once for both bodies, "<GENDER>" standing for "male_" or "female_".
    const auto isPainted = [&](const std::string& objectName) {
        constexpr std::string_view GENDER = "<GENDER>";
        const size_t at = objectName.find(GENDER);
        if (at == std::string::npos) return painted.contains(objectName);
        return std::ranges::any_of(std::array{"male_", "female_"}, [&](const char* body) {
            return painted.contains(std::string(objectName).replace(at, GENDER.size(), body));
        });
    };
    const auto colorsOf = [&](const std::string& name, const Json& colors) {
        return isPainted(name) ? ParseColors(colors) : std::vector<float4>{ParseColors(colors).front()};
    };
    std::vector<Paint> paints;
    std::set<std::string> seen;
    const auto add = [&](std::string address, std::vector<float4> colors) {
        if (seen.insert(address).second) paints.push_back({std::move(address), std::move(colors)});
    };
    for (const auto& [slot, entries] : cosmetics.AsObject()) {
        if (!entries.IsArray()) continue;
        for (const Json& entry : entries.AsArray()) {
            const Json* path = entry.Find("materialPath");
            const Json* colors = entry.Find("colors");
            if (!path || !colors || path->AsString().empty()) continue;
            const std::string asset = entry["asset"].IsString() ? entry["asset"].AsString() : entry["id"].AsString();
            const auto names = Split(path->AsString(), '|');
            for (size_t i = 0; i < names.size(); ++i) {
                const float4 color =
                    ParseColor(colors->AsArray().at(std::min(i, colors->AsArray().size() - 1)).AsString());
                if (asset.find("bike") != std::string::npos)
                    add(std::string(BIKES) + names[i], {color});
                else if (asset.find("skateboard") != std::string::npos)
                    add(std::string(BOARDS) + names[i], {color});
                else if (names.size() == 1 && entry["objectName"].IsString())
                    add(std::string(CHARACTER_MATERIALS) + names[i], colorsOf(entry["objectName"].AsString(), *colors));
                else
                    add(std::string(CHARACTER_MATERIALS) + names[i], {color});
            }
        }
    }
    for (const auto& [name, color] : extra.AsObject()) {
        add(std::string(CHARACTER_MATERIALS) + name + ".mat", colorsOf(name, color));
    }
    return paints;
}

// The rig's template.

struct RigPlan {
    const Sport* sport;
    RigFrame frame;
    const Json* character;
    const Json* gear;
};

/// A character bone's path from the rig's root.
std::string PathOf(const Skeleton& character, int bone) {
    std::vector<std::string> names;
    for (int b = bone; b >= 0; b = character.Bones()[b].parent) names.push_back(character.Bones()[b].name);
    std::ranges::reverse(names);
    return "rig_character/ZV_characters/" + Join(names, "/");
}

/// Adds the objects of the bones below `parent` of the skeleton to `object`.
void AddBones(ObjectDescription& object, const Skeleton& skeleton, int parent,
              const std::function<void(ObjectDescription&, int)>& decorate) {
    for (size_t i = 0; i < skeleton.Bones().size(); ++i) {
        const Bone& bone = skeleton.Bones()[i];
        if (bone.parent != parent) continue;
        ObjectDescription& child = object.AddChild(bone.name, bone.head - skeleton.Bones()[parent].head);
        decorate(child, int(i));
        AddBones(child, skeleton, int(i), decorate);
    }
}

ObjectDescription MakeRigTemplate(const RigPlan& plan) {
    const Sport& sport = *plan.sport;
    const Skeleton& skeleton = plan.frame.skeleton;
    ObjectDescription rig{.name = "rig_" + sport.name};
    rig.Add(engine::AnimatorDescription{fmt::format("{}rig_{}.controller", RIGS, sport.name)});
    if (sport.name == "bmx") {
        rig.Add(Scrimlands::BmxRigDescription{.animator = "",
                                              .head = "head",
                                              .skeleton = "root",
                                              .pelvis_offset = "pelvis_offset",
                                              .wheel_back = "bmx_wheel_back",
                                              .wheel_front = "bmx_wheel_front",
                                              .follow_target = "follow_target",
                                              .follow_transform = "follow_transform"});
    } else if (sport.name == "skate") {
        rig.Add(Scrimlands::SkateRigDescription{.character = "rig_character",
                                                .animator = "",
                                                .head = "head",
                                                .pelvis_offset = "pelvis_offset",
                                                .hands_level_control = "hands",
                                                .follow_target = "follow_target",
                                                .follow_transform = "follow_transform",
                                                .bend_head = "head",
                                                .bend_neck = "neck",
                                                .bend_shoulders = "shoulders",
                                                .bend_chest = "chest",
                                                .bend_back = "back",
                                                .bend_hips = "hips",
                                                .bend_waist = "waist"});
    } else {
        rig.Add(Scrimlands::FreerunRigDescription{.animator = "",
                                                  .head = "head",
                                                  .neck = "neck",
                                                  .shoulders = "shoulders",
                                                  .chest = "chest",
                                                  .back = "back",
                                                  .hips = "hips",
                                                  .waist = "waist",
                                                  .hands = "hands",
                                                  .feet = "feet",
                                                  .root = "root"});
    }
    rig.Add(Scrimlands::AnimationEventForwarderDescription{});
    // The character's models and the gear's parts are drawn as one mesh.
    rig.Add(std::string(engine::MergedRenderers::TYPE));
    rig.AddChild("follow_target").AddChild("follow_transform");

    ObjectDescription& character = rig.AddChild("rig_character");
    ObjectDescription& models = character.AddChild("ZV_characters");
    const int root = skeleton.Require("root");
    ObjectDescription& rootObject = models.AddChild("root");
    AddBones(rootObject, skeleton, root, [&](ObjectDescription& object, int) {
        if (object.name == "head" && sport.name == "bmx") {
            object.Add(engine::SoftBoneForce{.strength = -0.5f, .turbulence = float3(1), .timeCycle = 2});
        }
    });

    const Skeleton characterBones = Skeleton::FromJson((*plan.character)["bones"]);
    std::vector<std::string> bonePaths;
    for (size_t i = 0; i < characterBones.Bones().size(); ++i) bonePaths.push_back(PathOf(characterBones, int(i)));
    for (const auto& [name, model] : (*plan.character)["models"].AsObject()) {
        ObjectDescription& object = models.AddChild(name);
        object.active = DEFAULT_LOOK.contains(name);
        std::vector<std::string> materials;
        for (const Json& material : model["materials"].AsArray()) {
            const std::string& slot = material.AsString();
            const std::string file = slot.find("_skin_") != std::string::npos ? std::string(DEFAULT_SKIN) : slot;
            materials.push_back(fmt::format("{}{}.mat", CHARACTER_MATERIALS, file));
        }
        object.Add(engine::SkinnedMeshRendererDescription{
            .renderer = {.mesh = fmt::format("{}{}.mesh", CHARACTERS, name), .materials = materials},
            .bones = bonePaths});
    }

    if (!sport.gear.empty()) {
        const Json& kit = (*plan.gear)[sport.gear];
        const bool bike = sport.gear == "bike";
        const std::string folder(bike ? BIKES : BOARDS);
        const std::string frameMaterial = folder + (bike ? "bike_default_frame.mat" : "skateboard_default.mat");
        const std::string wheelMaterial = folder + (bike ? "bike_default_wheels.mat" : "skateboard_default.mat");
        const int gearRoot = skeleton.Require(kit["root"].AsString());
        ObjectDescription& gearObject = character.AddChild(kit["root"].AsString());
        const auto addParts = [&](ObjectDescription& object, int bone) {
            for (const auto& [part, description] : kit["parts"].AsObject()) {
                if (description["bone"].AsString() != skeleton.Bones()[bone].name) continue;
                const bool isWheel = part.find("wheel") != std::string::npos;
                // A wheel is its own bone: the code spins it.
                ObjectDescription& holder = part == skeleton.Bones()[bone].name ? object : object.AddChild(part);
                holder.Add(engine::MeshRendererDescription{.mesh = fmt::format("{}{}.mesh", folder, part),
                                                           .materials = {isWheel ? wheelMaterial : frameMaterial}});
            }
        };
        AddBones(gearObject, skeleton, gearRoot, addParts);
    }
    return rig;
}

// The controllers.

engine::ControllerDescription MakeController(const Sport& sport, const Json& clips) {
    engine::ControllerDescription controller;
    for (const auto& [state, clip] : clips.AsObject()) {
        engine::AnimatorState entry{.name = state, .clip = ClipAddress(sport.name, state)};
        if (const Json* speed = clip.Find("speedParameter")) entry.speedParameter = speed->AsString();
        if (state == "trick" || state == "grind") entry.slot = state;
        if (state == "trick") entry.transitions.push_back({.to = sport.airState, .duration = 0.2f, .exitTime = 1.0f});
        if (state == "grind")
            entry.transitions.push_back({.to = sport.airState, .duration = 0.15f, .trigger = "grind_out"});
        if (const Json* next = clip.Find("then")) {
            entry.transitions.push_back({.to = next->AsString(), .duration = 0.15f, .exitTime = 1.0f});
        }
        controller.states.push_back(std::move(entry));
    }
    // A trick comes in over a tenth of a second from the pose before it. The clips of the skate flips and the shove-it
    // hold their board part-way round for that long, so that the fade turns it at the trick's own pace from the first
    // frame on: another fade here draws those tricks unevenly.
    controller.anyStateTransitions = {{.to = "trick", .duration = 0.1f, .trigger = "trick"},
                                      {.to = "grind", .duration = 0.1f, .trigger = "grind_in"}};
    controller.floats = {{"run_speed", 1.0f}, {"vault_speed", 1.0f}, {"trick_speed", 1.0f}};
    return controller;
}

// Ragdolls: a body for each bone that they follow, shaped in the bone's own space.

struct RagdollBody {
    std::string bone;
    std::string parent;
    engine::CapsuleGeometry capsule;
    float mass;
    /// In the bone's space; the middle of the colliders unless given.
    std::optional<float3> centerOfMass = {};
    /// How the body hangs from its parent: a limb's loose cone unless it says otherwise.
    engine::PhysicsJointDescription joint = {.kind = engine::JointKind::RAGDOLL, .coneDegrees = 50};
};

ObjectDescription MakeRagdoll(std::string name, const Skeleton& skeleton, const std::vector<RagdollBody>& bodies,
                              const std::vector<std::pair<std::string, engine::SphereGeometry>>& wheels = {}) {
    ObjectDescription ragdoll{.name = std::move(name)};
    for (const RagdollBody& body : bodies) {
        ObjectDescription& object = ragdoll.AddChild(body.bone, skeleton.Bones()[skeleton.Require(body.bone)].head);
        object.Add(engine::PhysicsBodyDescription{.motion = engine::BodyMotion::DYNAMIC,
                                                  .mass = body.mass,
                                                  .linearDamping = 0.05f,
                                                  .angularDamping = 0.2f,
                                                  .centerOfMass = body.centerOfMass});
        object.Add(engine::CapsuleColliderDescription{.geometry = body.capsule});
        // Follows the rig's bone of its name until a bail, and leads it after.
        object.Add("EntityLink");
        for (const auto& [bone, wheel] : wheels) {
            if (bone == body.bone)
                object.AddChild(bone + "_wheel").Add(engine::SphereColliderDescription{.geometry = wheel});
        }
        if (!body.parent.empty()) {
            engine::PhysicsJointDescription joint = body.joint;
            joint.connectedBody = body.parent;
            object.Add(joint);
        }
    }
    return ragdoll;
}

ObjectDescription CharacterRagdoll(const Skeleton& skeleton) {
    const auto along = [](float from, float to, float radius) {
        return engine::CapsuleGeometry{{0, from, 0}, {0, to, 0}, radius};
    };
    std::vector<RagdollBody> bodies{
        {"hips", "", {{-0.08f, 0, 0}, {0.08f, 0, 0}, 0.1f}, 14},
        {"back", "hips", along(-0.06f, 0.1f, 0.12f), 10},
        {"chest", "back", along(0.0f, 0.13f, 0.13f), 12},
        // The whole head with what it wears, up to a helmet's crown: a smaller body let the helmet sink into the
        // ground that the body itself stopped at.
        {"head", "chest", along(0.1f, 0.2f, 0.125f), 6},
    };
    for (const char* side : {"l", "r"}) {
        const std::string s(side);
        bodies.push_back({"upper_arm_" + s, "chest", along(-0.03f, -0.23f, 0.05f), 3});
        bodies.push_back({"forearm_" + s, "upper_arm_" + s, along(-0.03f, -0.22f, 0.045f), 2});
        bodies.push_back({"thigh_" + s, "hips", along(-0.06f, -0.35f, 0.065f), 9});
        // It stops well above the ankle, so that a foot on a low pedal touches nothing.
        bodies.push_back({"shin_" + s, "thigh_" + s, along(-0.04f, -0.26f, 0.05f), 5});
    }
    return MakeRagdoll("ragdoll_character_skate", skeleton, bodies);
}

// The job's outputs: every asset of a rig, by address.

using Assets = std::vector<std::pair<std::string, Bytes>>;

Bytes TextBytes(const Json& json) {
    return ToBytes(json.ToString());
}

}  // namespace

namespace {

/// What the riders are made from: the character, the gear, the paints and the cosmetics, as read and as parsed.
struct RiderSources {
    std::string characterText, gearText, paintsText, cosmeticsText;
    Json character, gear, paints, cosmetics;
};

/// The models of the character and the gear, and the materials of every paint.
void PlanRiderModels(Step& step, CatalogPlan& catalog, const RiderSources& sources) {
    const std::string& characterText = sources.characterText;
    const std::string& gearText = sources.gearText;
    const std::string& paintsText = sources.paintsText;
    const std::string& cosmeticsText = sources.cosmeticsText;
    const Json& character = sources.character;
    const Json& gear = sources.gear;
    const Json& paints = sources.paints;
    const Json& cosmetics = sources.cosmetics;
    // Models and materials.
    std::vector<std::string> modelAddresses;
    const Skeleton characterBones = Skeleton::FromJson(character["bones"]);
    for (const auto& [name, model] : character["models"].AsObject()) {
        const std::string address = fmt::format("{}{}.mesh", CHARACTERS, name);
        catalog.Reserve(address);
        modelAddresses.push_back(address);
    }
    const std::vector<Paint> allPaints = CollectPaints(cosmetics, paints["base"], character["models"]);
    for (const Paint& paint : allPaints) {
        catalog.Reserve(paint.address);
        if (paint.HasPalette()) catalog.Reserve(paint.PaletteAddress());
    }
    std::vector<std::string> gearAddresses;
    for (const auto& [kitName, kit] : gear.AsObject()) {
        if (!kit.IsObject()) continue;
        const std::string folder(kitName == "bike" ? BIKES : BOARDS);
        for (const auto& [part, description] : kit["parts"].AsObject()) {
            gearAddresses.push_back(fmt::format("{}{}.mesh", folder, part));
            catalog.Reserve(gearAddresses.back());
        }
    }
    step.Add("rider models", {characterText, gearText, paintsText, cosmeticsText}, [=](Output& output) {
        for (const auto& [name, model] : character["models"].AsObject()) {
            CatalogPlan::Write(output, fmt::format("{}{}.mesh", CHARACTERS, name),
                               MakeCharacterModel(characterBones, model).mesh.Encode());
        }
        for (const Paint& paint : allPaints) {
            CatalogPlan::Write(output, paint.address, paint.MaterialBytes());
            if (paint.HasPalette()) CatalogPlan::Write(output, paint.PaletteAddress(), paint.PaletteBytes());
        }
        for (const auto& [kitName, kit] : gear.AsObject()) {
            if (!kit.IsObject()) continue;
            const std::string folder(kitName == "bike" ? BIKES : BOARDS);
            const Skeleton bones = Skeleton::FromJson(kit["bones"]);
            for (const auto& [part, description] : kit["parts"].AsObject()) {
                MeshBuilder builder;
                AddPieces(builder, description["pieces"],
                          bones.Bones()[bones.Require(description["bone"].AsString())].head);
                CatalogPlan::Write(output, fmt::format("{}{}.mesh", folder, part), builder.Build().Encode());
            }
        }
    });
}

/// The rigs, with their controllers and clips, and the tricks' clips.
void PlanRigs(Step& step, CatalogPlan& catalog, const RiderSources& sources) {
    const std::string& characterText = sources.characterText;
    const std::string& gearText = sources.gearText;
    const Json& character = sources.character;
    const Json& gear = sources.gear;
    // The rigs, with their controllers and clips, and the tricks' clips.
    const std::string tricksText = step.Read("clips/tricks.json");
    const Json tricks = Json::Parse(tricksText);
    for (const Sport& sport : SPORTS) {
        const std::string clipsText = step.Read(fmt::format("clips/{}.json", sport.name));
        const Json clips = Json::Parse(clipsText);
        const std::string prefab = fmt::format("{}rig_{}.prefab", RIGS, sport.name);
        const std::string controller = fmt::format("{}rig_{}.controller", RIGS, sport.name);
        catalog.Reserve(prefab);
        catalog.Reserve(controller);
        for (const auto& [state, clip] : clips["clips"].AsObject()) catalog.Reserve(ClipAddress(sport.name, state));

        step.Add("rig " + sport.name, {characterText, gearText, clipsText, tricksText}, [=, &sport](Output& output) {
            const RigPlan plan{&sport, MakeRigFrame(character, gear, sport), &character, &gear};
            CatalogPlan::Write(output, prefab, TextBytes(engine::Write(MakeRigTemplate(plan))));
            CatalogPlan::Write(output, controller, TextBytes(engine::Write(MakeController(sport, clips["clips"]))));
            for (const auto& [state, clip] : clips["clips"].AsObject()) {
                CatalogPlan::Write(output, ClipAddress(sport.name, state),
                                   MakeClip(plan.frame, clips["poses"], clip).Encode());
            }
            for (const auto& [path, clip] : tricks.AsObject()) {
                if (clip["sport"].AsString() != sport.name) continue;
                output.AddResource(path, engine::AnimationClip::EXTENSION,
                                   MakeClip(plan.frame, clips["poses"], clip).Encode());
            }
        });
    }
}

/// The ragdolls, and what the catalog gives for what it lacks.
void PlanRagdolls(Step& step, CatalogPlan& catalog, const RiderSources& sources) {
    const std::string& characterText = sources.characterText;
    const std::string& gearText = sources.gearText;
    const Json& character = sources.character;
    const Json& gear = sources.gear;
    // The ragdolls, and what the catalog gives for what it lacks.
    const std::string ragdollCharacter = fmt::format("{}ragdoll_character_skate.prefab", RAGDOLLS);
    const std::string ragdollBike = fmt::format("{}ragdoll_BMX_01.prefab", RAGDOLLS);
    const std::string ragdollBoard = fmt::format("{}ragdoll_skate_01.prefab", RAGDOLLS);
    for (const std::string& address : {ragdollCharacter, ragdollBike, ragdollBoard})
        catalog.ReserveTemplate("player", address);
    const std::string fallbackPrefab = fmt::format("{}fallback_Prefab.prefab", FALLBACKS);
    const std::string fallbackMaterial = fmt::format("{}fallback_Material.mat", FALLBACKS);
    const std::string fallbackTexture = fmt::format("{}fallback_Texture2D.png", FALLBACKS);
    for (const std::string& address : {fallbackPrefab, fallbackMaterial, fallbackTexture}) catalog.Reserve(address);
    step.Add("ragdolls", {characterText, gearText}, [=](Output& output) {
        const RigFrame bmx = MakeRigFrame(character, gear, SPORTS[0]);
        const RigFrame skate = MakeRigFrame(character, gear, SPORTS[1]);
        CatalogPlan::Write(output, ragdollCharacter, TextBytes(engine::Write(CharacterRagdoll(bmx.skeleton))));
        const auto boneAt = [&](const char* bone) { return bmx.skeleton.Bones()[bmx.skeleton.Require(bone)].head; };
        const float3 frameAt = boneAt("bike_frame");
        const float3 backWheel = boneAt("bmx_wheel_back") - frameAt;
        const float3 frontWheel = boneAt("bmx_wheel_front") - frameAt;
        // Each half weighs where its parts are: the frame in the middle of its triangle of bottom bracket, rear hub
        // and steerer, the bars halfway down the fork. Left to the colliders, each half's weight sat in its wheel, and
        // a bailed bike stood upright on its rear wheel like a weighted toy.
        const float3 frameCenter = (boneAt("crank") + boneAt("bmx_wheel_back") + frameAt) / 3.0f - frameAt;
        const float3 barsCenter = (boneAt("bmx_wheel_front") - frameAt) / 2.0f;
        // Smaller than the wheels that the rider rolls on, so that a landing wheel touches first.
        constexpr float WHEEL = 0.23f;
        // The bars turn only about the steerer, up the fork, as they are built to: a limb's loose joint let the front
        // half fold and twist about its axle, and a bike on both wheels crept along the ground and never came to rest.
        const engine::PhysicsJointDescription steering{
            .kind = engine::JointKind::HINGE, .axis = glm::normalize(-frontWheel), .minDegrees = -45, .maxDegrees = 45};
        const ObjectDescription bike =
            MakeRagdoll("ragdoll_BMX_01", bmx.skeleton,
                        {{"bike_frame", "", {{0, -0.1f, 0}, {0, -0.4f, -0.35f}, 0.06f}, 7, frameCenter},
                         {"bike_bars",
                          "bike_frame",
                          {{-0.25f, 0.2f, -0.05f}, {0.25f, 0.2f, -0.05f}, 0.03f},
                          3,
                          barsCenter,
                          steering}},
                        {{"bike_frame", {backWheel, WHEEL}}, {"bike_bars", {frontWheel, WHEEL}}});
        CatalogPlan::Write(output, ragdollBike, TextBytes(engine::Write(bike)));
        const ObjectDescription board = MakeRagdoll(
            "ragdoll_skate_01", skate.skeleton, {{"board_bone", "", {{0, 0.0f, -0.33f}, {0, 0.0f, 0.33f}, 0.05f}, 3}});
        CatalogPlan::Write(output, ragdollBoard, TextBytes(engine::Write(board)));

        CatalogPlan::Write(output, fallbackPrefab, TextBytes(engine::Write(ObjectDescription{.name = "fallback"})));
        CatalogPlan::Write(output, fallbackMaterial, MaterialBytes({1, 0, 1, 1}));
        const std::array<uint8_t, 16> pixels{255, 0,   255, 255, 255, 255, 255, 255,
                                             255, 255, 255, 255, 255, 0,   255, 255};
        CatalogPlan::Write(output, fallbackTexture, EncodePng(ByteSpan(pixels), 2, 2, 4, RowOrder::TopFirst));
    });
}

}  // namespace

void PlanRiders(Step& step, CatalogPlan& catalog) {
    RiderSources sources{.characterText = step.Read("rigs/character.json"),
                         .gearText = step.Read("rigs/gear.json"),
                         .paintsText = step.Read("rigs/materials.json"),
                         .cosmeticsText = step.Read("data/cosmetics.json")};
    sources.character = Json::Parse(sources.characterText);
    sources.gear = Json::Parse(sources.gearText);
    sources.paints = Json::Parse(sources.paintsText);
    sources.cosmetics = Json::Parse(sources.cosmeticsText);
    PlanRiderModels(step, catalog, sources);
    PlanRigs(step, catalog, sources);
    PlanRagdolls(step, catalog, sources);
}

}  // namespace Content
