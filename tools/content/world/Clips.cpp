/*
 * Samples keyed poses into animation tracks. ReadKeys flattens each key's pose and changes into
 * named channels, PrepareKeys closes a loop, and an Evaluator blends the two keys around one time
 * into a pose for the whole skeleton. MakeClip repeats this about thirty times a second and writes
 * a track for each bone that clips may move, while PoseAt answers one moment. Each stage of the
 * Evaluator works on the pose that the stages before it left in m_pose, so their order matters.
 */
#include "content/world/Clips.h"

namespace Content {
namespace {

using engine::Json;

constexpr float SAMPLES_PER_SECOND = 30;

/// A channel's value: a number, three numbers, or a point that a hand or foot reaches.
struct Value {
    enum Kind { NUMBER, VECTOR, TARGET } kind = NUMBER;
    float3 vector;
    std::string anchor;
};

// A lone number fills all three parts, so 90 becomes (90, 90, 90): Number takes the x of it, but a
// bone's channel would turn about all three axes. A pair such as ["grip_l", [0, 0.1, 0]] is an
// anchor with an offset, which the function reads by calling itself.
Value ReadValue(const Json& json) {
    if (json.IsNumber()) return {Value::NUMBER, float3(float(json.AsNumber()))};
    if (json.IsString()) return {Value::TARGET, {}, json.AsString()};
    const Json::Array& array = json.AsArray();
    if (array.size() == 2 && array[0].IsString()) {
        const Value offset = ReadValue(array[1]);
        return {Value::TARGET, offset.vector, array[0].AsString()};
    }
    if (array.size() != 3) throw FormatError("a channel holds a number, three numbers or an anchor");
    return {Value::VECTOR, {float(array[0].AsNumber()), float(array[1].AsNumber()), float(array[2].AsNumber())}};
}

using Channels = std::map<std::string, Value, std::less<>>;

struct Key {
    float time = 0;
    Channels channels;
};

// The channels that Target reads, as points to reach. With SPECIAL they are the names that a key
// may use without a bone of that name; a new channel has to join one of the two sets, or ReadKeys
// refuses it.
const std::set<std::string, std::less<>> TARGETS{"handL", "handR", "footL", "footR"};
const std::set<std::string, std::less<>> SPECIAL{"spin",  "spinPivot", "rootAt", "hipsAt",   "kneeL",
                                                 "kneeR", "elbowL",    "elbowR", "footRotL", "footRotR",
                                                 "whip",  "barspin",   "crank",  "boardAt"};

// Flattens every key to its own channels, so that later steps need no poses. Anchor names are not
// looked up here but in Resolve, when a limb reaches for one.
std::vector<Key> ReadKeys(const RigFrame& rig, const Json& poses, const Json& clip) {
    std::vector<Key> keys;
    for (const Json& entry : clip["keys"].AsArray()) {
        Key key{.time = float(entry["t"].AsNumber())};
        const auto add = [&](const Json& channels) {
            for (const auto& [name, value] : channels.AsObject()) {
                if (name == "t" || name == "pose") continue;
                if (!TARGETS.contains(name) && !SPECIAL.contains(name) && rig.skeleton.Find(name) < 0) {
                    throw FormatError(fmt::format("there is no channel \"{}\"", name));
                }
                key.channels[name] = ReadValue(value);
            }
        };
        if (const Json* pose = entry.Find("pose")) {
            const Json* found = poses.Find(pose->AsString());
            if (!found) throw FormatError(fmt::format("there is no pose \"{}\"", pose->AsString()));
            add(*found);
        }
        // The key's own channels come after the pose's and replace them whole: a pose's "hipsAt"
        // gives way to the key's, with no mixing of their parts.
        add(entry);
        // Equal times pass, and make a jump: the pose moves up to the first of the two keys and
        // goes on from the second.
        if (!keys.empty() && key.time < keys.back().time) throw FormatError("keys run backward in time");
        keys.push_back(std::move(key));
    }
    if (keys.empty()) throw FormatError("a clip has keys");
    return keys;
}

/// The gear's bones, which turn by their own channels ("crank" turns its bone about the axle, and the pedals back the
/// other way so that they stay level) and never as a body bone.
const std::set<std::string, std::less<>> GEAR_BONES{"bike_frame",   "bike_bars",    "crank",
                                                    "pedal_axle_l", "pedal_axle_r", "board_bone"};

/// The channels that are places or directions, which have no rest value to move to.
const std::set<std::string, std::less<>> HOLDING{"spinPivot", "rootAt", "hipsAt", "kneeL", "kneeR", "elbowL", "elbowR"};

/// The two keys around a time and how far it lies from the first to the second.
struct Span {
    // Both point into the vector given to SpanAt, which must stay alive and unchanged while the
    // span is in use.
    const Key* from;
    const Key* to;
    float weight;
};

// Needs at least one key, which ReadKeys ensures, in order of time. Before the first key and after
// the last the pose holds still, with both pointers on the same key. Where two keys share a time,
// that very time still belongs to the span that ends at the first of them.
Span SpanAt(const std::vector<Key>& keys, float time, bool linear) {
    if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0};
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        if (time <= keys[i + 1].time) {
            const float length = keys[i + 1].time - keys[i].time;
            float weight = length > 0 ? (time - keys[i].time) / length : 1;
            // Eases in and out of each key: a quarter of the way, 0.25, becomes 0.0625 * 2.5 =
            // 0.156, while 0, 0.5 and 1 stay as they are.
            if (!linear) weight = weight * weight * (3 - 2 * weight);
            return {&keys[i], &keys[i + 1], weight};
        }
    }
    return {&keys.back(), &keys.back(), 0};
}

