/*
 * Plays one event of the sound banks and steers the instances that callers keep under ids of their
 * own. The constructor resolves the path once to a reference, and every new instance is made from
 * that reference's path. Both forms of Play end in CreateAndStart, but only a play with an id that
 * is not one-shot enters its result in the map. The methods that stop, pause or tune an instance
 * reach it through Kept, which also drops entries whose instance has gone. The map holds weak
 * pointers, so an entry can outlive its instance and must be tested before use.
 */
#include "game/shell/sound/SoundEvent.h"

#include "engine/Engine.h"
#include "framework/app/Log.h"
#include "game/shell/Game.h"
#include "game/shell/sound/FMODExtensions.h"
#include "game/shell/sound/FMODManager.h"

namespace Scrimlands {

namespace {

engine::Audio& Audio() {
    return engine::Engine::Current().Audio();
}

// STARTING counts too, so a second play right after the first does not take the instance for one
// that has ended.
bool IsPlayingOrStarting(const engine::SoundInstance& instance) {
    return instance.State() == engine::PlaybackState::PLAYING || instance.State() == engine::PlaybackState::STARTING;
}

std::string HandleText(const engine::SoundInstance& instance) {
    return std::to_string(instance.Id());
}

}  // namespace

SoundEvent::SoundEvent(std::string path, bool& found) : SoundEvent(Game::FMODManager(), std::move(path), found) {}

// The manager looks events up by full path, so "/Music/Playlist" is asked for as
// "event:/Music/Playlist". On a miss m_reference keeps its default, which the guid test in Play
// with an id is there to catch.
SoundEvent::SoundEvent(const FMODManager& manager, std::string path, bool& found) : m_path(std::move(path)) {
    const std::optional<engine::SoundEventReference> reference = manager.FindReference("event:" + m_path);
    found = reference.has_value();
    if (!found) {
        Log::Error("no reference found for path: " + m_path);
        return;
    }
    m_reference = *reference;
}

Weak<engine::SoundInstance> SoundEvent::Play() {
    Log::Warning("play one-shot sound: " + m_path);
    return CreateAndStart(true);
}

Weak<engine::SoundInstance> SoundEvent::CreateAndStart(bool releaseWhenStopped) {
    const Weak<engine::SoundInstance> instance = Audio().CreateInstance(m_reference.path);
    if (!instance) {
        Log::Error("instance not valid");
        return {};
    }
    // A kept instance stays until it is stopped by its id, so that a loop that has ended can be started again.
    if (releaseWhenStopped) {
        // Nobody will stop this instance by id, so it releases itself. The handler goes in before
        // Start, so that no stop can come ahead of it.
        instance->OnStopped.Add(instance.Get(), [](engine::SoundInstance& stopped) { stopped.Release(); });
    }
    instance->Start();
    Log::Info("instance created and started: " + HandleText(*instance));
    return instance;
}

Weak<engine::SoundInstance> SoundEvent::Play(const std::string& instanceId, bool oneShot, bool restartIfPlaying) {
    Log::Warning(fmt::format("play sound: {}, {}", m_path, instanceId));
    if (m_reference.guid == engine::Guid()) {
        Log::Error("no event reference found for path: " + m_path);
        return {};
    }
    // A one-shot passes the map by in both directions: it neither reuses nor disturbs an instance
    // kept under the same id.
    if (!oneShot) {
        if (const auto kept = m_instances.find(instanceId); kept != m_instances.end()) {
            engine::SoundInstance* instance = kept->second.instance.Get();
            if (instance && !IsPlayingOrStarting(*instance)) {
                instance->Start();
                Log::Info("instance restarted: " + HandleText(*instance));
                return instance;
            }
            // Playing "music" twice without restartIfPlaying gives the same instance back; with
            // it, the second call stops the first instance and makes a new one.
            if (instance && !restartIfPlaying) {
                Log::Info("instance already playing - continue playing: " + HandleText(*instance));
                return instance;
            }
            if (instance) {
                Log::Info("instance already playing - restarting...");
                instance->Stop(engine::StopMode::IMMEDIATE);
                instance->Release();
            } else {
                Log::Error(fmt::format("instance with handle: {} does not exist, creating a new instance...",
                                       kept->second.handle));
            }
            // A replaced and a dead instance both leave the map here, so if the creation below
            // fails, no stale entry stays under the id.
            m_instances.erase(kept);
        }
    }
    const Weak<engine::SoundInstance> created = CreateAndStart(oneShot);
    if (created && !oneShot) m_instances[instanceId] = {created, created->Id()};
    return created;
}

// May erase the entry it looks up, so callers must not hold an iterator into m_instances across
// this call. An id reported as dead once is reported as unknown the next time.
engine::SoundInstance* SoundEvent::Kept(const std::string& instanceId, std::string_view deadMessage) {
    const auto kept = m_instances.find(instanceId);
    if (kept == m_instances.end()) {
        Log::Error(fmt::format("no active instance: {}, {}", m_path, instanceId));
        return nullptr;
    }
    if (!kept->second.instance) {
        Log::Error(std::string(deadMessage));
        m_instances.erase(kept);
        return nullptr;
    }
    return kept->second.instance.Get();
}

// Neither logs nor erases, unlike Kept, so it suits a plain query. Null stands for an unknown id
// as well as for an instance that has gone.
engine::SoundInstance* SoundEvent::Instance(const std::string& instanceId) const {
    const auto kept = m_instances.find(instanceId);
    return kept == m_instances.end() ? nullptr : kept->second.instance.Get();
}

void SoundEvent::Stop(const std::string& instanceId, engine::StopMode stopMode) {
    Log::Warning(fmt::format("stop sound: {}, {}", m_path, instanceId));
    engine::SoundInstance* instance = Kept(instanceId, "instance does not exist, skipping");
    if (!instance) return;
    Log::Info("stopping sound: " + HandleText(*instance));
    instance->Stop(stopMode);
    instance->Release();
    // The id is forgotten at once, whatever the stop mode, so a later play under it makes a new
    // instance.
    m_instances.erase(instanceId);
}

void SoundEvent::StopAllInstances() {
    // Stop erases from m_instances, which would break a loop running over the map itself, so the
    // ids are copied first. One-shot instances are not in the map and play on.
    std::vector<std::string> ids;
    for (const auto& [id, instance] : m_instances) ids.push_back(id);
    for (const std::string& id : ids) Stop(id, engine::StopMode::IMMEDIATE);
}

void SoundEvent::SetPause(const std::string& instanceId, bool value) {
    Log::Warning(fmt::format("set pause ({}) for sound: {}, {}", value, m_path, instanceId));
    engine::SoundInstance* instance = Kept(instanceId, "instance for " + instanceId + " does not exist");
    // An instance already in the wanted state is left alone, so the log line below marks a real
    // change.
    if (!instance || instance->IsPaused() == value) return;
    instance->SetPaused(value);
    Log::Info(fmt::format("set pause: {}", value));
}

// The value goes to the living instance and is not stored here: a new instance made later under
// the same id starts without it. The same holds for volume and pitch.
void SoundEvent::SetParameter(const std::string& instanceId, const std::string& paramName, float paramValue) {
    engine::SoundInstance* instance = Kept(instanceId, "instance for " + instanceId + " does not exist");
    if (instance) FMODExtensions::checkResult(instance->SetParameter(paramName, paramValue));
}

void SoundEvent::SetVolume(const std::string& instanceId, float volume) {
    Log::Warning(fmt::format("Set volume for instance {}, {}", m_path, instanceId));
    engine::SoundInstance* instance = Kept(instanceId, "instance for " + instanceId + " does not exist");
    if (!instance) return;
    FMODExtensions::checkResult(instance->SetVolume(volume));
    Log::Info(fmt::format("volume changed: {}", volume));
}

void SoundEvent::SetPitch(const std::string& instanceId, float pitch) {
    engine::SoundInstance* instance = Kept(instanceId, "instance for " + instanceId + " does not exist");
    if (instance) FMODExtensions::checkResult(instance->SetPitch(pitch));
}

}  // namespace Scrimlands
