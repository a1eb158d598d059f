/*
 * Declares a render texture that can outlive its engine object. The description, filter mode and
 * name are kept beside the pointer, so that `Recover` can build an equal texture after a release
 * or a loss. Size and format are answered from the description and work even while there is no
 * engine object.
 */
#pragma once

#include "engine/graphics/Texture.h"
#include "ui/core/engine/ITexture.h"

namespace Pravix {

/// A render texture of the engine. It starts as transparent black.
class EngineRenderTexture : public IRenderTexture {
public:
    EngineRenderTexture(int width, int height, engine::TextureFormat format, TextureFilterMode filterMode,
                        bool mipChain);
    explicit EngineRenderTexture(Ptr<engine::RenderTexture> texture);

    /// Both recover it first.
    engine::Texture* EngineObject() override { return &Texture(); }
    // Valid until `Release` drops the object, so take it again for each use.
    engine::RenderTexture& Texture();

    int Width() const override { return m_description.size.x; }
    int Height() const override { return m_description.size.y; }
    engine::TextureFormat Format() const { return m_description.format; }
    bool MipChain() const { return m_description.mipChain; }

    const std::string& GetName() const override { return m_name; }
    void SetName(std::string name) override;
    /// The mode that it was made with, and is recovered with.
    TextureFilterMode GetFilterMode() const override { return m_filterMode; }
    void SetFilterMode(TextureFilterMode mode) override;

    // The program cannot write its pixels: these throw `NotSupportedError`.
    void Write(ByteSpan pixels) override;
    std::span<uint8_t> GetWriteBuffer() override;
    void ApplyData() override;

    // For this class, unloading is the same as releasing, and the next use of the engine's object
    // makes a new one.
    void Unload() override { Release(); }
    void Release() override;

    bool IsAlive() const override;
    int Recover() override;
    Ptr<ITexture> ToTexture(bool compress) override;

    void Fill(Color color) override;
    void Fill(Color color, Int2 size, Int2 position) override;
    void Draw(ITexture* source, IntRect sourceRect, IntRect destinationRect, int padding, int rotateSource) override;
    void Draw(IMaterial* material, IntRect destinationRect, int padding, int rotateSource) override;

private:
    void Create();

    // Not changed after construction, so a recovered texture has the same size and format.
    engine::TextureDescription m_description;
    TextureFilterMode m_filterMode;
    // Null after `Release`, until the next recovery.
    Ptr<engine::RenderTexture> m_texture;
    std::string m_name;
    int m_recoverCount = 0;
};

}  // namespace Pravix
