/*
 * Checks that the store of player records returns nothing for an unknown id, replaces a record of
 * the same id, and finds its records again when reopened.
 */
#include "game/shell/player/LocalPlayerDataDao.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

TEST(LocalPlayerDataDaoTest, InsertsReplacesAndFindsRecordsAgainAfterARestart) {
    Testing::TestApp app;
    {
        // The inner block destroys this store before the next one is opened, so what is read below
        // comes from storage and not from this object's memory.
        LocalPlayerDataDao store;
        EXPECT_EQ(store.GetLocalPlayerDataByPlayerId("p1"), nullptr);
        LocalPlayerDataOld record{"p1", {}};
        record.data["coins"] = "10";
        store.Upsert(record);
        record.data["coins"] = "25";
        store.Upsert(record);
        store.Upsert(LocalPlayerDataOld{"p2", {}});
        ASSERT_TRUE(store.GetLocalPlayerDataByPlayerId("p1"));
        EXPECT_EQ(store.GetLocalPlayerDataByPlayerId("p1")->data.at("coins"), "25");
    }
    const LocalPlayerDataDao reopened;
    ASSERT_TRUE(reopened.GetLocalPlayerDataByPlayerId("p1"));
    EXPECT_EQ(reopened.GetLocalPlayerDataByPlayerId("p1")->data.at("coins"), "25");
    EXPECT_TRUE(reopened.GetLocalPlayerDataByPlayerId("p2"));
}

}  // namespace
}  // namespace Scrimlands
