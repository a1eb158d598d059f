#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class BehaviourRegistry;
class Material;
class SceneObject;
}  // namespace engine

namespace Scrimlands {

/// Turns its object about its own z axis, like a fan or a wheel in the scenery.
class Fan : public engine::Behaviour {
public:
    static constexpr std::string_view TYPE = "Fan";

    /// Degrees per second.
    float _speed = 10;

    void Load(engine::Archive& archive) override;

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    Weak<engine::SceneObject> trans;
};

/// What a stochastically tiled texture was made of, and the precomputed data that the shader samples.
class ProceduralTexture2D : public Object {
public:
    enum class TextureType { Color = 0, Normal = 1, Other = 2 };
    enum class CompressionLevel { None = -1, LowQuality = 0, NormalQuality = 50, HighQuality = 100 };

    Ptr<engine::Texture> input;
    TextureType type = TextureType::Color;
    bool includeAlpha = false;
    bool generateMipMaps = false;
    engine::FilterMode filterMode = engine::FilterMode::BILINEAR;
    int32_t anisoLevel = 1;
    CompressionLevel compressionQuality = CompressionLevel::HighQuality;

    /// The input with its histogram made Gaussian, and the look-up that turns it back.
    Ptr<engine::Texture> Tinput;
    Ptr<engine::Texture> invT;
    float3 colorSpaceOrigin{};
    float3 colorSpaceVector1{};
    float3 colorSpaceVector2{};
    float3 colorSpaceVector3{};
    float4 compressionScalers{};
    int64_t memoryUsageBytes = 0;

    // The settings of the last precomputation.
    Ptr<engine::Texture> currentInput;
    TextureType currentType = TextureType::Color;
    bool currentIncludeAlpha = false;
    bool currentGenerateMipMaps = false;
    engine::FilterMode currentFilterMode = engine::FilterMode::BILINEAR;
    int32_t currentAnisoLevel = 1;
    CompressionLevel currentCompressionQuality = CompressionLevel::HighQuality;
};

/// Copies the precomputed data of up to three stochastically tiled textures into a material.
class ApplyProceduralTextureProperties : public engine::Behaviour {
public:
    static constexpr std::string_view TYPE = "ApplyProceduralTextureProperties";

    Ptr<engine::Material> m_Material;
    Ptr<ProceduralTexture2D> proceduralTexAssetAlbedo;
    Ptr<ProceduralTexture2D> proceduralTexAssetNormal;
    Ptr<ProceduralTexture2D> proceduralTexAssetMask;

    /// Does nothing without a material; sets the properties of each texture that is there.
    void SyncMatWithProceduralTextureAsset();
};

void RegisterWorldBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Scrimlands
