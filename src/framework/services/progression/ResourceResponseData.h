#pragma once

#include "engine/serialization/TypeRegistry.h"

namespace Tolvex {

/// An amount of something, as rewards, mail and purchases carry it.
struct ResourceResponseData : engine::Serializable {
    std::string category;
    std::string name;
    int amount = 0;

    void Serialize(engine::Archive& archive) override;
};

struct BasicResourceResponseData : ResourceResponseData {};
struct ProgressionResourceResponseData : ResourceResponseData {};
struct CosmeticResourceResponseData : ResourceResponseData {};

/// Names the three kinds of resource.
void RegisterResourceTypes(engine::TypeRegistry& types);

struct AddedResourceResponseData {
    std::shared_ptr<ResourceResponseData> resource;
    /// Empty unless the resource was given in place of another.
    std::shared_ptr<ResourceResponseData> convertedFrom;

    void Serialize(engine::Archive& archive);
};

struct AddedResourceGroupResponseData {
    std::string groupId;
    std::vector<AddedResourceResponseData> resources;

    void Serialize(engine::Archive& archive);
};

/// How the gain of a resource looks and sounds.
struct ResourceInfo {
    std::string name;
    std::string iconName;
    float flySize = 0;
    std::string flySound;
    std::string claimSound;
};

}  // namespace Tolvex
