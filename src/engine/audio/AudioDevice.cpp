/*
 * Plays samples through OpenAL, either to the speakers or into memory. Start makes the new context
 * current, and the calls that voices and buffers make act on that context without naming it. A
 * sample is uploaded when a voice first needs it, and later voices share the buffer until Forget.
 * Voices therefore have to go before the buffers they use, and before the device.
 */
#include "engine/audio/AudioDevice.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/audio/SoundBank.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

/// What is left of the high frequencies at the strongest low-pass: -60 dB.
constexpr float MUFFLED_GAIN = 0.001f;

ALint StateOf(ALuint source) {
    // If the query fails, this value remains and the source counts as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

/// The library reads its log level on its first call. Its own complaints about a missing device would only repeat
/// ours, so it stays quiet unless someone asked it to speak. The environment is written once, as the first device
/// opens.
void QuietLibrary() {
    static const bool quiet = setenv("ALSOFT_LOGLEVEL", "0", 0) == 0;
    (void)quiet;
}

}  // namespace

std::unique_ptr<AudioDevice::Voice> AudioDevice::Voice::Create(AudioDevice& device, const SoundSample& sample,
                                                               bool loop) {
    std::unique_ptr<Voice> voice(new Voice);
    // Clears any earlier error, so that the check at the end speaks for the calls in between.
    alGetError();
    alGenSources(1, &voice->m_source);
    alGenFilters(1, &voice->m_filter);
    alFilteri(voice->m_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alSourcei(voice->m_source, AL_BUFFER, ALint(device.BufferOf(sample)));
    alSourcei(voice->m_source, AL_LOOPING, loop);
    return alGetError() == AL_NO_ERROR ? std::move(voice) : nullptr;
}

AudioDevice::Voice::~Voice() {
    alDeleteSources(1, &m_source);
    alDeleteFilters(1, &m_filter);
}

void AudioDevice::Voice::Apply(const VoiceMix& mix, bool paused) {
    alSourcef(m_source, AL_GAIN, mix.volume);
    alSourcef(m_source, AL_PITCH, mix.pitch);
    // The exponent makes the muffling even in decibels: a low-pass of 0 gives a gain of 1, 0.5
    // gives about 0.032 (-30 dB) and 1 gives 0.001.
    alFilterf(m_filter, AL_LOWPASS_GAINHF, std::pow(MUFFLED_GAIN, mix.lowPass));
    // A source copies the filter's settings when it is attached, so it has to be attached again
    // after each change.
    alSourcei(m_source, AL_DIRECT_FILTER, ALint(m_filter));

    const ALint state = StateOf(m_source);
    // A source that has played to its end is in neither branch. It is not started again, and
    // HasEnded stays true until the voice is replaced.
    if (paused && state == AL_PLAYING) alSourcePause(m_source);
    if (!paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(m_source);
}

bool AudioDevice::Voice::HasEnded() const {
    // A voice that is paused or not yet started is in another state, so it does not count as
    // ended.
    return StateOf(m_source) == AL_STOPPED;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    QuietLibrary();
    auto speakers = Start(alcOpenDevice(nullptr), nullptr);
    if (!speakers) LogInfo("There is no sound device: the game runs silently");
    return speakers;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenOffline() {
    QuietLibrary();
    // Pairs of name and value, closed by a zero. Render allots two floats for each frame, so the
    // channels and the type must agree with it.
    constexpr ALCint FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 OFFLINE_RATE,
                                 0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), FORMAT);
}

std::unique_ptr<AudioDevice> AudioDevice::Start(void* opened, const int* attributes) {
    auto* device = static_cast<ALCdevice*>(opened);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context));
}

AudioDevice::~AudioDevice() {
    // Buffers are deleted while the context is still current. The context is then detached and
    // destroyed, and the device closes last.
    for (const auto& [sample, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_context));
    alcCloseDevice(static_cast<ALCdevice*>(m_device));
}

std::vector<float> AudioDevice::Render(float seconds) {
    // Half a second is 22050 frames, which makes 44100 values.
    const int frames = int(std::lround(seconds * OFFLINE_RATE));
    std::vector<float> values(2 * frames);
    alcRenderSamplesSOFT(static_cast<ALCdevice*>(m_device), values.data(), frames);
    return values;
}

bool AudioDevice::IsConnected() const {
    // A query that writes nothing leaves the device counted as connected.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(static_cast<ALCdevice*>(m_device), ALC_CONNECTED, 1, &connected);
    return connected;
}

uint32_t AudioDevice::BufferOf(const SoundSample& sample) {
    // A new entry starts at 0, which marks a sample not yet uploaded. The key is the sample's
    // address, so the sample must not move before Forget.
    ALuint& buffer = m_buffers[&sample];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sample.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sample.pcm.data(),
                     ALsizei(std::span(sample.pcm).size_bytes()), sample.rate);
    }
    return buffer;
}

void AudioDevice::Forget(const SoundSample& sample) {
    // A sample that was never played has no entry, and nothing happens.
    if (const auto entry = m_buffers.extract(&sample)) alDeleteBuffers(1, &entry.mapped());
}

}  // namespace engine
