/*
 * Holds two scenery behaviours, one that spins its object and one that fills a material from
 * precomputed texture data, and registers both under their type names. Fan works by itself in each
 * update, while the material is only written when SyncMatWithProceduralTextureAsset is called, so
 * later changes to an asset need another call.
 */
#include "game/riders/world/SceneBehaviours.h"

#include "engine/graphics/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/Archive.h"

namespace Scrimlands {
namespace {

void Apply(engine::Material& material, const ProceduralTexture2D& asset, std::string_view suffix, bool colorSpace) {
    // Each property name ends in the texture's role, as in _Tinput_Albedo, so three textures can
    // share one material.
    const auto name = [&](std::string_view property) { return std::string(property) + std::string(suffix); };
    material.SetTexture(name("_Tinput_"), asset.Tinput);
    material.SetTexture(name("_invT_"), asset.invT);
    const float2 inputSize = asset.Tinput ? float2(asset.Tinput->Width(), asset.Tinput->Height()) : float2(0);
    const float inverseHeight = asset.invT ? 1.0f / float(asset.invT->Height()) : 0.0f;
    // Packs width, height and one over the look-up's height: a 1024 by 512 input with a 128 high
    // look-up gives (1024, 512, 0.0078125, 0). A missing texture gives zeros instead of a
    // division.
    material.SetVector(name("_InputSize_"), {inputSize, inverseHeight, 0});
    material.SetVector(name("_CompressionScalars_"), asset.compressionScalers);
    if (!colorSpace) return;
    material.SetVector(name("_ColorSpaceOrigin_"), {asset.colorSpaceOrigin, 0});
    material.SetVector(name("_ColorSpaceVector1_"), {asset.colorSpaceVector1, 0});
    material.SetVector(name("_ColorSpaceVector2_"), {asset.colorSpaceVector2, 0});
    material.SetVector(name("_ColorSpaceVector3_"), {asset.colorSpaceVector3, 0});
}

}  // namespace

void Fan::Load(engine::Archive& archive) {
    archive("speed", _speed);
}

void Fan::OnStart() {
    trans = &Owner();
}

void Fan::OnUpdate(float deltaTime) {
    if (!trans) trans = &Owner();
    // Scaling by the frame time keeps the turning speed independent of the frame rate.
    trans->Rotate({0, 0, _speed * deltaTime});
}

void ApplyProceduralTextureProperties::SyncMatWithProceduralTextureAsset() {
    if (!m_Material) return;
    if (proceduralTexAssetAlbedo) Apply(*m_Material, *proceduralTexAssetAlbedo, "Albedo", true);
    if (proceduralTexAssetNormal) Apply(*m_Material, *proceduralTexAssetNormal, "Normal", false);
    if (proceduralTexAssetMask) Apply(*m_Material, *proceduralTexAssetMask, "Mask", true);
}

void RegisterWorldBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<Fan>(Fan::TYPE);
    registry.Register<ApplyProceduralTextureProperties>(ApplyProceduralTextureProperties::TYPE);
}

}  // namespace Scrimlands
