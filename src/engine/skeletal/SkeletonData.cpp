/*
 * Builds skeleton data from a JSON document and evaluates the timelines in it. The reader fills
 * its lists in the order of their dependence: slots name bones, skins name slots, and animations
 * name all of these, so a name is resolved against lists that are already filled. Malformed input
 * travels as a `FormatError`, which `Parse` lets through and `Load` turns into a log entry and
 * null. The key lookups near the end rely on the order of keys that the reader has enforced.
 */
#include "engine/skeletal/SkeletonData.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/serialization/Json.h"

namespace engine {

namespace {

using Curve = Timeline::Curve;
using Property = Timeline::Property;

// The result points into the vector, so it must not be kept while items are still being added.
template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

// Vector storage is contiguous, so the distance from its start is the index. Unlike `FindNamed`,
// an unknown name raises an error here, with `kind` for the message.
template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name, std::string_view kind) {
    const T* item = FindNamed(items, name);
    if (!item) throw FormatError(fmt::format("there is no {} \"{}\"", kind, name));
    return int(item - items.data());
}

// Unique names make the first match of `FindNamed` the only one.
template <class T>
void AddNamed(std::vector<T>& items, T item) {
    if (FindNamed(items, item.name)) throw FormatError(fmt::format("\"{}\" is defined twice", item.name));
    items.push_back(std::move(item));
}

std::span<const Json> ElementsOf(const Json& list) {
    return list.IsNull() ? std::span<const Json>() : list.AsArray();
}

std::span<const Json::Member> MembersOf(const Json& object) {
    return object.IsNull() ? std::span<const Json::Member>() : object.AsObject();
}

// `count` may be at most 4, the size of the result. Just the first `count` components are written,
// and a list of any other length is refused, not padded or cut.
float4 ReadNumbers(std::span<const Json> numbers, size_t count) {
    if (numbers.size() != count) throw FormatError(fmt::format("{} numbers are expected in a list", count));
    float4 value;
    for (size_t i = 0; i < count; ++i) value[i] = float(numbers[i].AsNumber());
    return value;
}

// The vector's own length sets how many numbers the list must have: 2 for a `float2`, 4 for a
// `float4`. The fallback replaces a null value as a whole, never single components.
template <class Vector>
Vector ReadVector(const Json& value, Vector fallback) {
    return value.IsNull() ? fallback : Vector(ReadNumbers(value.AsArray(), Vector::length()));
}

// Bones pass "scale" and attachments pass "size". An attachment is a unit square, so its scale is
// its size: [64, 32] makes it 64 wide and 32 high.
Placement2D ReadPlacement(const Json& source, std::string_view scaleKey) {
    return {ReadVector(source["position"], float2()),
            source.Find("rotation") ? float(source["rotation"].AsNumber()) : 0,
            ReadVector(source[scaleKey], float2(1))};
}

Curve ReadCurve(const std::string& name) {
    static const std::map<std::string, Curve> CURVES{{"linear", Curve::LINEAR},
                                                     {"step", Curve::STEP},
                                                     {"smooth", Curve::SMOOTH},
                                                     {"in", Curve::IN},
                                                     {"out", Curve::OUT}};
    if (!CURVES.contains(name)) throw FormatError(fmt::format("there is no curve \"{}\"", name));
    return CURVES.at(name);
}

/// [time, numbers..., curve] with the curve optional; or [time, name] for a property of no numbers.
Timeline::Key ReadKey(std::span<const Json> fields, size_t numbers) {
    if (fields.size() < 2) throw FormatError("a key needs a time and a value");
    Timeline::Key key{.time = float(fields[0].AsNumber())};
    // A named key ends here and keeps the default curve, since names are not blended.
    if (numbers == 0) {
        key.name = fields[1].AsString();
        return key;
    }
    // In a key of numbers a string can only be the curve, so the type of the last field tells
    // whether there is one.
    const bool hasCurve = fields.back().IsString();
    if (hasCurve) key.curve = ReadCurve(fields.back().AsString());
    // `hasCurve` counts as 1. For [0.5, 10, 20, "smooth"] that leaves 4 - 1 - 1 = 2 fields, 10 and
    // 20. The check for two fields above keeps this from going below zero, and [0.5, "step"]
    // leaves none, which `ReadNumbers` refuses.
    key.value = ReadNumbers(fields.subspan(1, fields.size() - 1 - hasCurve), numbers);
    return key;
}

std::vector<Timeline::Key> ReadKeys(const Json& source, size_t numbers) {
    std::vector<Timeline::Key> keys;
    for (const Json& key : ElementsOf(source)) keys.push_back(ReadKey(key.AsArray(), numbers));
    // `KeyAt` searches by halves and falls back to the first key, so it needs a sorted list that
    // is not empty. In a sorted list, testing the first time is enough to rule out negative ones.
    // Equal times are allowed.
    if (keys.empty() || keys[0].time < 0 || !std::ranges::is_sorted(keys, {}, &Timeline::Key::time)) {
        throw FormatError("a timeline needs keys, in the order of time");
    }
    return keys;
}

// Maps the fraction of time between two keys to the fraction of the way between their values. At
// 0.25, smooth gives about 0.16, in 0.06 and out 0.44. A step stays at 0, so the earlier value
// holds until the next key takes over.
float Eased(Curve curve, float t) {
    switch (curve) {
        case Curve::STEP: return 0;
        case Curve::SMOOTH: return t * t * (3 - 2 * t);
        case Curve::IN: return t * t;
        case Curve::OUT: return t * (2 - t);
        default: return t;
    }
}

// Serves for one `Read`, which moves the result out. It keeps a reference to the document, which
// must outlive it.
class SkeletonReader {
public:
    explicit SkeletonReader(const Json& document) : m_document(document) {}

