/*
 * Ties each kind of rig behaviour to the type name and the keys under which an archive handles it.
 * Every struct pairs a constant TYPE with one Serialize that passes its members by key, chaining
 * calls because the archive's call operator returns something that can be called again. The
 * structs share no base; they are alike only in having these two names.
 */
#pragma once

#include "engine/serialization/Archive.h"

// The fields of the behaviours on a rider's rig, as a content tool gives them to `ObjectDescription::Add`. Each text is
// the name of an object of the rig.

namespace Scrimlands {

// TYPE differs from the struct's own name, so renaming the struct leaves the stored type name
// alone.
struct BmxRigDescription {
    static constexpr std::string_view TYPE = "BmxRigReferences";

    std::string animator, head, skeleton, pelvis_offset, wheel_back, wheel_front, follow_target, follow_transform;

    void Serialize(engine::Archive& archive) {
        archive("animator", animator)("head", head)("skeleton", skeleton)("pelvis_offset", pelvis_offset);
        archive("wheel_back", wheel_back)("wheel_front", wheel_front);
        archive("follow_target", follow_target)("follow_transform", follow_transform);
    }
};

struct SkateRigDescription {
    static constexpr std::string_view TYPE = "SkateRigReferences";

    std::string character, animator, head, pelvis_offset, hands_level_control, follow_target, follow_transform;
    // These names follow the body down from head to waist; bend_head and head are separate entries
    // and may name different objects.
    std::string bend_head, bend_neck, bend_shoulders, bend_chest, bend_back, bend_hips, bend_waist;

    void Serialize(engine::Archive& archive) {
        archive("character", character)("animator", animator)("head", head)("pelvis_offset", pelvis_offset);
        archive("hands_level_control", hands_level_control);
        archive("follow_target", follow_target)("follow_transform", follow_transform);
        archive("bend_head", bend_head)("bend_neck", bend_neck)("bend_shoulders", bend_shoulders);
        archive("bend_chest", bend_chest)("bend_back", bend_back)("bend_hips", bend_hips)("bend_waist", bend_waist);
    }
};

struct FreerunRigDescription {
    static constexpr std::string_view TYPE = "FreerunRigReferences";

    std::string animator, head, neck, shoulders, chest, back, hips, waist, hands, feet, root;

    // The keys match the member names here, but they are separate strings: renaming a member does
    // not rename its key.
    void Serialize(engine::Archive& archive) {
        archive("animator", animator)("head", head)("neck", neck)("shoulders", shoulders)("chest", chest);
        archive("back", back)("hips", hips)("waist", waist)("hands", hands)("feet", feet)("root", root);
    }
};

struct AnimationEventForwarderDescription {
    static constexpr std::string_view TYPE = "AnimationEventForwarder";

    bool isGhost = false;

    // The key is not the member's name here, so the two must not be aligned by renaming the key.
    void Serialize(engine::Archive& archive) { archive("m_isGhost", isGhost); }
};

}  // namespace Scrimlands
