/*
 * Fills a builder with the engine's implementations and turns a filled builder into a core, once
 * the required fields are known to be set.
 */
#include "ui/core/runtime/PravixBuilder.h"

#include "ui/core/engine/EngineIntegration.h"
#include "ui/core/engine/EngineServices.h"
#include "ui/core/input/EngineInputDevices.h"
#include "ui/core/runtime/EngineResources.h"
#include "ui/core/runtime/PravixCore.h"

namespace Pravix {

namespace {

template <class T>
void RequireField(const Ptr<T>& field, std::string_view name) {
    if (!field) throw std::invalid_argument(fmt::format("PravixCore.Build: {}-field can not be null", name));
}

}  // namespace

// The localization provider stays null here, since the translated texts are the application's to
// supply.
PravixBuilder PravixBuilder::ForEngine() {
    PravixBuilder builder;
    builder.integration = New<EngineEngineIntegration>();
    builder.device = New<EngineDevice>();
    builder.time = New<EngineTime>();
    builder.mouse = New<EngineMouseNew>();
    builder.keyboard = New<EngineKeyboardNew>();
    builder.touches = New<EngineTouchesNew>();
    builder.resources = New<EngineResources>();
    builder.logging = New<EngineLogging>();
    builder.debugDraw = New<EngineDebugDraw>();
    return builder;
}

Ptr<PravixCore> PravixBuilder::Build() const {
    // These checks must come before the core is made: its constructor reads the device straight
    // away, while it initialises its members.
    RequireField(integration, "integration");
    RequireField(device, "device");
    RequireField(time, "time");
    RequireField(resources, "resources");
    RequireField(logging, "logging");
    return New<PravixCore>(*this);
}

}  // namespace Pravix
