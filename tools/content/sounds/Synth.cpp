/*
 * Renders JSON recipes into mono waves of floats and converts them to 16-bit samples. Render
 * either mixes a list of voices or plays a sequence of patterns; both go through AddVoice, which
 * adds onto the wave and lengthens it when needed. The callers then bring the wave to its final
 * length. Noise comes from a seeded generator that one recipe's voices share, so the order of the
 * voices affects the result. Levels are free until ToPcm scales the loudest value to the wanted
 * peak.
 */
#include "content/sounds/Synth.h"

namespace Content::Synth {
namespace {

using namespace Kandrel;

using engine::Json;

float Number(const Json& json, std::string_view key, float fallback) {
    const Json* value = json.Find(key);
    return value ? float(value->AsNumber()) : fallback;
}

/// A small generator whose numbers depend on nothing but its seed.
class Noise {
public:
    // The + 1 keeps seed 0 from giving state 0, which the shifts below could never leave.
    explicit Noise(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    float Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Maps the 32-bit state onto -1 to 1.
        return float(m_state) / float(std::numeric_limits<uint32_t>::max()) * 2 - 1;
    }

private:
    uint32_t m_state;
};

/// One voice: a source, its pitch moving from one frequency to another, an envelope and filters.
void AddVoice(Wave& out, const Json& voice, float start, float frequencyScale, Noise& noise) {
    const std::string wave = voice["wave"].IsString() ? voice["wave"].AsString() : "sine";
    const float seconds = Number(voice, "seconds", 0.2f);
    const float attack = Number(voice, "attack", 0.002f);
    // Defaults to the voice's length, so that the sound falls to roughly 1/e by its end.
    const float decay = Number(voice, "decay", seconds);
    const float volume = Number(voice, "volume", 1);
    float from = 440, to = 440;
    if (const Json* frequency = voice.Find("freq")) {
        if (frequency->IsNumber()) {
            from = to = float(frequency->AsNumber());
        } else {
            from = float(frequency->AsArray().at(0).AsNumber());
            to = float(frequency->AsArray().at(1).AsNumber());
        }
    }
    // A sequence transposes the voice this way; both ends are scaled, so a glide keeps its
    // interval.
    from *= frequencyScale;
    to *= frequencyScale;
    const float lowpass = Number(voice, "lowpass", 0), highpass = Number(voice, "highpass", 0);
    const float tremolo = Number(voice, "tremolo", 0), tremoloDepth = Number(voice, "tremoloDepth", 0);
    // Smoothing factors of one-pole filters. A cutoff of 0 turns a filter off: with lowAlpha 1
    // `low` equals the input, and with highAlpha 0 `high` stays 0 and nothing is subtracted.
    const float lowAlpha = lowpass > 0 ? 1 - std::exp(-2 * glm::pi<float>() * lowpass / RATE) : 1;
    const float highAlpha = highpass > 0 ? 1 - std::exp(-2 * glm::pi<float>() * highpass / RATE) : 0;

    const int first = int(start * RATE), count = int(seconds * RATE);
    // Grows the wave but never shortens it, because other voices may reach further.
    if (int(out.size()) < first + count) out.resize(first + count, 0);
    double phase = 0;
    float low = 0, high = 0;
    for (int i = 0; i < count; ++i) {
        const float t = float(i) / RATE;
        // The glide is even in pitch, not in hertz: from 880 to 220 it passes 440 halfway. Both
        // ends must be above zero.
        const float frequency = from * std::pow(to / from, t / seconds);
        // The phase is summed up step by step, so a moving pitch causes no jumps in the wave.
        // Keeping only the fraction preserves precision in long sounds.
        phase += frequency / RATE;
        phase -= std::floor(phase);
        const float p = float(phase);
        float value = 0;
        if (wave == "sine")
            value = std::sin(2 * glm::pi<float>() * p);
        else if (wave == "square")
            value = p < 0.5f ? 1 : -1;
        else if (wave == "saw")
            value = 2 * p - 1;
        else if (wave == "triangle")
            value = 4 * std::abs(p - 0.5f) - 1;
        else if (wave == "noise")
            value = noise.Next();
        else
            throw FormatError(fmt::format("there is no wave \"{}\"", wave));
        low += (value - low) * lowAlpha;
        // `high` follows the slow part of the signal; subtracting it below leaves the fast part.
        high += (low - high) * highAlpha;
        float shaped = low - high;
        // The envelope: a straight rise, then a fall by e every `decay` seconds, and a short fade at the end.
        float envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        // The factor is 1 until 4 ms before the end, 0.5 at 2 ms and then runs towards 0, so the
        // voice does not stop with a click.
        envelope *= std::min(1.0f, (seconds - t) / 0.004f);
        // With a depth of 0.5 the loudness swings between 1 and 0.5 of the envelope.
        if (tremolo > 0) envelope *= 1 - tremoloDepth * 0.5f * (1 + std::sin(2 * glm::pi<float>() * tremolo * t));
        out[first + i] += shaped * envelope * volume;
    }
}

/// Semitones above A4, or a name such as "C3", to a frequency.
float NoteFrequency(const Json& note) {
    if (note.IsNumber()) return float(note.AsNumber());
    static const std::map<char, int> STEPS{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
    const std::string& name = note.AsString();
    if (name.size() < 2 || !STEPS.contains(name[0])) throw FormatError(fmt::format("\"{}\" is no note", name));
    // Steps count from A within an octave that begins at C. "C3" gives -9 + (3 - 4) * 12 = -21
    // semitones, or about 130.8 Hz.
    int semitones = STEPS.at(name[0]);
    size_t at = 1;
    if (name[at] == '#') ++semitones, ++at;
    if (name[at] == 'b') --semitones, ++at;
    semitones += (std::stoi(name.substr(at)) - 4) * 12;
    return 440 * std::pow(2.0f, float(semitones) / 12);
}

/// A loop on a beat: each track plays its voice on the steps of its pattern marked "x", at the next of its notes.
Wave RenderSequence(const Json& sequence, uint32_t seed) {
    const float bpm = Number(sequence, "bpm", 120);
    const int stepsPerBeat = int(Number(sequence, "stepsPerBeat", 4));
    // At 120 beats a minute and 4 steps to a beat, a step lasts 60 / 120 / 4 = 0.125 seconds.
    const float stepSeconds = 60 / bpm / float(stepsPerBeat);
    int length = 0;
    for (const Json& track : sequence["tracks"].AsArray()) {
        // The longest pattern sets the length of the loop; shorter ones are not repeated and fall
        // silent.
        length = std::max(length, int(track["pattern"].AsString().size()));
    }
    Wave out(size_t(float(length) * stepSeconds * RATE), 0);
    Noise noise(seed);
    for (const Json& track : sequence["tracks"].AsArray()) {
        const std::string& pattern = track["pattern"].AsString();
        const Json::Array notes = track["notes"].IsArray() ? track["notes"].AsArray() : Json::Array{};
        size_t note = 0;
        for (size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] != 'x') continue;
            float scale = 1;
            // Notes advance on played steps only and start over when they run out. The scale is
            // relative to 440, the default pitch of a voice, so a voice without "freq" sounds the
            // note itself.
            if (!notes.empty()) scale = NoteFrequency(notes[note++ % notes.size()]) / 440;
            AddVoice(out, track["voice"], float(step) * stepSeconds, scale, noise);
        }
    }
    // What rings past the end comes round to the start.
    const size_t loop = size_t(float(length) * stepSeconds * RATE);
    for (size_t i = loop; i < out.size(); ++i) out[i - loop] += out[i];
    // Voices may have lengthened the wave; cutting it back to whole steps keeps the repeat on the
    // beat.
    out.resize(loop);
    return out;
}

}  // namespace

