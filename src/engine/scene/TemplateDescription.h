#pragma once

#include "engine/serialization/Archive.h"

namespace engine {

/// One behaviour of a template: its name in the `BehaviourRegistry`, and what its `Load` reads.
struct BehaviourDescription {
    std::string type;
    Json fields;

    void Serialize(Archive& archive);
};

/// A scene object with its descendants, as a content tool writes it. It is the whole of a ".prefab" or ".scene" file.
struct ObjectDescription {
    std::string name;
    float3 position;
    quaternion rotation;
    float3 scale{1};
    bool active = true;
    int layer = 0;
    std::vector<BehaviourDescription> behaviours;
    std::vector<ObjectDescription> children;

    /// The reference is good until the next child is added.
    ObjectDescription& AddChild(std::string childName, float3 childPosition = {}, quaternion childRotation = {});

    ObjectDescription& Add(std::string type, Json::Members fields = {});

    /// Adds a behaviour from a struct that has its fields and names it by `TYPE`.
    template <class Description>
    requires requires { Description::TYPE; }
    ObjectDescription& Add(const Description& description) {
        behaviours.push_back({std::string(Description::TYPE), Write(description)});
        return *this;
    }

    void Serialize(Archive& archive);
};

}  // namespace engine