/// Evaluates one clip at one time.
class Evaluator {
public:
    Evaluator(const RigFrame& rig, const std::vector<Key>& keys, bool linear, float time)
        : m_rig(rig), m_skeleton(rig.skeleton), m_span(SpanAt(keys, time, linear)) {}

    // The whole rig turns first, since Turned reads its pose for the hips and the limbs' points.
    // The gear comes before the limbs, whose anchors ride on it, and the body too, since the limbs
    // are solved from where hips and spine have put them.
    std::vector<BonePose> Evaluate() {
        m_pose = m_skeleton.RestPose();
        PoseWholeRig();
        PoseGear();
        PoseBody();
        ReachLimbs();
        return m_pose;
    }

private:
    std::optional<Value> Find(const Key& key, std::string_view name) const {
        const auto found = key.channels.find(name);
        return found == key.channels.end() ? std::nullopt : std::optional(found->second);
    }

    /// The channel between the two keys. A key without it stands at rest, as a turn of nothing; positions and
    /// directions hold what the other key says.
    std::optional<float3> Vector(std::string_view name) const {
        const auto from = Find(*m_span.from, name), to = Find(*m_span.to, name);
        if (!from && !to) return std::nullopt;
        if (!from || !to) {
            if (HOLDING.contains(name)) return (from ? from : to)->vector;
            // A "spin" of 360 in the first key and none in the second unwinds toward 0, and stands
            // at 270 when the weight is 0.25.
            return glm::mix(from ? from->vector : float3(0), to ? to->vector : float3(0), m_span.weight);
        }
        return glm::mix(from->vector, to->vector, m_span.weight);
    }

    float Number(std::string_view name) const { return Vector(name).value_or(float3(0)).x; }

    /// A point of the rig's space as the whole rig's turn carries it, so that a pose keeps its shape through a flip
    /// or a roll.
    float3 Turned(float3 point) const {
        const int rig = BoneOf("rig_character");
        return rig < 0 ? point : m_pose[rig].position + m_pose[rig].rotation * point;
    }

    /// A point that a hand or foot reaches: an anchor on the gear, which goes where the gear goes, or a point of the
    /// rig's space, which turns with the whole rig.
    float3 Resolve(const Value& value) const {
        if (value.kind != Value::TARGET) return Turned(value.vector);
        const auto anchor = m_rig.anchors.find(value.anchor);
        if (anchor == m_rig.anchors.end()) throw FormatError(fmt::format("there is no anchor \"{}\"", value.anchor));
        const auto& [bone, point] = anchor->second;
        // The anchor's point and the bone's head are both places at rest, so their difference is
        // the anchor's offset from the bone, which the bone's present matrix carries along. The
        // value's own offset is added afterwards and so does not turn with the gear.
        const float4x4 world = m_skeleton.World(m_pose)[bone];
        return engine::TransformPoint(world, point - m_skeleton.Bones()[bone].head) + value.vector;
    }

    // Unlike Vector, a key without the channel never pulls toward zero: the limb keeps to the
    // other key's point through the whole span. Two anchors are both resolved on the gear as it
    // stands now and then mixed, so a hand can pass from one to the other while the gear moves.
    std::optional<float3> Target(std::string_view name) const {
        const auto from = Find(*m_span.from, name), to = Find(*m_span.to, name);
        if (!from && !to) return std::nullopt;
        if (!from) return Resolve(*to);
        if (!to) return Resolve(*from);
        return glm::mix(Resolve(*from), Resolve(*to), m_span.weight);
    }

    int BoneOf(std::string_view name) const { return m_skeleton.Find(name); }

    // A bone that the rig lacks is passed over, so one set of channels can serve rigs with
    // different gear.
    void SetLocal(std::string_view name, quaternion rotation) {
        if (const int bone = BoneOf(name); bone >= 0) m_pose[bone].rotation = rotation;
    }

