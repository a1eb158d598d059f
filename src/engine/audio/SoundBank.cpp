/*
 * Converts a sound bank to bytes and back, and refuses one that is inconsistent in either
 * direction. The index carries the events and the size of each sample, and the raw sample data
 * follows in the same order, so reading is a matter of taking pieces off the front. Playback looks
 * up samples and parameters without checking the results, and relies on the validation here.
 * Faults are raised as FormatError.
 */
#include "engine/audio/SoundBank.h"

#include <bit>

#include "engine/serialization/Archive.h"

namespace engine {

namespace {

// A bank file is the signature, the 32-bit size of the index, the index as JSON, and the samples one after another.
constexpr std::string_view SIGNATURE = "SNDBANK1";
// The size and the samples are copied as raw memory, so the byte order of the file has to be that
// of the machine.
static_assert(std::endian::native == std::endian::little);

constexpr int MAX_RATE = 192000;

struct SampleEntry {
    std::string name;
    int rate = 0;
    int channels = 0;
    // Counts single 16-bit values, not frames: a second of stereo at 44100 has 88200 of them, or
    // 176400 bytes.
    uint32_t values = 0;

    void Serialize(Archive& archive) { archive("name", name)("rate", rate)("channels", channels)("values", values); }
};

struct Index {
    std::string path;
    std::vector<SampleEntry> samples;
    std::vector<SoundEventDescription> events;

