#pragma once

#include "engine/skeletal/SkeletonData.h"

namespace engine {

struct Bone {
    const BoneData* data;
    /// Relative to its parent. What is set here stays unless an animation keys it.
    Placement2D local;
    /// Into the skeleton's space, as of the last `Skeleton::UpdateWorldTransform`.
    float3x3 world;

    float2 WorldPosition() const { return world[2]; }
};

struct Slot {
    const SlotData* data;
    float4 color;
    /// Null when the slot shows nothing.
    const Attachment* attachment = nullptr;
};

/// One posed 2D skeleton. It starts in its setup pose, with the default skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *m_data; }
    std::span<Bone> Bones() { return m_bones; }
    std::span<const Bone> Bones() const { return m_bones; }
    std::span<Slot> Slots() { return m_slots; }
    std::span<const Slot> Slots() const { return m_slots; }

    /// Null for an unknown name. A bone is good for as long as its skeleton.
    Bone* FindBone(std::string_view name);

    /// One of its data's skins, in which attachments are looked up from now on, before the default skin.
    void SetSkin(const Skin* skin) { m_skin = skin; }
    const Skin* CurrentSkin() const { return m_skin; }
    void SetAttachment(int slot, const std::string& name);
    void SetSlotsToSetupPose();

    /// The tint of all attachments.
    float4 Color() const { return m_color; }
    void SetColor(float4 color) { m_color = color; }

    void UpdateWorldTransform();

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    const Skin* m_skin = nullptr;
    float4 m_color{1};
};

/// What a step of animation does to a skeleton.
enum class SkeletonUpdateMode { NOTHING, ONLY_EVENT_TIMELINES, FULL_UPDATE };

/// Plays animations on tracks. Where two key the same property, the higher track wins.
class SkeletonAnimationState {
public:
    static constexpr size_t TRACK_COUNT = 2;

    /// Starts one of the skeleton's animations from its beginning.
    void SetAnimation(size_t track, const SkeletonAnimation& animation, bool loop);
    void ClearTrack(size_t track);
    /// Null for an empty track.
    const SkeletonAnimation* Current(size_t track) const { return m_tracks.at(track).animation; }
    /// The position in the track's animation.
    float Time(size_t track) const;

    void Update(float seconds);

    /// Poses a skeleton and raises the events that were passed. What a replaced animation keyed returns to the setup.
    void Apply(Skeleton& skeleton);
    void ApplyEventTimelinesOnly();

    /// With the track and the event's name.
    Event<size_t, const std::string&> OnEvent;

private:
    struct Track {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        double elapsed = 0;
        /// Events up to this time have been raised.
        double raisedUntil = -1;
    };

    std::array<Track, TRACK_COUNT> m_tracks;
    std::set<const SkeletonAnimation*> m_replaced;
};

}  // namespace engine
