#pragma once

#include "engine/audio/Audio.h"

namespace Scrimlands {

class FMODManager;

/// One event of the sound banks, by the path that the game knows it by (such as "/Music/Playlist"), with the
/// instances that callers keep under ids of their own (such as "music" or "RunBMX-0").
class SoundEvent : public Object {
public:
    /// `found` tells whether a loaded bank has the event; without one, every play does nothing.
    SoundEvent(std::string path, bool& found);
    /// Looks the event up in the events of a given manager.
    SoundEvent(const FMODManager& manager, std::string path, bool& found);

    const std::string& Path() const { return m_path; }
    const engine::SoundEventReference& Reference() const { return m_reference; }

    /// Starts an instance that nobody keeps; it goes when it has stopped. Empty when none could be made.
    Weak<engine::SoundInstance> Play();
    /// Starts, or goes on with, the instance kept under an id. A one-shot instance is not kept.
    Weak<engine::SoundInstance> Play(const std::string& instanceId, bool oneShot, bool restartIfPlaying);

    void Stop(const std::string& instanceId, engine::StopMode stopMode);
    void StopAllInstances();
    void SetPause(const std::string& instanceId, bool value);
    void SetParameter(const std::string& instanceId, const std::string& paramName, float paramValue);
    void SetVolume(const std::string& instanceId, float volume);
    void SetPitch(const std::string& instanceId, float pitch);

    /// The instance kept under an id, while it exists.
    engine::SoundInstance* Instance(const std::string& instanceId) const;
    size_t InstanceCount() const { return m_instances.size(); }

private:
    Weak<engine::SoundInstance> CreateAndStart(bool releaseWhenStopped);
    /// The kept instance, or null after logging why not; a dead one is forgotten.
    engine::SoundInstance* Kept(const std::string& instanceId, std::string_view deadMessage);

    std::string m_path;
    engine::SoundEventReference m_reference;
    /// A kept instance with its handle, which names it in the log after the instance has gone.
    struct KeptInstance {
        Weak<engine::SoundInstance> instance;
        uint64_t handle = 0;
    };

    std::map<std::string, KeptInstance> m_instances;
};

}  // namespace Scrimlands
