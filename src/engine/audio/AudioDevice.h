#pragma once

namespace engine {

struct SoundSample;

/// How one voice sounds at the moment.
struct VoiceMix {
    float volume = 1;
    float pitch = 1;
    float lowPass = 0;
};

/// The mixer and what it plays into. One exists at a time.
class AudioDevice {
public:
    static constexpr int OFFLINE_RATE = 44100;

    /// One sample being played. It ends before its device, and before its sample is forgotten.
    class Voice {
    public:
        /// Null when the device has no voice left. It is silent until the first `Apply`.
        static std::unique_ptr<Voice> Create(AudioDevice& device, const SoundSample& sample, bool loop);
        Voice(const Voice&) = delete;
        ~Voice();

        void Apply(const VoiceMix& mix, bool paused);
        bool HasEnded() const;

    private:
        Voice() = default;

        uint32_t m_source = 0;
        uint32_t m_filter = 0;
    };

    /// The machine's sound output; null when it has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A mixer that plays only into `Render`, for measuring sound without hearing it.
    static std::unique_ptr<AudioDevice> OpenOffline();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// The next stretch of an offline device's output: left and right values in turn.
    std::vector<float> Render(float seconds);

    /// False once the output has been unplugged.
    bool IsConnected() const;

    /// Frees the device's copy of a sample.
    void Forget(const SoundSample& sample);

private:
    AudioDevice(void* device, void* context) : m_device(device), m_context(context) {}
    static std::unique_ptr<AudioDevice> Start(void* opened, const int* attributes);
    uint32_t BufferOf(const SoundSample& sample);

    // The library's handles.
    void* m_device;
    void* m_context;
    std::map<const SoundSample*, uint32_t> m_buffers;
};

}  // namespace engine
