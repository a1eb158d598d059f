#include "content/world/Lootbox.h"

#include "content/world/Geometry.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Renderers.h"
#include "engine/scene/TemplateDescription.h"
#include "engine/serialization/Archive.h"
#include "foundation/image/PngEncoder.h"

namespace Content {
namespace {

using engine::Json;
using engine::ObjectDescription;

constexpr std::string_view PREFAB = "RemoteAssets/Rigs/lootbox.prefab";
constexpr std::string_view CONTROLLER = "RemoteAssets/Rigs/lootbox.controller";
constexpr std::string_view CLIPS = "RemoteAssets/Rigs/Clips/lootbox/";
constexpr std::string_view MODELS = "RemoteAssets/Models/LootBoxes/";
/// Where the game looks for the texture of a gacha's look.
constexpr std::string_view TEXTURES = "RemoteAssets/Models/LootBoxes/LootboxTextures/";
constexpr int TEXTURE_SIZE = 8;
/// The behaviour through which the game finds the renderer whose texture a gacha replaces.
constexpr std::string_view REFERENCES = "LootboxReferences";

std::string ClipAddress(std::string_view state) {
    return fmt::format("{}{}.anim", CLIPS, state);
}

float3 Vector(const Json& json) {
    const auto& array = json.AsArray();
    if (array.size() != 3) throw FormatError("a vector has three numbers");
    return {float(array[0].AsNumber()), float(array[1].AsNumber()), float(array[2].AsNumber())};
}

/// The box's colours come from its vertices times its texture, so that a gacha's texture shows in its own colour;
/// a box that no gacha skins wears the plain look of `texture`.
Bytes MaterialOf(const std::string& texture) {
    engine::MaterialDescription material;
    material.vectors[std::string(engine::BASE_COLOR)] = float4(1);
    material.textures[std::string(engine::MAIN_TEXTURE)] = texture;
    return ToBytes(engine::Write(material).ToString());
}

/// The sub-meshes of the box: the body and the lid wear the gacha's texture, the trims a white one.
enum SubMesh { BODY = 0, TRIM = 1 };
/// The bones of the box: its base, and the lid, which turns about its hinge.
enum Bone { BASE_BONE = 0, LID_BONE = 1 };

/// A strap of `width` at `x` over the lid's front, dome and back, standing `proud` off them (in the lid's space).
void LidStrap(MeshBuilder& builder, float3 hinge, float3 lid, float dome, float x, float width, float proud) {
    const float front = -lid.z - proud, back = proud, top = lid.y + dome + proud;
    const float slope = lid.z * 0.2f;
    std::vector<float3> corners;
    for (const float side : {x - width / 2, x + width / 2}) {
        for (const float2& yz : {float2{-proud, front}, float2{lid.y, front}, float2{top, front + slope},
                                 float2{top, back - slope}, float2{lid.y, back}, float2{-proud, back}})
            corners.push_back(hinge + float3{side, yz.x, yz.y});
    }
    static const std::vector<std::vector<int>> FACES{{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}, {0, 1, 7, 6},
                                                     {1, 2, 8, 7},       {2, 3, 9, 8},         {3, 4, 10, 9},
                                                     {4, 5, 11, 10},     {5, 0, 6, 11}};
    builder.Hull(corners, FACES);
}

/// The chest, its trims and its lid, in one skinned mesh: the lid's corners follow the lid's bone, so that the
/// texture of a gacha colours the lid as it does the body.
engine::MeshDescription BoxMesh(const Json& box) {
    MeshBuilder builder;
    const float3 size = Vector(box["base"]["size"]);
    const float3 hinge = Vector(box["lid"]["hinge"]);
    const float3 lid = Vector(box["lid"]["size"]);
    const float dome = float(box["lid"]["dome"].AsNumber());
    const float trim = float(box["trim"]["width"].AsNumber());
    const float strapAt = float(box["trim"]["strapAt"].AsNumber());
    const float plinth = float(box["plinth"]["height"].AsNumber());
    const float4 trimColor = ParseColor(box["trim"]["color"].AsString());
    const float3 half = size * 0.5f;
    constexpr float PROUD = 0.02f;

    // The body, white, as it takes its colour from the texture: the plain look or a gacha's.
    builder.SetBone(BASE_BONE);
    builder.SetSubMesh(BODY);
    builder.SetColor(float4(1));
    builder.Box({-half.x, plinth, -half.z}, {half.x, size.y, half.z});

    builder.SetSubMesh(TRIM);
    builder.SetColor(ParseColor(box["plinth"]["color"].AsString()));
    builder.Box({-half.x - PROUD * 2, 0, -half.z - PROUD * 2}, {half.x + PROUD * 2, plinth, half.z + PROUD * 2});
    builder.SetColor(trimColor);
    builder.Box({-half.x - PROUD, size.y - trim * 0.8f, -half.z - PROUD}, {half.x + PROUD, size.y, half.z + PROUD});
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            const float3 corner{x * half.x, 0, z * half.z};
            builder.Box({corner.x - trim / 2 + PROUD * x, plinth, corner.z - trim / 2 + PROUD * z},
                        {corner.x + trim / 2 + PROUD * x, size.y, corner.z + trim / 2 + PROUD * z});
        }
        // A strap down the front and the back.
        builder.Box({x * strapAt - trim * 0.7f, plinth, -half.z - PROUD},
                    {x * strapAt + trim * 0.7f, size.y, half.z + PROUD});
    }

