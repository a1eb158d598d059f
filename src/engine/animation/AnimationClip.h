#pragma once

#include "engine/assets/AssetSource.h"

namespace engine {

class BinaryArchive;

template <class T>
struct Keyframe {
    /// In seconds.
    float time = 0;
    T value{};
};

/// The motion of one scene object in its parent's space. Keys ascend in time and are joined by straight lines.
/// A channel without keys is left to whoever else moves the object.
struct ClipTrack {
    /// The object's path from the animator's (see `SceneObject::Resolve`); a bone's name is enough.
    std::string target;
    std::vector<Keyframe<float3>> positions = {};
    std::vector<Keyframe<quaternion>> rotations = {};
    std::vector<Keyframe<float3>> scales = {};

    void Serialize(BinaryArchive& archive);
};

struct ClipEvent {
    float time = 0;
    std::string name;

    void Serialize(BinaryArchive& archive);
};

/// A clip as a content tool fills it in.
struct ClipDescription {
    /// In seconds.
    float length = 1;
    bool loop = false;
    std::vector<ClipTrack> tracks = {};
    /// In ascending time.
    std::vector<ClipEvent> events = {};

    /// The bytes of its ".anim" file.
    Bytes Encode() const;
    void Serialize(BinaryArchive& archive);
};

/// The value of a channel, which has at least one key, at a time. Before the first key and after the last it holds.
float3 Sample(const std::vector<Keyframe<float3>>& keys, float time);
quaternion Sample(const std::vector<Keyframe<quaternion>>& keys, float time);

/// Keyed motion of a tree of scene objects, played by an `Animator`.
class AnimationClip : public Object {
public:
    static constexpr std::string_view EXTENSION = ".anim";
    static Ptr<AnimationClip> Decode(const AssetFile& file);

    /// Raises `FormatError` for a length that is not positive, times out of order or values that are not numbers.
    AnimationClip(std::string name, ClipDescription description);

    const std::string& Name() const { return m_name; }
    float Length() const { return m_description.length; }
    bool IsLooping() const { return m_description.loop; }
    const std::vector<ClipTrack>& Tracks() const { return m_description.tracks; }
    const std::vector<ClipEvent>& Events() const { return m_description.events; }

private:
    std::string m_name;
    ClipDescription m_description;
};

}  // namespace engine