    SkeletonData Read() {
        if (const Json* texture = m_document.Find("texture")) m_data.texture = texture->AsString();
        for (const Json& bone : ElementsOf(m_document["bones"])) AddNamed(m_data.bones, ReadBone(bone));
        if (m_data.bones.empty()) throw FormatError("a skeleton needs a bone");
        for (const Json& slot : ElementsOf(m_document["slots"])) AddNamed(m_data.slots, ReadSlot(slot));
        for (const auto& [name, skin] : MembersOf(m_document["skins"])) AddNamed(m_data.skins, ReadSkin(name, skin));
        // Stable, so the other skins keep their order: red, default, blue becomes default, red,
        // blue. Without a default skin nothing moves.
        std::ranges::stable_partition(m_data.skins, [](const Skin& skin) { return skin.name == "default"; });
        // Has to wait for the skins, because `ReadSlot` stores the attachment's name unchecked.
        for (int slot = 0; slot < std::ssize(m_data.slots); ++slot)
            CheckAttachment(slot, m_data.slots[slot].attachment);
        for (const auto& [name, animation] : MembersOf(m_document["animations"])) {
            // Rethrown as the same type, so that callers still catch it, now with the animation's
            // name in front.
            try {
                AddNamed(m_data.animations, ReadAnimation(name, animation));
            } catch (const FormatError& error) {
                throw FormatError(fmt::format("animation \"{}\": {}", name, error.what()));
            }
        }
        // A member is not moved implicitly on return; without the move all lists would be copied.
        return std::move(m_data);
    }

private:
    // The bone is not in the list yet while its parent is looked up. So a parent has a lower index
    // than its child, neither a bone as its own parent nor a cycle can occur, and one pass from
    // front to back meets parents first.
    BoneData ReadBone(const Json& source) const {
        const Json* parent = source.Find("parent");
        return {source["name"].AsString(), parent ? IndexOf(m_data.bones, parent->AsString(), "earlier bone") : -1,
                ReadPlacement(source, "scale")};
    }

    SlotData ReadSlot(const Json& source) const {
        const Json* attachment = source.Find("attachment");
        return {source["name"].AsString(), IndexOf(m_data.bones, source["bone"].AsString(), "bone"),
                attachment ? attachment->AsString() : "", ReadVector(source["color"], float4(1))};
    }

    Skin ReadSkin(const std::string& name, const Json& source) const {
        Skin skin{name};
        for (const auto& [slot, attachments] : source.AsObject()) {
            for (const auto& [key, attachment] : attachments.AsObject()) {
                // Keyed by the slot's index, so slots must not be reordered afterwards.
                skin.attachments[{IndexOf(m_data.slots, slot, "slot"), key}] = ReadAttachment(key, attachment);
            }
        }
        return skin;
    }

    Attachment ReadAttachment(const std::string& name, const Json& source) const {
        Attachment attachment{.placement = ReadPlacement(source, "size"),
                              .color = ReadVector(source["color"], float4(1)),
                              .clips = source["clips"] == Json(true)};
        // A clipping shape has no picture, so it returns before the lookup that would demand one.
        if (attachment.clips) return attachment;
        // Without "image" the attachment's own name selects the picture. With it, two skins can
        // show different pictures under the same attachment name.
        const std::string& image = source.Find("image") ? source["image"].AsString() : name;
        const Json* region = m_document["regions"].Find(image);
        if (!region) throw FormatError(fmt::format("there is no image \"{}\"", image));
        attachment.region = ReadNumbers(region->AsArray(), 4);
        return attachment;
    }

