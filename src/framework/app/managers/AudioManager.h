#pragma once

#include "framework/app/Log.h"
#include "framework/app/Manager.h"

namespace Tolvex {

/// Where the framework's effects ask for sounds. It only logs them: a game plays sound through a service of its own.
class AudioManager : public Manager {
public:
    void PlaySound(std::string_view name) const {
        if (!name.empty()) Log::Info("AUDIO", fmt::format("Play sound: {}", name));
    }

protected:
    void OnDispose() override {}
};

}  // namespace Tolvex
