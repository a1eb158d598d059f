#pragma once

#include "engine/serialization/EnumNames.h"
#include "engine/serialization/TypeRegistry.h"

namespace Tolvex {

enum class ProgressionClaimType { all, milestone, branch };
ENUM_NAMES(ProgressionClaimType, all, milestone, branch)

struct MilestoneBranchResponseData : engine::Serializable {
    std::string branchId;
    bool unlockRequired = false;

    void Serialize(engine::Archive& archive) override;
};

struct GachaBranchResponseData : MilestoneBranchResponseData {
    /// A reward id for each milestone.
    std::vector<std::string> rewards;

    void Serialize(engine::Archive& archive) override;
};

struct FunctionBranchResponseData : MilestoneBranchResponseData {};

/// Names the two kinds of branch.
void RegisterProgressionTypes(engine::TypeRegistry& types);

/// One section of a progression.
struct ProgressionConfigResponseData {
    std::string progressionId;
    /// The name of the resource that drives it.
    std::string resource;
    int order = 0;
    /// The total that completes each milestone.
    std::vector<int> xpByLevel;
    std::vector<std::shared_ptr<MilestoneBranchResponseData>> branches;
    bool repeat = false;
    bool reset = false;
    ProgressionClaimType claimType = ProgressionClaimType::all;

    void Serialize(engine::Archive& archive);
};

struct PlayerProgressionClaimableRewardResponseData {
    std::string branchId;
    /// Counted across the sections.
    int milestone = 0;

    void Serialize(engine::Archive& archive);
};

struct BasePlayerProgressionResponseData {
    /// By resource name.
    std::map<std::string, int> resources;
    /// Both by progression id.
    std::map<std::string, int> reachedMilestones;
    std::map<std::string, std::vector<PlayerProgressionClaimableRewardResponseData>> claimableMilestones;
    /// Each is "progressionId.branchId".
    std::vector<std::string> branchUnlocks;

    void Serialize(engine::Archive& archive);
};

}  // namespace Tolvex
