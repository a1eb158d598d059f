/*
 * Poses a skeleton from animations that play on numbered tracks. `Update` only moves the clocks;
 * `Apply` first returns what replaced animations touched to the setup pose, then writes the
 * tracks' timelines, and raises events last. Bones change only locally in this, so
 * `UpdateWorldTransform` has to follow before world matrices are used.
 */
#include "engine/skeletal/Skeleton.h"

namespace engine {

namespace {

/// Sets the property of a timeline to its value at a time, or without one to the setup pose.
void Pose(Skeleton& skeleton, const Timeline& timeline, std::optional<float> time) {
    // Keys are offsets from the setup for position and rotation, and factors for scale, so a
    // neutral 0 or 1 gives the setup itself: a setup rotation of 30 with a key of 15 gives 45.
    // Colors and attachments replace the setup value.
    const auto value = [&](float4 setup) { return time ? timeline.ValueAt(*time) : setup; };
    const auto bone = [&]() -> Bone& { return skeleton.Bones()[timeline.target]; };
    const auto slot = [&]() -> Slot& { return skeleton.Slots()[timeline.target]; };

    using enum Timeline::Property;
    switch (timeline.property) {
        case POSITION: bone().local.position = bone().data->setup.position + float2(value(float4(0))); break;
        case ROTATION: bone().local.rotation = bone().data->setup.rotation + value(float4(0)).x; break;
        case SCALE: bone().local.scale = bone().data->setup.scale * float2(value(float4(1))); break;
        case COLOR: slot().color = value(slot().data->color); break;
        case ATTACHMENT:
            skeleton.SetAttachment(timeline.target, time ? timeline.KeyAt(*time).name : slot().data->attachment);
            break;
    }
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    for (const BoneData& bone : m_data->bones) m_bones.push_back({&bone, bone.setup});
    for (const SlotData& slot : m_data->slots) m_slots.push_back({&slot});
    SetSlotsToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const auto found = std::ranges::find_if(m_bones, [&](const Bone& bone) { return bone.data->name == name; });
    return found == m_bones.end() ? nullptr : &*found;
}

void Skeleton::SetAttachment(int slot, const std::string& name) {
    m_slots.at(slot).attachment = nullptr;
    // The chosen skin comes second, so its attachment wins over the default skin's. A name found
    // in neither leaves the slot empty.
    for (const Skin* skin : {m_data->DefaultSkin(), m_skin}) {
        if (!skin) continue;
        const auto found = skin->attachments.find({slot, name});
        if (found != skin->attachments.end()) m_slots[slot].attachment = &found->second;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (int slot = 0; slot < std::ssize(m_slots); ++slot) {
        m_slots[slot].color = m_slots[slot].data->color;
        SetAttachment(slot, m_slots[slot].data->attachment);
    }
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : m_bones) {
        bone.world = bone.local.Matrix();
        // One pass is enough only if parents precede their children; otherwise a child would use
        // its parent's matrix from the previous update.
        if (bone.data->parent >= 0) bone.world = m_bones[bone.data->parent].world * bone.world;
    }
}

void SkeletonAnimationState::SetAnimation(size_t track, const SkeletonAnimation& animation, bool loop) {
    ClearTrack(track);
    // Only the address is kept, so the animation must live until it is replaced and a later
    // `Apply` has reset it. Looping needs a positive duration because `Time` divides by it.
    m_tracks[track] = {&animation, loop && animation.duration > 0};
}

void SkeletonAnimationState::ClearTrack(size_t track) {
    if (Current(track)) m_replaced.insert(Current(track));
    m_tracks[track] = {};
}

float SkeletonAnimationState::Time(size_t index) const {
    const Track& track = m_tracks.at(index);
    if (!track.animation) return 0;
    const double duration = track.animation->duration;
    // With a duration of 2, an elapsed 5 gives 1 when looping and 2 otherwise, so a finished
    // animation holds its last pose.
    return float(track.loop ? track.elapsed - std::floor(track.elapsed / duration) * duration
                            : std::clamp(track.elapsed, 0.0, duration));
}

void SkeletonAnimationState::Update(float seconds) {
    for (Track& track : m_tracks) track.elapsed += seconds;
}

void SkeletonAnimationState::Apply(Skeleton& skeleton) {
    // Comes before the tracks, or the reset would undo what a new animation sets on the same
    // bones. Higher tracks are written later and win.
    for (const SkeletonAnimation* animation : std::exchange(m_replaced, {})) {
        for (const Timeline& timeline : animation->timelines) Pose(skeleton, timeline, std::nullopt);
    }
    for (size_t track = 0; track < TRACK_COUNT; ++track) {
        if (!Current(track)) continue;
        for (const Timeline& timeline : Current(track)->timelines) Pose(skeleton, timeline, Time(track));
    }
    ApplyEventTimelinesOnly();
}

void SkeletonAnimationState::ApplyEventTimelinesOnly() {
    for (size_t index = 0; index < TRACK_COUNT; ++index) {
        const Track track = m_tracks[index];  // a copy, since a listener may change the track
        if (!track.animation) continue;
        // Moved forward before any event is raised, while the copy keeps the old mark for the test
        // below. Set afterwards, it would overwrite the mark of a track that a listener has just
        // started.
        m_tracks[index].raisedUntil = track.elapsed;
        const double duration = track.animation->duration;
        for (const SkeletonAnimation::Cue& cue : track.animation->events) {
            // Finds the cue's last occurrence: duration 2, cue at 0.5 and elapsed 5 give 2 laps
            // and 4.5, which is raised if the old mark lies before 4.5. A step over several laps
            // raises it once.
            const double laps = track.loop ? std::max(0.0, std::floor((track.elapsed - cue.time) / duration)) : 0;
            const double latest = cue.time + laps * duration;
            if (latest > track.raisedUntil && latest <= track.elapsed) OnEvent.Raise(index, cue.name);
        }
    }
}

}  // namespace engine
