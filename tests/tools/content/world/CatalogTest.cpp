// The catalog that the world step writes, with the content scene and the build configuration beside it.

#include <gtest/gtest.h>

#include "content/world/Catalog.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/files/Files.h"
#include "engine/scene/Behaviour.h"
#include "support/common/TempFolder.h"

namespace Content {
namespace {

TEST(CatalogTest, FilesAreFlatAndAnAddressIsReservedOnce) {
    CatalogPlan plan;
    // The leading folder is dropped, the slash becomes a hyphen and the dot an underscore. That
    // mapping loses information: rig_bmx.prefab and rig_bmx_prefab both flatten to
    // Rigs-rig_bmx_prefab.pack.
    EXPECT_EQ(plan.Reserve("RemoteAssets/Rigs/rig_bmx.prefab"), "Rigs-rig_bmx_prefab.pack");
    EXPECT_THROW(plan.Reserve("RemoteAssets/Rigs/rig_bmx.prefab"), FormatError);
    // Two addresses that would share a download are refused too.
    EXPECT_THROW(plan.Reserve("RemoteAssets/Rigs/rig_bmx_prefab"), FormatError);
}

TEST(CatalogTest, TheBuiltCatalogOpensAndFindsTheBanksByTheirLabels) {
    Testing::TempFolder folder;
    Step step("catalog", folder.Path(), folder / "out", "1");
    CatalogPlan plan;
    plan.Reserve("RemoteAssets/Audio/Master.bank", {"SoundBankMaster"});
    plan.ReserveTemplate("spot", "RemoteAssets/Props/spot/level_start.prefab");
    plan.PlanCatalog(step);
    // An assertion, not an expectation, because everything below reads files that this run writes;
    // going on after a failed step would only add misleading errors.
    ASSERT_TRUE(step.Run().errors.empty());

    const engine::BehaviourRegistry behaviours;
    const engine::AssetCatalog catalog(folder / "out/downloads/catalog.pack", behaviours);
    // The label leads back to the full address under which the bank was reserved, not to its
    // flattened pack name.
    EXPECT_EQ(catalog.Locate("SoundBankMaster"), std::vector<std::string>{"RemoteAssets/Audio/Master.bank"});
    // The test never reserves this address itself, so the entry must come from planning the
    // catalog.
    EXPECT_TRUE(catalog.Contains("RemoteAssets/ECSContentBuildConfig.asset"));
    const auto scenes = engine::ListFiles(folder / "out/downloads");
    EXPECT_EQ(std::ranges::count_if(scenes, [](const std::string& name) { return name.ends_with(".scene"); }), 1);
}

}  // namespace
}  // namespace Content
