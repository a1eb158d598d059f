#pragma once

#include "engine/audio/SoundInstance.h"
#include "engine/serialization/Guid.h"

namespace engine {

/// An event as a bank lists it. The default names none.
struct SoundEventReference {
    Guid guid;
    std::string path;
};

/// A stage of the mix that events play through.
struct SoundBus {
    float volume = 1;
    bool paused = false;
};

/// Loads sound banks and plays their events. Without a device all is silent, but sounds still take their time,
/// follow their parameters and stop.
class Audio {
public:
    struct LoadedBank {
        AudioResult result = AudioResult::OK;
        std::string path;
        std::vector<SoundEventReference> events;
    };

    explicit Audio(std::unique_ptr<AudioDevice> device = nullptr);
    ~Audio();

    /// The cause of a `BAD_FORMAT` is logged.
    LoadedBank LoadBank(ByteSpan bytes);
    /// Ends the instances of its events, without raising `OnStopped`.
    AudioResult UnloadBank(std::string_view path);

    /// A stopped instance; empty when no loaded bank has the event.
    Weak<SoundInstance> CreateInstance(std::string_view eventPath);
    /// Those that exist, the oldest first.
    const std::vector<Ptr<SoundInstance>>& Instances() const { return m_instances; }

    /// The master "bus:/", or a bus that an event of a bank has named, in any letter case; else null.
    SoundBus* FindBus(std::string_view path);

    /// Holds every sound, as while the application is paused. Heard at once.
    void SetSuspended(bool suspended);

    /// Once a frame, with its unscaled length.
    void Update(float seconds);

private:
    struct Playable {
        const SoundBank* bank;
        const SoundEventDescription* description;
        size_t instancesMade = 0;
    };

    void Mix(float seconds);

    std::unique_ptr<AudioDevice> m_device;
    std::map<std::string, std::unique_ptr<SoundBank>, std::less<>> m_banks;
    std::vector<std::unique_ptr<SoundBank>> m_unloadedBanks;  // dead instances refer to them until the frame ends
    std::map<std::string, Playable, std::less<>> m_events;
    std::map<std::string, SoundBus> m_buses;
    std::vector<Ptr<SoundInstance>> m_instances;
    /// The key of each bus path that a sound has been routed to, which a mix needs in every frame.
    std::map<std::string, std::string, std::less<>> m_routes;
    uint64_t m_lastId = 0;
    bool m_suspended = false;
};

}  // namespace engine