    // The lid, built in the space of its hinge: it reaches forward along -z and domes on top.
    builder.SetBone(LID_BONE);
    builder.SetSubMesh(BODY);
    builder.SetColor(float4(1));
    builder.Box(hinge + float3{-lid.x / 2, 0, -lid.z}, hinge + float3{lid.x / 2, lid.y, 0});
    builder.Taper(engine::TRS(hinge + float3{0, lid.y, -lid.z / 2}, {}), {lid.x, lid.z}, {lid.x - trim, lid.z * 0.6f},
                  dome);
    builder.SetSubMesh(TRIM);
    builder.SetColor(trimColor);
    builder.Box(hinge + float3{-lid.x / 2 - PROUD, 0, -lid.z - PROUD},
                hinge + float3{lid.x / 2 + PROUD, trim * 0.6f, PROUD});
    for (const float x : {-strapAt, strapAt}) LidStrap(builder, hinge, lid, dome, x, trim * 1.4f, PROUD);

    // The lock hangs from the lid's front over the body's rim, with its keyhole.
    const float3 lock = Vector(box["lock"]["size"]);
    const float lockFront = -lid.z - PROUD - lock.z;
    builder.SetColor(ParseColor(box["lock"]["color"].AsString()));
    builder.Box(hinge + float3{-lock.x / 2, lid.y * 0.8f - lock.y, lockFront},
                hinge + float3{lock.x / 2, lid.y * 0.8f, -lid.z});
    builder.SetColor(ParseColor(box["lock"]["keyhole"].AsString()));
    builder.Box(hinge + float3{-lock.x * 0.12f, lid.y * 0.8f - lock.y * 0.75f, lockFront - PROUD},
                hinge + float3{lock.x * 0.12f, lid.y * 0.8f - lock.y * 0.35f, lockFront});

    return builder.Build({float4x4(1), engine::TRS(-hinge, {})});
}

ObjectDescription MakeTemplate(const Json& box) {
    ObjectDescription root{.name = "lootbox"};
    root.Add(engine::AnimatorDescription{std::string(CONTROLLER)});
    root.Add(std::string(REFERENCES), {{"renderer", Json("box_base")}});
    const std::vector<std::string> materials{fmt::format("{}lootbox.mat", MODELS),
                                             fmt::format("{}lootbox_trim.mat", MODELS)};
    root.AddChild("box_base")
        .Add(engine::SkinnedMeshRendererDescription{
            .renderer = {.mesh = fmt::format("{}lootbox.mesh", MODELS), .materials = materials},
            .bones = {"box_base", "box_lid"}});
    root.AddChild("box_lid", Vector(box["lid"]["hinge"]));
    return root;
}