    // One skin that has the attachment is enough, so the name may still be absent from the skin in
    // use. An empty name passes.
    void CheckAttachment(int slot, const std::string& name) const {
        const auto hasIt = [&](const Skin& skin) { return skin.attachments.contains({slot, name}); };
        if (name.empty() || std::ranges::any_of(m_data.skins, hasIt)) return;
        throw FormatError(fmt::format("no skin has \"{}\" for the slot \"{}\"", name, m_data.slots[slot].name));
    }

    SkeletonAnimation ReadAnimation(const std::string& name, const Json& source) const {
        SkeletonAnimation animation{name, source.Find("duration") ? float(source["duration"].AsNumber()) : 0};
        for (const auto& [bone, timelines] : MembersOf(source["bones"])) {
            for (const auto& [property, keys] : timelines.AsObject()) {
                animation.timelines.push_back(ReadBoneTimeline(IndexOf(m_data.bones, bone, "bone"), property, keys));
            }
        }
        for (const auto& [slot, timelines] : MembersOf(source["slots"])) {
            for (const auto& [property, keys] : timelines.AsObject()) {
                animation.timelines.push_back(ReadSlotTimeline(IndexOf(m_data.slots, slot, "slot"), property, keys));
            }
        }
        if (const Json* events = source.Find("events")) {
            for (const Timeline::Key& key : ReadKeys(*events, 0)) animation.events.push_back({key.time, key.name});
            animation.duration = std::max(animation.duration, animation.events.back().time);
        }
        // A stated duration can lengthen an animation but not cut off its keys: with 1 stated and
        // a last key at 1.5 it lasts 1.5, with a last key at 0.8 it lasts 1. `back` is valid
        // because `ReadKeys` refuses empty lists.
        for (const Timeline& timeline : animation.timelines) {
            animation.duration = std::max(animation.duration, timeline.keys.back().time);
        }
        return animation;
    }

    static Timeline ReadBoneTimeline(int bone, const std::string& property, const Json& keys) {
        if (property == "position") return {Property::POSITION, bone, ReadKeys(keys, 2)};
        if (property == "rotation") return {Property::ROTATION, bone, ReadKeys(keys, 1)};
        if (property == "scale") return {Property::SCALE, bone, ReadKeys(keys, 2)};
        throw FormatError(fmt::format("a bone has no \"{}\"", property));
    }

    Timeline ReadSlotTimeline(int slot, const std::string& property, const Json& keys) const {
        if (property == "color") return {Property::COLOR, slot, ReadKeys(keys, 4)};
        if (property != "attachment") throw FormatError(fmt::format("a slot has no \"{}\"", property));
        Timeline timeline{Property::ATTACHMENT, slot, ReadKeys(keys, 0)};
        // Checked while loading, so a misspelt name fails here and not when the animation reaches
        // the key.
        for (const Timeline::Key& key : timeline.keys) CheckAttachment(slot, key.name);
        return timeline;
    }

    const Json& m_document;
    SkeletonData m_data;
};

}  // namespace

float3x3 Placement2D::Matrix() const {
    const float sine = std::sin(glm::radians(rotation));
    const float cosine = std::cos(glm::radians(rotation));
    // The arguments are columns: the images of the x and y axes, then the translation. With
    // rotation 90, scale (2, 1) and position (5, 0), the point (1, 0) goes to (5, 2).
    return {float3(cosine, sine, 0) * scale.x, float3(-sine, cosine, 0) * scale.y, float3(position, 1)};
}

const Timeline::Key& Timeline::KeyAt(float time) const {
    // Finds the first key later than `time`; the one before it is the answer. Among keys of equal
    // time the last one listed wins.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return after == keys.begin() ? *after : after[-1];
}

float4 Timeline::ValueAt(float time) const {
    const Key& from = KeyAt(time);
    // Past the last key, and before the first, the value is held and not extrapolated.
    if (&from == &keys.back() || time <= from.time) return from.value;
    const Key& to = (&from)[1];
    // The next key is later than `time` and this one earlier, so the divisor is positive. Linear
    // keys of 10 at 1 and 20 at 3 give 17.5 at 2.5, where the fraction is 0.75.
    return glm::mix(from.value, to.value, Eased(from.curve, (time - from.time) / (to.time - from.time)));
}

SkeletonData SkeletonData::Parse(const Json& document) {
    return SkeletonReader(document).Read();
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const Resources& resources, std::string_view path) {
    const auto text = resources.LoadText(path, EXTENSION);
    if (!text) return nullptr;
    // Only a `FormatError` is handled here; other exceptions reach the caller.
    try {
        return std::make_shared<SkeletonData>(Parse(Json::Parse(*text)));
    } catch (const FormatError& error) {
        LogError(fmt::format("The skeleton {} is corrupt: {}", path, error.what()));
        return nullptr;
    }
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    return FindNamed(skins, name);
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(animations, name);
}

}  // namespace engine
