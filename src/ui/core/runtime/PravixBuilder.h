#pragma once

#include "ui/core/input/InputDevices.h"
#include "ui/core/resources/TextureAtlasSettings.h"
#include "ui/core/runtime/IResourceProvider.h"
#include "ui/core/runtime/Integration.h"

namespace Pravix {

/// The settings that a core is made from.
struct PravixBuilder {
    /// A builder whose every platform field is the engine's own.
    static PravixBuilder ForEngine();

    /// Throws `std::invalid_argument` without `integration`, `device`, `time`, `resources` or `logging`.
    Ptr<PravixCore> Build() const;

    std::string name = "PravixCore";
    Ptr<IEngineIntegration> integration;
    Ptr<IDevice> device;
    Ptr<ITime> time;
    Ptr<IMouse> mouse;
    Ptr<IKeyboard> keyboard;
    Ptr<ITouches> touches;
    Ptr<IResourceProvider> resources;
    Ptr<ILogging> logging;
    Ptr<ILocalizationProvider> localizationProvider;
    Ptr<IDebugDraw> debugDraw;
    float pointerRadius = 0.1f;
    /// Without a touch screen, the left mouse button acts as a finger.
    bool simulateMouseAsTouch = false;
    int animationFrameRate = 60;
    TextureAtlasSettings defaultTextureAtlasSettings = TextureAtlasSettings::Default2048;
};

}  // namespace Pravix
