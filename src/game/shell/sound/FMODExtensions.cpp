/*
 * Writes a failed audio result to the log by name; the caller then carries on.
 */
#include "game/shell/sound/FMODExtensions.h"

#include "framework/app/Log.h"

namespace Scrimlands {

void FMODExtensions::checkResult(engine::AudioResult result) {
    if (result != engine::AudioResult::OK) Log::Error(fmt::format("FMOD error: {}", engine::EnumName(result)));
}

}  // namespace Scrimlands
