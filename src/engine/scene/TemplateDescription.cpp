/*
 * Fills template descriptions, either from code through the adding methods or from an archive,
 * with one member list for reading and writing.
 */
#include "engine/scene/TemplateDescription.h"

namespace engine {

void BehaviourDescription::Serialize(Archive& archive) {
    archive("type", type)("fields", fields);
}

ObjectDescription& ObjectDescription::AddChild(std::string childName, float3 childPosition, quaternion childRotation) {
    // Growing the vector may move the earlier children, which ends references to them.
    ObjectDescription& child = children.emplace_back();
    child.name = std::move(childName);
    child.position = childPosition;
    child.rotation = childRotation;
    return child;
}

ObjectDescription& ObjectDescription::Add(std::string type, Json::Members fields) {
    behaviours.push_back({std::move(type), Json(std::move(fields))});
    // Returns this object, not the behaviour, so that calls can be chained.
    return *this;
}

void ObjectDescription::Serialize(Archive& archive) {
    constexpr int LAYER_COUNT = 32;
    archive("name", name)("position", position)("rotation", rotation)("scale", scale);
    archive("active", active)("layer", layer)("behaviours", behaviours)("children", children);
    // Checked after the member is read, and on writing as well: 31 passes, 32 and -1 fail.
    if (layer < 0 || layer >= LAYER_COUNT) archive.Fail("no such layer");
}

}  // namespace engine
