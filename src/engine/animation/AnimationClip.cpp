#include "engine/animation/AnimationClip.h"

#include "engine/assets/BinaryArchive.h"

namespace engine {

namespace {

constexpr std::string_view SIGNATURE = "clip 1";

template <class T, class Blend>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time, Blend blend) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Keyframe<T>& previous = *(next - 1);
    return blend(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
}

template <class Timed>
void CheckTimes(const std::vector<Timed>& items) {
    float latest = 0;
    for (const Timed& item : items) {
        if (!std::isfinite(item.time) || item.time < latest) throw FormatError("the clip's times do not ascend");
        latest = item.time;
    }
}

template <class T>
void CheckKeys(const std::vector<Keyframe<T>>& keys) {
    CheckTimes(keys);
    for (const Keyframe<T>& key : keys) {
        if (!std::isfinite(glm::dot(key.value, key.value))) throw FormatError("a key of the clip is not a number");
    }
}

}  // namespace

void ClipTrack::Serialize(BinaryArchive& archive) {
    archive(target)(positions)(rotations)(scales);
}

void ClipEvent::Serialize(BinaryArchive& archive) {
    archive(time)(name);
}

void ClipDescription::Serialize(BinaryArchive& archive) {
    archive(length)(loop)(tracks)(events);
}

Bytes ClipDescription::Encode() const {
    return BinaryArchive::Write(SIGNATURE, *this);
}

float3 Sample(const std::vector<Keyframe<float3>>& keys, float time) {
    return SampleKeys(keys, time, [](float3 from, float3 to, float t) { return glm::mix(from, to, t); });
}

quaternion Sample(const std::vector<Keyframe<quaternion>>& keys, float time) {
    return SampleKeys(keys, time, [](quaternion from, quaternion to, float t) { return glm::slerp(from, to, t); });
}

Ptr<AnimationClip> AnimationClip::Decode(const AssetFile& file) {
    return New<AnimationClip>(file.name, BinaryArchive::Read<ClipDescription>(SIGNATURE, file.bytes));
}

AnimationClip::AnimationClip(std::string name, ClipDescription description)
    : m_name(std::move(name)), m_description(std::move(description)) {
    if (!std::isfinite(Length()) || Length() <= 0) throw FormatError("the clip has no length");
    CheckTimes(Events());
    for (const ClipTrack& track : Tracks()) {
        CheckKeys(track.positions);
        CheckKeys(track.rotations);
        CheckKeys(track.scales);
    }
}

}  // namespace engine