    void PoseWholeRig() {
        const int rig = BoneOf("rig_character");
        if (const auto spin = Vector("spin"); spin && rig >= 0) {
            const float3 pivot = Vector("spinPivot").value_or(float3{0, 1, 0});
            const quaternion turn = engine::EulerDegrees(*spin);
            // Turns about the pivot instead of the origin. With the pivot at (0, 1, 0), a half
            // turn that sends up to down gives the position (0, 1, 0) - (0, -1, 0) = (0, 2, 0),
            // and the pivot itself lands on (0, 1, 0) again.
            m_pose[rig] = {pivot - turn * pivot, turn};
        }
        const int root = BoneOf("root");
        if (const auto at = Vector("rootAt")) m_pose[root].position = *at;
    }

    void PoseGear() {
        const int frame = BoneOf("bike_frame"), bars = BoneOf("bike_bars");
        if (frame >= 0 && bars >= 0) {
            const int wheel = BoneOf("bmx_wheel_front");
            // The steering axis, from the bars' head to the front wheel's, both taken at rest.
            const float3 axis = glm::normalize(m_skeleton.Bones()[wheel].head - m_skeleton.Bones()[bars].head);
            const float whip = glm::radians(Number("whip")), spin = glm::radians(Number("barspin"));
            m_pose[frame].rotation =
                engine::EulerDegrees(Vector("bike_frame").value_or(float3(0))) * glm::angleAxis(whip, axis);
            // Takes the whip off again, so that bars carried by the frame keep still while it
            // swings round: a whip of 180 with no barspin turns the frame by 180 and the bars by
            // -180.
            m_pose[bars].rotation =
                glm::angleAxis(spin - whip, axis) * engine::EulerDegrees(Vector("bike_bars").value_or(float3(0)));
            const float crank = glm::radians(Number("crank"));
            SetLocal("crank", glm::angleAxis(crank, engine::RIGHT));
            for (const char* pedal : {"pedal_axle_l", "pedal_axle_r"})
                SetLocal(pedal, glm::angleAxis(-crank, engine::RIGHT));
        }
        if (const int board = BoneOf("board_bone"); board >= 0) {
            // An offset added to the rest position, where "rootAt" and "hipsAt" replace it. That
            // is why "boardAt" is not in HOLDING: a key without it means zero, the board at rest.
            m_pose[board].position += Vector("boardAt").value_or(float3(0));
        }
        for (const char* gear : {"board_bone"}) {
            if (const auto euler = Vector(gear)) SetLocal(gear, engine::EulerDegrees(*euler));
        }
    }

    void PoseBody() {
        for (const Bone& bone : m_skeleton.Bones()) {
            // PoseGear has already posed the gear. Read here as a bone's Euler angles, a "crank"
            // of 90 would become (90, 90, 90) and overwrite its turn about the axle.
            if (m_rig.codeBones.contains(bone.name) || GEAR_BONES.contains(bone.name)) continue;
            if (const auto euler = Vector(bone.name)) SetLocal(bone.name, engine::EulerDegrees(*euler));
        }
        // Follows the loop, because the parent's matrix must hold the turns just set. The point is
        // in the rig's space and a bone's position is relative to its parent, hence the inverse.
        if (const auto hips = Vector("hipsAt")) {
            const int bone = BoneOf("hips");
            const float4x4 parent = m_skeleton.World(m_pose)[m_skeleton.Bones()[bone].parent];
            m_pose[bone].position = engine::TransformPoint(glm::inverse(parent), Turned(*hips));
        }
    }

    quaternion BodyRotation() const {
        return glm::normalize(glm::quat_cast(engine::float3x3(m_skeleton.World(m_pose)[BoneOf("root")])));
    }

    // A limb without a target in either key keeps the turns that PoseBody gave its bones. Poles
    // are directions relative to the body, so knees and elbows bend the same way through a flip.
    void ReachLimbs() {
        struct Limb {
            const char* target;
            const char* pole;
            const char* bones[3];
            float3 defaultPole;
            const char* rotation;
        };
        static const Limb LIMBS[]{
            {"footL", "kneeL", {"thigh_l", "shin_l", "foot_l"}, {-0.15f, 0, 1}, "footRotL"},
            {"footR", "kneeR", {"thigh_r", "shin_r", "foot_r"}, {0.15f, 0, 1}, "footRotR"},
            {"handL", "elbowL", {"upper_arm_l", "forearm_l", "hand_l"}, {-0.6f, 0, -1}, nullptr},
            {"handR", "elbowR", {"upper_arm_r", "forearm_r", "hand_r"}, {0.6f, 0, -1}, nullptr},
        };
        const quaternion body = BodyRotation();
        for (const Limb& limb : LIMBS) {
            const auto target = Target(limb.target);
            if (!target) continue;
            const float3 pole = body * Vector(limb.pole).value_or(limb.defaultPole);
            m_skeleton.Reach(m_pose, BoneOf(limb.bones[0]), BoneOf(limb.bones[1]), BoneOf(limb.bones[2]), *target,
                             pole);
            // Set after Reach, which moves the bones above the foot. Without a rotation channel
            // the foot lines up with the body, whatever the shin does; hands have no such channel
            // and stay as Reach leaves them.
            if (limb.rotation) {
                const float3 euler = Vector(limb.rotation).value_or(float3(0));
                m_skeleton.SetWorldRotation(m_pose, BoneOf(limb.bones[2]), body * engine::EulerDegrees(euler));
            }
        }
    }