engine::ControllerDescription MakeController(const Json& clips) {
    engine::ControllerDescription controller;
    for (const auto& [state, clip] : clips.AsObject())
        controller.states.push_back({.name = state, .clip = ClipAddress(state)});
    return controller;
}

engine::ClipDescription MakeClip(const Json& clip) {
    engine::ClipDescription description{.length = float(clip["length"].AsNumber())};
    for (const auto& [target, keys] : clip["tracks"].AsObject()) {
        engine::ClipTrack track{.target = target};
        if (const Json* positions = keys.Find("positions")) {
            for (const Json& key : positions->AsArray())
                track.positions.push_back({float(key.AsArray().at(0).AsNumber()), Vector(key.AsArray().at(1))});
        }
        if (const Json* rotations = keys.Find("rotations")) {
            for (const Json& key : rotations->AsArray()) {
                const quaternion rotation(glm::radians(Vector(key.AsArray().at(1))));
                track.rotations.push_back({float(key.AsArray().at(0).AsNumber()), rotation});
            }
        }
        if (const Json* scales = keys.Find("scales")) {
            for (const Json& key : scales->AsArray())
                track.scales.push_back({float(key.AsArray().at(0).AsNumber()), Vector(key.AsArray().at(1))});
        }
        description.tracks.push_back(std::move(track));
    }
    return description;
}

/// The look's colour, all over: the box's mesh has no texture coordinates.
Bytes TextureOf(std::string_view color) {
    const float4 base = ParseColor(color);
    std::vector<uint8_t> pixels;
    for (int i = 0; i < TEXTURE_SIZE * TEXTURE_SIZE; ++i) {
        for (int c = 0; c < 4; ++c) pixels.push_back(uint8_t(std::lround(std::clamp(base[c], 0.0f, 1.0f) * 255)));
    }
    return EncodePng(ByteSpan(pixels), TEXTURE_SIZE, TEXTURE_SIZE, 4, RowOrder::TopFirst);
}

Bytes TextBytes(const Json& json) {
    return ToBytes(json.ToString());
}

}  // namespace

void PlanLootbox(Step& step, CatalogPlan& catalog) {
    const std::string text = step.Read("lootbox/lootbox.json");
    const Json box = Json::Parse(text);
    const std::string mesh = fmt::format("{}lootbox.mesh", MODELS);
    const std::string material = fmt::format("{}lootbox.mat", MODELS);
    const std::string plainLook = fmt::format("{}lootbox.png", MODELS);
    const std::string trimMaterial = fmt::format("{}lootbox_trim.mat", MODELS);
    const std::string white = fmt::format("{}lootbox_trim.png", MODELS);
    for (const std::string& address :
         {std::string(PREFAB), std::string(CONTROLLER), mesh, material, plainLook, trimMaterial, white})
        catalog.Reserve(address);
    for (const auto& [state, clip] : box["clips"].AsObject()) catalog.Reserve(ClipAddress(state));
    for (const auto& [look, color] : box["textures"].AsObject())
        catalog.Reserve(fmt::format("{}{}.png", TEXTURES, look));

    step.Add("lootbox", {text}, [=](Output& output) {
        CatalogPlan::Write(output, PREFAB, TextBytes(engine::Write(MakeTemplate(box))));
        CatalogPlan::Write(output, CONTROLLER, TextBytes(engine::Write(MakeController(box["clips"]))));
        CatalogPlan::Write(output, mesh, BoxMesh(box).Encode());
        CatalogPlan::Write(output, material, MaterialOf(plainLook));
        CatalogPlan::Write(output, plainLook, TextureOf(box["base"]["color"].AsString()));
        CatalogPlan::Write(output, trimMaterial, MaterialOf(white));
        CatalogPlan::Write(output, white, TextureOf("#FFFFFF"));
        for (const auto& [state, clip] : box["clips"].AsObject())
            CatalogPlan::Write(output, ClipAddress(state), MakeClip(clip).Encode());
        for (const auto& [look, color] : box["textures"].AsObject())
            CatalogPlan::Write(output, fmt::format("{}{}.png", TEXTURES, look), TextureOf(color.AsString()));
    });
}

}  // namespace Content