Wave Render(const Json& recipe, uint32_t seed) {
    if (const Json* sequence = recipe.Find("sequence")) return RenderSequence(*sequence, seed);
    Wave out(size_t(Number(recipe, "seconds", 0.2f) * RATE), 0);
    Noise noise(seed);
    for (const Json& voice : recipe["voices"].AsArray()) AddVoice(out, voice, Number(voice, "delay", 0), 1, noise);
    // Here a voice that runs past the recipe's length is cut off, not wrapped round as in a
    // sequence.
    out.resize(size_t(Number(recipe, "seconds", 0.2f) * RATE));
    return out;
}

void CloseLoop(Wave& wave, float seconds) {
    // At most half of the wave, so the blended start and the tail that it takes from do not
    // overlap.
    const size_t fade = std::min(size_t(seconds * RATE), wave.size() / 2);
    for (size_t i = 0; i < fade; ++i) {
        const float t = float(i) / float(fade);
        // With 1000 samples and a fade of 100, sample 0 becomes the old sample 900, and the wave
        // then ends at 899. The jump back to the start therefore continues the old sound.
        wave[i] = wave[i] * t + wave[wave.size() - fade + i] * (1 - t);
    }
    wave.resize(wave.size() - fade);
}

std::vector<int16_t> ToPcm(const Wave& wave, float peak) {
    float loudest = 0;
    for (float value : wave) loudest = std::max(loudest, std::abs(value));
    // A silent wave gets gain 0, which avoids a division by zero.
    const float gain = loudest > 0 ? peak / loudest : 0;
    std::vector<int16_t> pcm;
    pcm.reserve(wave.size());
    // A peak of 0.35 puts the loudest sample at 11468. The clamp matters for a peak above 1, which
    // would overflow 16 bits.
    for (float value : wave) pcm.push_back(int16_t(std::lround(glm::clamp(value * gain, -1.0f, 1.0f) * 32767)));
    return pcm;
}

}  // namespace Content::Synth
