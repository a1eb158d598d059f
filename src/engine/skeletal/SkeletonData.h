#pragma once

namespace engine {

class Json;
class Resources;

/// A placement in the plane, with y upward: scaled, turned counter-clockwise by degrees, then moved.
struct Placement2D {
    float2 position;
    float rotation = 0;
    float2 scale{1};

    float3x3 Matrix() const;
};

struct BoneData {
    std::string name;
    /// An earlier bone; -1 for a root.
    int parent = -1;
    Placement2D setup;
};

/// A place in the drawing order, which shows at most one attachment on a bone.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;
    float4 color{1};
};

/// A unit square about its centre, placed on a bone.
struct Attachment {
    Placement2D placement;
    /// Its picture on the skeleton's texture: left, bottom, right and top, with v upward.
    float4 region;
    float4 color{1};
    /// Is not drawn, but cuts off the slots after it.
    bool clips = false;
};

struct Skin {
    std::string name;
    /// By slot and attachment name.
    std::map<std::pair<int, std::string>, Attachment> attachments;
};

/// The keys of one property of one bone or slot. Those of a bone are relative to its setup pose.
struct Timeline {
    enum class Property { POSITION, ROTATION, SCALE, COLOR, ATTACHMENT };
    /// How the value goes on from a key to the next.
    enum class Curve { LINEAR, STEP, SMOOTH, IN, OUT };

    struct Key {
        float time = 0;
        float4 value;
        std::string name;
        Curve curve = Curve::LINEAR;
    };

    Property property;
    int target = 0;
    /// At least one, in the order of time.
    std::vector<Key> keys;

    /// The last key that is not after `time`, or else the first.
    const Key& KeyAt(float time) const;
    float4 ValueAt(float time) const;
};

struct SkeletonAnimation {
    struct Cue {
        float time;
        std::string name;
    };

    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    std::vector<Cue> events;
};

/// What all skeletons of one kind share. The format is described in docs/content.md.
struct SkeletonData {
    static constexpr std::string_view EXTENSION = ".skeleton";

    /// Raises `FormatError`.
    static SkeletonData Parse(const Json& document);

    /// Null when there is no such resource, or it is corrupt, which is logged.
    static std::shared_ptr<const SkeletonData> Load(const Resources& resources, std::string_view path);

    /// Null for an unknown name.
    const Skin* FindSkin(std::string_view name) const;
    const SkeletonAnimation* FindAnimation(std::string_view name) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }

    /// The resource path of the one PNG texture that holds all its pictures; empty when it has none.
    std::string texture;
    std::vector<BoneData> bones;
    /// From the back to the front.
    std::vector<SlotData> slots;
    /// The default skin comes first.
    std::vector<Skin> skins;
    std::vector<SkeletonAnimation> animations;
};

}  // namespace engine
