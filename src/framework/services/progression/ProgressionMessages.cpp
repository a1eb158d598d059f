/*
 * Maps the fields of the progression messages to archive members, with one list for both reading
 * and writing. A progression holds its branches through their base type, so a branch's registered
 * name tells which kind it is. A function branch adds no fields and goes by the base's mapping.
 */
#include "framework/services/progression/ProgressionMessages.h"

#include "engine/serialization/Archive.h"

namespace Tolvex {

void RegisterProgressionTypes(engine::TypeRegistry& types) {
    types.Register<GachaBranchResponseData>("GachaBranchResponseData");
    types.Register<FunctionBranchResponseData>("FunctionBranchResponseData");
}

void MilestoneBranchResponseData::Serialize(engine::Archive& archive) {
    archive("branchId", branchId)("unlockRequired", unlockRequired);
}

void GachaBranchResponseData::Serialize(engine::Archive& archive) {
    // The override replaces the base's mapping: without this call, branchId and unlockRequired
    // would be missing from a gacha branch.
    MilestoneBranchResponseData::Serialize(archive);
    archive("rewards", rewards);
}

void ProgressionConfigResponseData::Serialize(engine::Archive& archive) {
    archive("progressionId", progressionId)("resource", resource)("order", order)("xpByLevel", xpByLevel);
    archive("branches", branches)("repeat", repeat)("reset", reset)("claimType", claimType);
}

void PlayerProgressionClaimableRewardResponseData::Serialize(engine::Archive& archive) {
    archive("branchId", branchId)("milestone", milestone);
}

void BasePlayerProgressionResponseData::Serialize(engine::Archive& archive) {
    archive("resources", resources)("reachedMilestones", reachedMilestones);
    archive("claimableMilestones", claimableMilestones)("branchUnlocks", branchUnlocks);
}

}  // namespace Tolvex
