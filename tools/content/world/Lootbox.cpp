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

/// The chest without its lid: the body, a band round it and the lock, standing on the origin.
engine::MeshDescription BaseMesh(const Json& box) {
    MeshBuilder builder;
    const float3 size = Vector(box["base"]["size"]);
    // White, as the body takes its colour from the texture: the plain look or a gacha's.
    builder.SetColor(float4(1));
    builder.Box({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2});
    const float3 band = Vector(box["band"]["size"]);
    builder.SetColor(ParseColor(box["band"]["color"].AsString()));
    builder.Box({-band.x / 2, 0, -band.z / 2}, {band.x / 2, band.y, band.z / 2});
    const float3 lock = Vector(box["lock"]["size"]);
    builder.SetColor(ParseColor(box["lock"]["color"].AsString()));
    builder.Box({-lock.x / 2, size.y - lock.y, -size.z / 2 - lock.z}, {lock.x / 2, size.y, -size.z / 2});
    return builder.Build();
}

/// The lid, in the space of its hinge at the back: it reaches forward along -z.
engine::MeshDescription LidMesh(const Json& box) {
    MeshBuilder builder;
    const float3 size = Vector(box["lid"]["size"]);
    builder.SetColor(ParseColor(box["lid"]["color"].AsString()));
    builder.Box({-size.x / 2, 0, -size.z}, {size.x / 2, size.y, 0});
    return builder.Build();
}

ObjectDescription MakeTemplate(const Json& box) {
    ObjectDescription root{.name = "lootbox"};
    root.Add(engine::AnimatorDescription{std::string(CONTROLLER)});
    root.Add(std::string(REFERENCES), {{"renderer", Json("box_base")}});
    root.AddChild("box_base")
        .Add(engine::MeshRendererDescription{.mesh = fmt::format("{}lootbox_base.mesh", MODELS),
                                             .materials = {fmt::format("{}lootbox.mat", MODELS)}});
    root.AddChild("box_lid", Vector(box["lid"]["hinge"]))
        .Add(engine::MeshRendererDescription{.mesh = fmt::format("{}lootbox_lid.mesh", MODELS),
                                             .materials = {fmt::format("{}lootbox.mat", MODELS)}});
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

/// The look's colour, with a band of it lightened across the middle rows.
Bytes TextureOf(std::string_view color) {
    const float4 base = ParseColor(color);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < TEXTURE_SIZE; ++y) {
        const bool band = y == TEXTURE_SIZE / 2 - 1 || y == TEXTURE_SIZE / 2;
        const float4 shade = band ? glm::mix(base, float4(1), 0.55f) : base;
        for (int x = 0; x < TEXTURE_SIZE; ++x) {
            for (int c = 0; c < 4; ++c) pixels.push_back(uint8_t(std::lround(std::clamp(shade[c], 0.0f, 1.0f) * 255)));
        }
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
    const std::string baseMesh = fmt::format("{}lootbox_base.mesh", MODELS);
    const std::string lidMesh = fmt::format("{}lootbox_lid.mesh", MODELS);
    const std::string material = fmt::format("{}lootbox.mat", MODELS);
    const std::string plainLook = fmt::format("{}lootbox.png", MODELS);
    for (const std::string& address :
         {std::string(PREFAB), std::string(CONTROLLER), baseMesh, lidMesh, material, plainLook})
        catalog.Reserve(address);
    for (const auto& [state, clip] : box["clips"].AsObject()) catalog.Reserve(ClipAddress(state));
    for (const auto& [look, color] : box["textures"].AsObject())
        catalog.Reserve(fmt::format("{}{}.png", TEXTURES, look));

    step.Add("lootbox", {text}, [=](Output& output) {
        CatalogPlan::Write(output, PREFAB, TextBytes(engine::Write(MakeTemplate(box))));
        CatalogPlan::Write(output, CONTROLLER, TextBytes(engine::Write(MakeController(box["clips"]))));
        CatalogPlan::Write(output, baseMesh, BaseMesh(box).Encode());
        CatalogPlan::Write(output, lidMesh, LidMesh(box).Encode());
        CatalogPlan::Write(output, material, MaterialOf(plainLook));
        CatalogPlan::Write(output, plainLook, TextureOf(box["base"]["color"].AsString()));
        for (const auto& [state, clip] : box["clips"].AsObject())
            CatalogPlan::Write(output, ClipAddress(state), MakeClip(clip).Encode());
        for (const auto& [look, color] : box["textures"].AsObject())
            CatalogPlan::Write(output, fmt::format("{}{}.png", TEXTURES, look), TextureOf(color.AsString()));
    });
}

}  // namespace Content
