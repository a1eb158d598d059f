/*
 * Builds the engine-backed object behind each of the UI's graphics interfaces, and copies textures
 * through the graphics device. The factory methods only choose the class and pass their arguments
 * on, handing over ownership of any render target. The two `Blit` functions are static and need no
 * integration object: the first makes a fitting destination and leaves the copying to the second.
 */
#include "ui/core/engine/EngineIntegration.h"

#include "engine/Engine.h"
#include "engine/graphics/Graphics.h"
#include "ui/core/engine/EngineMaterial.h"
#include "ui/core/engine/EngineMesh.h"
#include "ui/core/engine/EngineRenderTexture.h"
#include "ui/core/engine/EngineRenderer.h"
#include "ui/core/engine/EngineTexture.h"

namespace Pravix {

Ptr<IRenderer> EngineEngineIntegration::CreateRenderer(PravixCore& core) {
    return New<EngineRenderer>(core);
}

Ptr<IRenderer> EngineEngineIntegration::CreateRenderer(PravixCore& core, Ptr<ICamera> renderTarget) {
    return New<EngineRenderer>(core, std::move(renderTarget));
}

Ptr<IRenderer> EngineEngineIntegration::CreateRenderer(PravixCore& core, Ptr<IRenderTexture> renderTarget) {
    return New<EngineRenderer>(core, std::move(renderTarget));
}

Ptr<ITexture> EngineEngineIntegration::CreateTexture(int width, int height, TextureFormat format,
                                                     TextureFilterMode filterMode, bool mipChain) {
    return New<EngineTexture>(width, height, format, filterMode, mipChain);
}

Ptr<IRenderTexture> EngineEngineIntegration::CreateRenderTexture(int width, int height, TextureFilterMode filterMode,
                                                                 bool mipChain) {
    // The interface passes no format, so these are always RGBA32.
    return New<EngineRenderTexture>(width, height, engine::TextureFormat::RGBA32, filterMode, mipChain);
}

Ptr<IMaterial> EngineEngineIntegration::CreateMaterial(const std::string& shader) {
    // For a missing shader this still returns an object, but one whose engine material is null.
    return New<EngineMaterial>(shader);
}

Ptr<IMesh> EngineEngineIntegration::CreateMesh() {
    return New<EngineMesh>();
}

Ptr<engine::Texture2D> EngineIntegration::Blit(engine::Texture2D& source) {
    // Only the size is given, so the description's default format has to pass the RGBA32 check in
    // the other overload.
    auto destination = New<engine::Texture2D>(engine::TextureDescription{source.Size()});
    Blit(source, *destination);
    return destination;
}

void EngineIntegration::Blit(engine::Texture2D& source, engine::Texture2D& destination) {
    // Checked before any pixel is read, so a refused destination keeps its contents.
    if (destination.Size() != source.Size() || destination.Format() != engine::TextureFormat::RGBA32) {
        throw std::invalid_argument("A blit's destination must be in 32-bit colour and of the source's size");
    }
    destination.SetPixels(engine::Engine::Current().Graphics().ReadPixels(source).pixels);
}

}  // namespace Pravix
