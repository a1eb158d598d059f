#pragma once

#include "engine/audio/SoundInstance.h"

namespace Scrimlands {

struct FMODExtensions {
    /// Logs an error that names a result other than OK.
    static void checkResult(engine::AudioResult result);
};

}  // namespace Scrimlands
