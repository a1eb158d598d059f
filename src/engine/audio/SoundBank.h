#pragma once

#include "engine/serialization/EnumNames.h"

namespace engine {

class Archive;

/// A recording of 16-bit frames, with the channels interleaved.
struct SoundSample {
    std::string name;
    int rate = 44100;
    /// One or two.
    int channels = 1;
    std::vector<int16_t> pcm;

    double Seconds() const { return double(pcm.size()) / channels / rate; }
};

/// A value of an instance that the game sets, and that curves turn into sound.
struct SoundParameter {
    std::string name;
    float minimum = 0;
    float maximum = 1;
    float initial = 0;
    /// Units per second at which it moves to a new value; 0 to jump.
    float seekSpeed = 0;

    void Serialize(Archive& archive);
};

/// `VOLUME` and `PITCH` are factors. `LOW_PASS` runs from 0, open, to 1, muffled; the strongest curve counts.
enum class SoundProperty { VOLUME, PITCH, LOW_PASS };
ENUM_NAMES(SoundProperty, VOLUME, PITCH, LOW_PASS)

/// Drives a property from a parameter, along straight lines between points and level beyond them.
struct SoundCurve {
    std::string parameter;
    SoundProperty property = SoundProperty::VOLUME;
    /// (parameter, property), in the order of the parameter.
    std::vector<std::array<float, 2>> points;

    float Evaluate(float value) const;
    void Serialize(Archive& archive);
};

/// One voice of an event.
struct SoundLayer {
    /// A looping layer plays these in turn for ever. Any other plays one of them: the next at each start.
    std::vector<std::string> samples;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    std::vector<SoundCurve> curves;
    /// How long its volume takes from nothing to full when a parameter jumps, so that layers cross-fade.
    float fadeSeconds = 0;

    void Serialize(Archive& archive);
};

/// Something that the game plays. An instance stops by itself when all its layers have ended.
struct SoundEventDescription {
    /// Such as "event:/UI/click".
    std::string path;
    /// "bus:/" is the master. "bus:/SFX/Riders" feeds "bus:/SFX", which feeds the master.
    std::string bus = "bus:/";
    std::vector<SoundParameter> parameters;
    std::vector<SoundLayer> layers;
    /// The length of a stop that is allowed to fade.
    float fadeOutSeconds = 0.25f;

    void Serialize(Archive& archive);
};

/// Events and the samples that they play, as one file.
struct SoundBank {
    /// Such as "bank:/Master".
    std::string path;
    std::vector<SoundSample> samples;
    std::vector<SoundEventDescription> events;

    /// Both raise `FormatError` for a bank that does not hold together.
    Bytes ToBytes() const;
    static SoundBank FromBytes(ByteSpan bytes);

    /// Null for an unknown name.
    const SoundSample* FindSample(std::string_view name) const;
};

}  // namespace engine
