/*
 * Holds the loaded banks and plays their events as instances, mixed through a tree of buses.
 * LoadBank indexes events by path with pointers into the bank, and CreateInstance looks them up
 * there. Update then advances the instances, reports those that stopped and drops the released
 * ones. Instances refer to their bank, so an unloaded bank is kept until the next Update.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundBank.h"
#include "engine/log/Log.h"
#include "foundation/text/Strings.h"

namespace engine {

namespace {

/// In lower case and with a slash at its end, so that the key of a bus starts with those of the buses that it feeds.
std::string BusKey(std::string_view path) {
    const std::string key = ToLower(path);
    // Without the slash, "bus:/sfx" would also be a prefix of "bus:/sfx2" and would wrongly feed
    // into its volume.
    return key.ends_with('/') ? key : key + '/';
}

}  // namespace

Audio::Audio(std::unique_ptr<AudioDevice> device) : m_device(std::move(device)), m_buses{{"bus:/", {}}} {}

Audio::~Audio() {
    // Stopping at once frees the voices while the device still exists.
    for (const Ptr<SoundInstance>& instance : m_instances) instance->Stop(StopMode::IMMEDIATE);
}

Audio::LoadedBank Audio::LoadBank(ByteSpan bytes) {
    std::unique_ptr<SoundBank> bank;
    try {
        bank = std::make_unique<SoundBank>(SoundBank::FromBytes(bytes));
    } catch (const FormatError& error) {
        LogError(fmt::format("A sound bank is corrupt: {}", error.what()));
        return {AudioResult::BAD_FORMAT};
    }
    // An event path has one entry across all banks, so a single clash refuses the whole bank,
    // before anything has been registered.
    const auto isKnown = [&](const SoundEventDescription& event) { return m_events.contains(event.path); };
    if (m_banks.contains(bank->path) || std::ranges::any_of(bank->events, isKnown))
        return {AudioResult::ALREADY_LOADED};

    LoadedBank loaded{.path = bank->path};
    for (const SoundEventDescription& event : bank->events) {
        // Both pointers stay good when the bank moves into the map below, since only its owner
        // changes, not its address.
        m_events[event.path] = {bank.get(), &event};
        const std::string bus = BusKey(event.bus);
        // "bus:/SFX/Riders" registers "bus:/", "bus:/sfx/" and "bus:/sfx/riders/". A bus that
        // exists already keeps its volume and pause.
        for (size_t end = 0; end < bus.size(); ++end) {
            if (bus[end] == '/') m_buses.try_emplace(bus.substr(0, end + 1));
        }
        loaded.events.push_back({Guid::FromName(event.path), event.path});
    }
    m_banks[loaded.path] = std::move(bank);
    return loaded;
}

AudioResult Audio::UnloadBank(std::string_view path) {
    const auto found = m_banks.find(path);
    if (found == m_banks.end()) return AudioResult::NOT_FOUND;
    const SoundBank& bank = *m_unloadedBanks.emplace_back(std::move(m_banks.extract(found).mapped()));

    const auto isOfBank = [&](const Ptr<SoundInstance>& instance) { return &instance->m_bank == &bank; };
    for (const Ptr<SoundInstance>& instance : m_instances) {
        if (!isOfBank(instance)) continue;
        instance->Stop(StopMode::IMMEDIATE);
        // Update may be walking a copy of the list that still holds this instance, and the cleared
        // flag makes it skip the callback.
        instance->m_stopUnreported = false;
    }
    std::erase_if(m_instances, isOfBank);
    for (const SoundEventDescription& event : bank.events) m_events.erase(event.path);
    // The voices went with the instances above. This order matters, because the library refuses to
    // delete a buffer that a source still uses.
    for (const SoundSample& sample : bank.samples) {
        if (m_device) m_device->Forget(sample);
    }
    return AudioResult::OK;
}

Weak<SoundInstance> Audio::CreateInstance(std::string_view eventPath) {
    const auto found = m_events.find(eventPath);
    if (found == m_events.end()) return nullptr;
    Playable& event = found->second;
    // The running count becomes the turn of the instance, so successive instances of an event
    // begin with successive samples.
    return m_instances.emplace_back(
        New<SoundInstance>(++m_lastId, *event.bank, *event.description, event.instancesMade++));
}

SoundBus* Audio::FindBus(std::string_view path) {
    const auto found = m_buses.find(BusKey(path));
    // Buses are never erased, so the pointer stays good for as long as this object does.
    return found == m_buses.end() ? nullptr : &found->second;
}

void Audio::SetSuspended(bool suspended) {
    // A mix of no length passes the new pause state to the voices without moving time on.
    if (std::exchange(m_suspended, suspended) != suspended) Mix(0);
}

void Audio::Update(float seconds) {
    m_unloadedBanks.clear();
    Mix(seconds);
    // Over a copy, since a listener may play another sound. In most frames none has stopped, and nothing is copied.
    const auto unreported = [](const Ptr<SoundInstance>& instance) { return instance->m_stopUnreported; };
    if (std::ranges::any_of(m_instances, unreported)) {
        for (const Ptr<SoundInstance>& instance : std::vector(m_instances)) {
            // The flag is cleared before the callback, so a listener that starts and stops the
            // sound again gets another report in the next Update.
            if (!std::exchange(instance->m_stopUnreported, false)) continue;
            RunGuarded("a sound's stop callback", [&] { instance->OnStopped.Raise(*instance); });
        }
    }
    std::erase_if(m_instances, [](const Ptr<SoundInstance>& instance) {
        return instance->m_released && instance->State() == PlaybackState::STOPPED && !instance->m_stopUnreported;
    });
}

void Audio::Mix(float seconds) {
    // An unplugged device counts as none, and the sounds go on by the game's clock.
    AudioDevice* device = m_device && m_device->IsConnected() ? m_device.get() : nullptr;
    for (const Ptr<SoundInstance>& instance : m_instances) {
        SoundInstance::Destination destination{device, 1, m_suspended};
        auto route = m_routes.find(instance->m_event.bus);
        if (route == m_routes.end())
            route = m_routes.emplace(instance->m_event.bus, BusKey(instance->m_event.bus)).first;
        for (const auto& [key, bus] : m_buses) {
            // The route "bus:/sfx/riders/" starts with the keys of its parents too, so volumes of
            // 0.5 on "bus:/sfx/" and on itself leave 0.25. One paused bus on the way pauses the
            // sound.
            if (!route->second.starts_with(key)) continue;
            destination.volume *= std::max(0.0f, bus.volume);
            destination.paused |= bus.paused;
        }
        instance->Update(seconds, destination);
    }
}

}  // namespace engine
