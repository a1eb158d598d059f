#pragma once

#include "engine/entities/Entity.h"
#include "framework/services/messages/Messages.h"

namespace Scrimlands {

/// Sent when the rider leaves a spot, so that an editor can tell how long its jump lasts.
struct SpotAirtimeMessage : Message {
    SpotAirtimeMessage(engine::Entity spotHandle, float airTime) : spotHandle(spotHandle), airTime(airTime) {}

    engine::Entity spotHandle;
    /// The seconds since the last take-off.
    float airTime;
};

}  // namespace Scrimlands