    void Serialize(Archive& archive) { archive("path", path)("samples", samples)("events", events); }
};

void Require(bool condition, std::string_view subject, std::string_view fault) {
    if (!condition) throw FormatError(fmt::format("{}: {}", subject, fault));
}

// Checks what SoundInstance takes for granted: it divides by the number of samples in a layer, and
// dereferences the samples and parameters that it finds by name.
void Validate(const SoundBank& bank, const SoundEventDescription& event, const SoundLayer& layer) {
    Require(!layer.samples.empty(), event.path, "a layer has no sample");
    for (const std::string& name : layer.samples) Require(bank.FindSample(name), event.path, "no sample " + name);
    for (const SoundCurve& curve : layer.curves) {
        Require(std::ranges::count(event.parameters, curve.parameter, &SoundParameter::name) == 1, event.path,
                "no single parameter " + curve.parameter);
        // Two points may share a position, which makes a step in the curve. Evaluate reads the
        // first and last points unasked, so an empty curve cannot pass.
        Require(!curve.points.empty() && std::ranges::is_sorted(curve.points, {}, [](auto point) { return point[0]; }),
                event.path, "a curve needs points, in order");
    }
}

void Validate(const SoundBank& bank) {
    for (const SoundSample& sample : bank.samples) {
        // The search returns the first match, so a second sample of the same name finds the other
        // one's address and fails.
        Require(bank.FindSample(sample.name) == &sample, sample.name, "is defined twice");
        // This also keeps zero out of the divisions by rate and channels, including the remainder
        // taken in the next check.
        Require(sample.rate > 0 && sample.rate <= MAX_RATE && (sample.channels == 1 || sample.channels == 2),
                sample.name, "has an unsupported format");
        Require(!sample.pcm.empty() && sample.pcm.size() % sample.channels == 0, sample.name, "needs whole frames");
    }
    std::set<std::string> paths;
    for (const SoundEventDescription& event : bank.events) {
        Require(paths.insert(event.path).second, event.path, "is defined twice");
        // Every route thus begins with the key of the master bus, whose volume and pause reach all
        // events.
        Require(event.bus.starts_with("bus:/"), event.path, "its bus does not start with \"bus:/\"");
        for (const SoundParameter& parameter : event.parameters) {
            // A value that is not a number fails these comparisons. They also ensure that the
            // minimum is not above the maximum, as the clamp in SetParameter requires.
            Require(parameter.minimum <= parameter.initial && parameter.initial <= parameter.maximum, event.path,
                    parameter.name + " starts outside its range");
        }
        for (const SoundLayer& layer : event.layers) Validate(bank, event, layer);
    }
}

// Returns the first bytes and moves the caller's view past them: taking 4 of 10 leaves 6. The
// length is checked first, because a span must not be cut beyond its end.
ByteSpan Take(ByteSpan& bytes, size_t count) {
    Require(count <= bytes.size(), "sound bank", "is cut short");
    return std::exchange(bytes, bytes.subspan(count)).first(count);
}

void Append(Bytes& bytes, const void* data, size_t size) {
    bytes.insert(bytes.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
}

}  // namespace

void SoundParameter::Serialize(Archive& archive) {
    archive("name", name)("minimum", minimum)("maximum", maximum)("initial", initial)("seekSpeed", seekSpeed);
}

void SoundCurve::Serialize(Archive& archive) {
    archive("parameter", parameter)("property", property)("points", points);
}

void SoundLayer::Serialize(Archive& archive) {
    archive("samples", samples)("loop", loop)("volume", volume)("pitch", pitch)("curves", curves);
    archive("fadeSeconds", fadeSeconds);
}

void SoundEventDescription::Serialize(Archive& archive) {
    archive("path", path)("bus", bus)("parameters", parameters)("layers", layers)("fadeOutSeconds", fadeOutSeconds);
}

float SoundCurve::Evaluate(float value) const {
    // Finds the first point beyond the value. With points (0, 0) and (10, 1), a value of 2.5 gives
    // 0.25. The point before it is at or below the value, so the divisor is above zero even where
    // points share a position.
    const auto after = std::ranges::find_if(points, [=](auto point) { return point[0] > value; });
    if (after == points.begin()) return points.front()[1];
    if (after == points.end()) return points.back()[1];
    const auto from = after[-1], to = *after;
    return std::lerp(from[1], to[1], (value - from[0]) / (to[0] - from[0]));
}

const SoundSample* SoundBank::FindSample(std::string_view name) const {
    const auto found = std::ranges::find(samples, name, &SoundSample::name);
    // The pointer leads into the vector, so it lasts only until samples are added or removed.
    return found == samples.end() ? nullptr : &*found;
}

Bytes SoundBank::ToBytes() const {
    Validate(*this);
    Index index{.path = path, .events = events};
    for (const SoundSample& sample : samples) {
        index.samples.push_back({sample.name, sample.rate, sample.channels, uint32_t(sample.pcm.size())});
    }
    const std::string json = Write(index).ToString();
    const uint32_t size = json.size();

    Bytes bytes = Kandrel::ToBytes(SIGNATURE);
    Append(bytes, &size, sizeof size);
    Append(bytes, json.data(), json.size());
    // The data carries no names or marks, so it must follow the order of the index.
    for (const SoundSample& sample : samples) Append(bytes, sample.pcm.data(), std::span(sample.pcm).size_bytes());
    return bytes;
}

SoundBank SoundBank::FromBytes(ByteSpan bytes) {
    Require(AsText(Take(bytes, SIGNATURE.size())) == SIGNATURE, "sound bank", "has the wrong signature");
    uint32_t size = 0;
    std::memcpy(&size, Take(bytes, sizeof size).data(), sizeof size);
    Index index = Read<Index>(Json::Parse(AsText(Take(bytes, size))));

    SoundBank bank{.path = std::move(index.path), .events = std::move(index.events)};
    for (const SampleEntry& entry : index.samples) {
        // Taking the data first means that a count larger than the file fails before memory is set
        // aside for it.
        const ByteSpan data = Take(bytes, entry.values * sizeof(int16_t));
        bank.samples.push_back({entry.name, entry.rate, entry.channels, std::vector<int16_t>(entry.values)});
        // The index can have any length, so the data may start at an odd address. Copying bytes
        // avoids reading it as 16-bit values in place.
        std::ranges::copy(data, reinterpret_cast<uint8_t*>(bank.samples.back().pcm.data()));
    }
    Validate(bank);
    return bank;
}

}  // namespace engine
