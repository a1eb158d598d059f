/*
 * Declares the interfaces through which the UI reaches graphics, the window, time, logging, debug
 * lines and translations, so that the core can run on different hosts. The graphics interface is a
 * factory for shared objects; the others are mostly polled or called as needed.
 */
#pragma once

// What the UI needs of the platform. Whoever implements one of these is an `Object`.

#include "foundation/math/Bounds.h"
#include "foundation/math/Float2.h"

namespace Pravix {

// References and Ptr are enough to name these types here, so their headers stay out of this one.
class ICamera;
class IMaterial;
class IMesh;
class IRenderer;
class IRenderTexture;
class ITexture;
class PravixCore;

enum class ScreenOrientation { LANDSCAPE_LEFT, LANDSCAPE_RIGHT, PORTRAIT, PORTRAIT_UPSIDE_DOWN };
enum class ColorSpace { GAMMA, LINEAR };
enum class TextureFormat { RGBA32, RGB24, RG16, A8 };
enum class TextureFilterMode { POINT, BILINEAR, TRILINEAR };

/// Makes the platform's graphics objects.
class IEngineIntegration {
public:
    virtual ~IEngineIntegration() = default;

    virtual Ptr<IRenderer> CreateRenderer(PravixCore& core) = 0;
    virtual Ptr<IRenderer> CreateRenderer(PravixCore& core, Ptr<ICamera> renderTarget) = 0;
    virtual Ptr<IRenderer> CreateRenderer(PravixCore& core, Ptr<IRenderTexture> renderTarget) = 0;
    virtual Ptr<ITexture> CreateTexture(int width, int height, TextureFormat format, TextureFilterMode filterMode,
                                        bool mipChain) = 0;
    // The result must not be null for a texture atlas, which calls Recover on it at once.
    virtual Ptr<IRenderTexture> CreateRenderTexture(int width, int height, TextureFilterMode filterMode,
                                                    bool mipChain) = 0;
    virtual Ptr<IMaterial> CreateMaterial(const std::string& shader) = 0;
    virtual Ptr<IMesh> CreateMesh() = 0;
};

/// The window and its screen, in pixels.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual float ScreenDPI() const = 0;
    virtual Bounds ScreenSafeMargin() const = 0;
    // The type is qualified because the method of the same name hides it inside the class.
    virtual Pravix::ScreenOrientation ScreenOrientation() const = 0;
    // PravixCore compares the window size, the orientation and the color space with its stored
    // values in each Update, so an implementation only has to answer with current values.
    virtual float WindowWidth() const = 0;
    virtual float WindowHeight() const = 0;
    virtual float WindowX() const = 0;
    virtual float WindowY() const = 0;
    virtual float WindowContentScale() const = 0;
    virtual Pravix::ColorSpace ColorSpace() const = 0;
    /// The clipboard's text.
    virtual std::string CopyBuffer() const = 0;
    virtual void SetCopyBuffer(const std::string& text) = 0;
};

/// The frame clock, in seconds.
class ITime {
public:
    virtual ~ITime() = default;

    virtual float DeltaTimeUnscaled() const = 0;
    virtual float DeltaTime() const = 0;
    // A double, because a float grows coarse as time adds up: near 300000 seconds its steps are
    // already about 0.03 seconds.
    virtual double CurrentTime() const = 0;
};

class ILogging {
public:
    virtual ~ILogging() = default;

    // The view need only last for the call, so an implementation that keeps the message must copy
    // it.
    virtual void LogInfo(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
};

class IDebugDraw {
public:
    virtual ~IDebugDraw() = default;

    virtual void Begin() = 0;
    virtual void SetColor(float r, float g, float b, float a) = 0;
    virtual void AddLines(std::span<const Float2> points) = 0;
    virtual void End() = 0;
};

/// The application's translated texts.
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;

    virtual std::string GetCurrentLocale() const = 0;
    /// `contextualAmount` chooses among the plural forms.
    virtual std::string GetString(const std::string& id, int contextualAmount) const = 0;
};

}  // namespace Pravix
