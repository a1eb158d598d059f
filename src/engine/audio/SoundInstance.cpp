/*
 * Plays one event, with a voice for each layer and parameters that drive volume, pitch and
 * muffling through curves. Start only marks the state, and the next Update creates the voices,
 * since that is where the device is handed in. Later updates move the parameters, advance the
 * layers and then mix them, in that order, so a mix hears the new values. A layer without a voice
 * keeps time by itself, so the event ends even in silence.
 */
#include "engine/audio/SoundInstance.h"

#include "engine/audio/SoundBank.h"

namespace engine {

namespace {

constexpr float AT_ONCE = std::numeric_limits<float>::infinity();

// From 0.2 towards 1 with a step of 0.3 gives 0.5, and a step that would overshoot lands on the
// target. The step must not be negative, or the bounds of the clamp would cross.
float MoveTowards(float value, float target, float step) {
    return std::clamp(target, value - step, value + step);
}

AudioResult SetFactor(float& factor, float value) {
    // A refused value leaves the factor as it was.
    if (!std::isfinite(value) || value < 0) return AudioResult::INVALID_VALUE;
    factor = value;
    return AudioResult::OK;
}

}  // namespace

SoundInstance::SoundInstance(uint64_t id, const SoundBank& bank, const SoundEventDescription& event, size_t turn)
    : m_id(id), m_bank(bank), m_event(event) {
    // Parameters keep the order of the description, so one index serves both lists.
    for (const SoundParameter& parameter : event.parameters)
        m_parameters.push_back({parameter.initial, parameter.initial});
    for (const SoundLayer& layer : event.layers) m_layers.push_back({.description = &layer, .turn = turn, .mix{0}});
}

SoundInstance::~SoundInstance() = default;

const std::string& SoundInstance::Path() const {
    return m_event.path;
}

void SoundInstance::Start() {
    m_state = PlaybackState::STARTING;
    m_fadeOut = 1;
    // Starting again before the stop was reported drops that report. A sound that is already
    // playing begins anew, each layer with its next sample.
    m_stopUnreported = false;
}

void SoundInstance::Stop(StopMode mode) {
    if (m_state == PlaybackState::STOPPED) return;
    // A sound that has not begun has nothing to fade, and a fade of no length would divide by zero
    // in Advance. Both end at once.
    if (mode == StopMode::ALLOW_FADE_OUT && m_state != PlaybackState::STARTING && m_event.fadeOutSeconds > 0) {
        m_state = PlaybackState::STOPPING;
        return;
    }
    m_state = PlaybackState::STOPPED;
    // Audio raises the callback later, in its Update, so no listener runs from inside this call.
    m_stopUnreported = true;
    for (Layer& layer : m_layers) {
        layer.voice.reset();
        layer.mix.volume = 0;
    }
}

AudioResult SoundInstance::SetVolume(float volume) {
    return SetFactor(m_volume, volume);
}

AudioResult SoundInstance::SetPitch(float pitch) {
    return SetFactor(m_pitch, pitch);
}

std::optional<size_t> SoundInstance::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(m_event.parameters, name, &SoundParameter::name);
    if (found == m_event.parameters.end()) return std::nullopt;
    return found - m_event.parameters.begin();
}

std::optional<float> SoundInstance::Parameter(std::string_view name) const {
    const auto index = FindParameter(name);
    // This is the moving value, which may still be on its way to the one last set.
    return index ? std::optional(m_parameters[*index].current) : std::nullopt;
}

AudioResult SoundInstance::SetParameter(std::string_view name, float value) {
    const auto index = FindParameter(name);
    if (!index) return AudioResult::NOT_FOUND;
    // A clamp would let this value through, while an infinite one ends at the limit of the range.
    if (std::isnan(value)) return AudioResult::INVALID_VALUE;
    const SoundParameter& description = m_event.parameters[*index];
    ParameterState& parameter = m_parameters[*index];
    parameter.target = std::clamp(value, description.minimum, description.maximum);
    const bool isSounding = m_state == PlaybackState::PLAYING || m_state == PlaybackState::STOPPING;
    // Before the sound is heard there is nothing to glide from, so it begins at the value that was
    // set.
    if (description.seekSpeed <= 0 || !isSounding) parameter.current = parameter.target;
    return AudioResult::OK;
}

