#pragma once

#include "ui/core/engine/ITexture.h"

namespace Pravix {

/// A texture of the engine whose pixels come from the program.
class EngineTexture : public ITexture {
public:
    EngineTexture(int width, int height, TextureFormat format, TextureFilterMode filterMode, bool mipChain);
    explicit EngineTexture(Ptr<engine::Texture> texture);

    engine::Texture* EngineObject() override { return m_texture.Get(); }
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }

    const std::string& GetName() const override { return m_name; }
    void SetName(std::string name) override;
    TextureFilterMode GetFilterMode() const override;
    void SetFilterMode(TextureFilterMode mode) override;

    void Write(ByteSpan pixels) override;
    std::span<uint8_t> GetWriteBuffer() override;
    void ApplyData() override;

    /// Lets go of the engine's texture, which is freed once nothing else holds it.
    void Unload() override;
    void Release() override { Unload(); }

    /// Bleeds colour `padding` pixels far into the transparent ones, so that filtering does not darken edges.
    static void FillTransparentPixels(std::span<engine::float4> pixels, int width, int padding);

private:
    /// Logs an error when it answers false.
    bool CheckValid() const;

    Ptr<engine::Texture> m_texture;
    int m_width;
    int m_height;
    std::string m_name;
};

}  // namespace Pravix
