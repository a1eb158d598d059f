/*
 * Maps resources and their groups to archive members and registers the names of the three kinds of
 * resource. The kinds add no fields and share the base's mapping, so in a document the registered
 * name is what tells them apart.
 */
#include "framework/services/progression/ResourceResponseData.h"

#include "engine/serialization/Archive.h"

namespace Tolvex {

void RegisterResourceTypes(engine::TypeRegistry& types) {
    types.Register<BasicResourceResponseData>("BasicResourceResponseData");
    types.Register<ProgressionResourceResponseData>("ProgressionResourceResponseData");
    types.Register<CosmeticResourceResponseData>("CosmeticResourceResponseData");
}

void ResourceResponseData::Serialize(engine::Archive& archive) {
    archive("category", category)("name", name)("amount", amount);
}

void AddedResourceResponseData::Serialize(engine::Archive& archive) {
    archive("resource", resource)("convertedFrom", convertedFrom);
}

void AddedResourceGroupResponseData::Serialize(engine::Archive& archive) {
    archive("groupId", groupId)("resources", resources);
}

}  // namespace Tolvex