void SoundInstance::Update(float seconds, Destination destination) {
    destination.paused |= m_paused;
    // This happens even while paused: the voices are created, but wait unplayed until an unpaused
    // mix. No time is taken off the samples in this frame.
    if (m_state == PlaybackState::STARTING) {
        m_state = PlaybackState::PLAYING;
        for (Layer& layer : m_layers) PlayNextSample(layer, destination.device);
        seconds = AT_ONCE;  // nothing fades in
    } else if (m_state == PlaybackState::STOPPING && destination.paused) {
        // Time stands still in a pause, so the fade would not finish until the pause ended.
        Stop(StopMode::IMMEDIATE);
    } else if (m_state != PlaybackState::STOPPED && !destination.paused) {
        Advance(seconds, destination.device);
    }
    if (m_state == PlaybackState::STOPPED) return;
    // Paused sounds are mixed too, because Apply is what pauses their voices.
    for (Layer& layer : m_layers) Mix(layer, seconds, destination);
}

void SoundInstance::Advance(float seconds, AudioDevice* device) {
    SeekParameters(seconds);
    for (Layer& layer : m_layers) AdvanceLayer(layer, seconds, device);
    // With a fade of 0.25 seconds, a frame of 0.05 takes off 0.2. Stop enters this state only for
    // a fade longer than zero.
    if (m_state == PlaybackState::STOPPING) m_fadeOut -= seconds / m_event.fadeOutSeconds;
    // A looping layer always has a sample, so an event with one plays until it is stopped.
    if (m_fadeOut <= 0 || std::ranges::none_of(m_layers, &Layer::sample)) Stop(StopMode::IMMEDIATE);
}

void SoundInstance::SeekParameters(float seconds) {
    for (size_t i = 0; i < m_parameters.size(); ++i) {
        auto& [current, target] = m_parameters[i];
        // The two differ only for a parameter with a seek speed, since the others jump. At a speed
        // of 2, a frame of 0.1 seconds moves it by up to 0.2.
        if (current != target) current = MoveTowards(current, target, m_event.parameters[i].seekSpeed * seconds);
    }
}

void SoundInstance::AdvanceLayer(Layer& layer, float seconds, AudioDevice* device) {
    if (!layer.sample) return;
    // With a voice, the device's clock says when a sample is over; without one, the game's does.
    if (!device) layer.voice.reset();
    // Counts seconds of the sample, so at pitch 2 a sample of 3 seconds lasts 1.5. It is kept
    // beside a voice as well, so that the layer can carry on from here when the device is lost.
    layer.position += seconds * layer.mix.pitch;
    if (layer.voice ? !layer.voice->HasEnded() : layer.position < layer.sample->Seconds()) return;

    layer.voice.reset();
    layer.sample = nullptr;
    if (layer.description->loop) PlayNextSample(layer, device);
}

void SoundInstance::PlayNextSample(Layer& layer, AudioDevice* device) {
    const std::vector<std::string>& names = layer.description->samples;
    // The turn keeps counting across starts: with three samples, turn 4 picks the second.
    layer.sample = m_bank.FindSample(names[layer.turn++ % names.size()]);
    layer.position = 0;
    // The device repeats a lone sample without a gap. Several samples change over in the first
    // Update after one has ended.
    const bool isSeamless = layer.description->loop && names.size() == 1;
    layer.voice = device ? AudioDevice::Voice::Create(*device, *layer.sample, isSeamless) : nullptr;
}

VoiceMix SoundInstance::EvaluateCurves(const SoundLayer& layer) const {
    VoiceMix mix;
    for (const SoundCurve& curve : layer.curves) {
        const float value = curve.Evaluate(*Parameter(curve.parameter));
        switch (curve.property) {
            case SoundProperty::VOLUME: mix.volume *= value; break;
            case SoundProperty::PITCH: mix.pitch *= value; break;
            // The lower bound makes this a maximum: after 0.7, a curve that gives 0.2 changes
            // nothing.
            case SoundProperty::LOW_PASS: mix.lowPass = std::clamp(value, mix.lowPass, 1.0f); break;
        }
    }
    return mix;
}

void SoundInstance::Mix(Layer& layer, float seconds, const Destination& destination) {
    const SoundLayer& description = *layer.description;
    const VoiceMix driven = EvaluateCurves(description);
    // A fade of 2 seconds moves by 0.05 in a frame of 0.1. It smooths only the curves' volume,
    // while the other factors below act at once.
    const float fadeStep = description.fadeSeconds > 0 ? seconds / description.fadeSeconds : AT_ONCE;
    layer.fadedVolume = MoveTowards(layer.fadedVolume, driven.volume, fadeStep);

    const float volume = layer.fadedVolume * description.volume * m_volume * m_fadeOut * destination.volume;
    // Curves may go below zero, which counts as zero here. The mix is stored even without a voice,
    // because AdvanceLayer reads its pitch.
    layer.mix = {layer.sample ? std::max(0.0f, volume) : 0, std::max(0.0f, driven.pitch * description.pitch * m_pitch),
                 driven.lowPass};
    if (layer.voice) layer.voice->Apply(layer.mix, destination.paused);
}

}  // namespace engine