    const RigFrame& m_rig;
    const Skeleton& m_skeleton;
    Span m_span;
    std::vector<BonePose> m_pose;
};

// For a loop of length 1 with keys at 0 and 0.6, adds a copy of the first key's channels at 1. A
// last key at or past the length is left alone, so such a loop closes only if that key matches the
// first.
std::vector<Key> PrepareKeys(const RigFrame& rig, const Json& poses, const Json& clip, float length, bool loop) {
    std::vector<Key> keys = ReadKeys(rig, poses, clip);
    // A loop ends where it began.
    if (loop && keys.back().time < length) keys.push_back({length, keys.front().channels});
    return keys;
}

}  // namespace

// The time is not wrapped for a loop: past the last key it holds that key's pose.
std::vector<BonePose> PoseAt(const RigFrame& rig, const Json& poses, const Json& clip, float time) {
    const float length = float(clip["length"].AsNumber());
    const bool loop = clip["loop"].IsBool() && clip["loop"].AsBool();
    const bool linear = clip["linear"].IsBool() && clip["linear"].AsBool();
    // The Evaluator points into the temporary list of keys, which lives until the end of this
    // statement; keeping the Evaluator in a variable would leave it with dangling pointers.
    return Evaluator(rig, PrepareKeys(rig, poses, clip, length, loop), linear, time).Evaluate();
}

engine::ClipDescription MakeClip(const RigFrame& rig, const Json& poses, const Json& clip) {
    engine::ClipDescription description{.length = float(clip["length"].AsNumber())};
    // Written as a negation so that a length that is not a number is refused as well as zero and
    // less.
    if (!(description.length > 0)) throw FormatError("a clip lasts a while");
    description.loop = clip["loop"].IsBool() && clip["loop"].AsBool();
    const bool linear = clip["linear"].IsBool() && clip["linear"].AsBool();
    const std::vector<Key> keys = PrepareKeys(rig, poses, clip, description.length, description.loop);

    const Skeleton& skeleton = rig.skeleton;
    const auto& bones = skeleton.Bones();
    // Everything that a clip may move is keyed in every clip, so that no state leaves a bone where another put it.
    std::vector<int> keyed;
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!rig.codeBones.contains(bones[i].name)) keyed.push_back(int(i));
    }
    // Track i belongs to bone keyed[i]; the sampling below relies on the two lists running in
    // step.
    for (int bone : keyed) description.tracks.push_back({.target = bones[bone].name});

    // A length of 0.5 gives 15 + 1 = 16 samples. There are at least two, so the division by
    // samples - 1 holds and the clip has a sample at 0 and one at its very end.
    const int samples = std::max(2, int(std::ceil(description.length * SAMPLES_PER_SECOND)) + 1);
    // The bones whose positions the Evaluator's channels set. A channel that moves another bone
    // needs that bone here too, or the clip loses the move.
    const std::set<std::string, std::less<>> moving{"rig_character", "root", "hips", "board_bone"};
    for (int sample = 0; sample < samples; ++sample) {
        const float time = description.length * float(sample) / float(samples - 1);
        const std::vector<BonePose> pose = Evaluator(rig, keys, linear, time).Evaluate();
        for (size_t i = 0; i < keyed.size(); ++i) {
            engine::ClipTrack& track = description.tracks[i];
            quaternion rotation = pose[keyed[i]].rotation;
            // Neighbouring keys on one side of the sphere, so that nothing between them turns the long way round.
            if (!track.rotations.empty() && glm::dot(track.rotations.back().value, rotation) < 0) rotation = -rotation;
            track.rotations.push_back({time, rotation});
            if (moving.contains(track.target)) track.positions.push_back({time, pose[keyed[i]].position});
        }
    }
    for (const Json& event : clip["events"].IsArray() ? clip["events"].AsArray() : Json::Array{}) {
        description.events.push_back({float(event.AsArray().at(0).AsNumber()), event.AsArray().at(1).AsString()});
    }
    // Stable, so events at the same time keep the order in which the clip lists them.
    std::ranges::stable_sort(description.events, {}, &engine::ClipEvent::time);
    return description;
}

}  // namespace Content
