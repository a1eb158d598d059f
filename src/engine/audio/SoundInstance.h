#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/serialization/EnumNames.h"

namespace engine {

class Audio;
struct SoundBank;
struct SoundEventDescription;
struct SoundLayer;

enum class AudioResult { OK, BAD_FORMAT, ALREADY_LOADED, NOT_FOUND, INVALID_VALUE };
ENUM_NAMES(AudioResult, OK, BAD_FORMAT, ALREADY_LOADED, NOT_FOUND, INVALID_VALUE)

enum class PlaybackState { STOPPED, STARTING, PLAYING, STOPPING };
enum class StopMode { ALLOW_FADE_OUT, IMMEDIATE };

/// One playing of an event. `Audio` owns it, so its handle is a `Weak`, which is empty once the instance has been
/// released and has stopped, or its bank was unloaded. Changes are heard from the next `Audio::Update`.
class SoundInstance : public Object {
public:
    /// Made by `Audio::CreateInstance`.
    SoundInstance(uint64_t id, const SoundBank& bank, const SoundEventDescription& event, size_t turn);
    ~SoundInstance() override;

    /// Unique, for log lines.
    uint64_t Id() const { return m_id; }
    const std::string& Path() const;
    PlaybackState State() const { return m_state; }

    /// Plays from the beginning.
    void Start();
    void Stop(StopMode mode);
    /// Lets the instance go as soon as it is stopped.
    void Release() { m_released = true; }

    bool IsPaused() const { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }

    /// Both are factors, and not negative.
    float Volume() const { return m_volume; }
    AudioResult SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    AudioResult SetPitch(float pitch);

    /// The value that a parameter has reached on its way to the one that was set; none for an unknown name.
    std::optional<float> Parameter(std::string_view name) const;
    /// The value is clamped to the parameter's range.
    AudioResult SetParameter(std::string_view name, float value);

    /// How a layer sounded at the last update, its buses included, with or without a device.
    VoiceMix LayerMix(size_t layer) const { return m_layers.at(layer).mix; }

    /// Raised by the update after it has stopped, by itself or by `Stop`.
    Event<SoundInstance&> OnStopped;

private:
    friend class Audio;

    struct ParameterState {
        float current;
        float target;
    };

    struct Layer {
        const SoundLayer* description;
        size_t turn;
        /// Null once it has ended.
        const SoundSample* sample = nullptr;
        double position = 0;
        float fadedVolume = 0;
        VoiceMix mix;
        std::unique_ptr<AudioDevice::Voice> voice;
    };

    /// What the instance plays into during one update.
    struct Destination {
        AudioDevice* device;
        float volume;
        bool paused;
    };

    void Update(float seconds, Destination destination);
    void Advance(float seconds, AudioDevice* device);
    void SeekParameters(float seconds);
    void AdvanceLayer(Layer& layer, float seconds, AudioDevice* device);
    void PlayNextSample(Layer& layer, AudioDevice* device);
    void Mix(Layer& layer, float seconds, const Destination& destination);
    VoiceMix EvaluateCurves(const SoundLayer& layer) const;
    std::optional<size_t> FindParameter(std::string_view name) const;

    uint64_t m_id;
    const SoundBank& m_bank;
    const SoundEventDescription& m_event;
    std::vector<ParameterState> m_parameters;
    std::vector<Layer> m_layers;
    PlaybackState m_state = PlaybackState::STOPPED;
    float m_volume = 1;
    float m_pitch = 1;
    float m_fadeOut = 1;
    bool m_paused = false;
    bool m_released = false;
    bool m_stopUnreported = false;
};

}  // namespace engine
