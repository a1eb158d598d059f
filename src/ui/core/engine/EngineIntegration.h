#pragma once

#include "ui/core/runtime/Integration.h"

namespace engine {
class Texture2D;
}

namespace Pravix {

/// Makes the UI's graphics objects in the engine.
class EngineEngineIntegration : public Object, public IEngineIntegration {
public:
    Ptr<IRenderer> CreateRenderer(PravixCore& core) override;
    Ptr<IRenderer> CreateRenderer(PravixCore& core, Ptr<ICamera> renderTarget) override;
    Ptr<IRenderer> CreateRenderer(PravixCore& core, Ptr<IRenderTexture> renderTarget) override;
    Ptr<ITexture> CreateTexture(int width, int height, TextureFormat format, TextureFilterMode filterMode,
                                bool mipChain) override;
    Ptr<IRenderTexture> CreateRenderTexture(int width, int height, TextureFilterMode filterMode,
                                            bool mipChain) override;
    Ptr<IMaterial> CreateMaterial(const std::string& shader) override;
    Ptr<IMesh> CreateMesh() override;
};

/// The same, and a device as well, for a host that describes its window itself.
class EngineIntegration : public EngineEngineIntegration, public IDevice {
public:
    struct DeviceValues {
        float screenDpi = 0;
        Bounds screenSafeMargin;
        Pravix::ScreenOrientation screenOrientation{};
        float windowX = 0;
        float windowY = 0;
        float windowWidth = 0;
        float windowHeight = 0;
        float windowContentScale = 1;
        Pravix::ColorSpace colorSpace{};
        std::string copyBuffer;
    };

    DeviceValues device;

    float ScreenDPI() const override { return device.screenDpi; }
    Bounds ScreenSafeMargin() const override { return device.screenSafeMargin; }
    Pravix::ScreenOrientation ScreenOrientation() const override { return device.screenOrientation; }
    float WindowX() const override { return device.windowX; }
    float WindowY() const override { return device.windowY; }
    float WindowWidth() const override { return device.windowWidth; }
    float WindowHeight() const override { return device.windowHeight; }
    float WindowContentScale() const override { return device.windowContentScale; }
    Pravix::ColorSpace ColorSpace() const override { return device.colorSpace; }
    std::string CopyBuffer() const override { return device.copyBuffer; }
    void SetCopyBuffer(const std::string& text) override { device.copyBuffer = text; }

    /// A copy in 32-bit colour without mip maps, made on the graphics device.
    static Ptr<engine::Texture2D> Blit(engine::Texture2D& source);
    /// The destination must be in 32-bit colour, and of the source's size.
    static void Blit(engine::Texture2D& source, engine::Texture2D& destination);
};

}  // namespace Pravix
