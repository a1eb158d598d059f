// The store's file: a copy of it outlives a damaged store.

#include <gtest/gtest.h>

#include "backend/store/Store.h"
#include "engine/files/Files.h"
#include "support/common/TempFolder.h"

namespace Scrimlands::Backend {
namespace {

namespace fs = std::filesystem;

const engine::DateTime FOUNDED{std::chrono::days(20000)};

/// Opens the store in the folder, and tells what it did, whether it holds the account "a", and its key.
struct Opening {
    std::optional<DatabaseRepair> repair;
    bool holdsAccount = false;
    Bytes key;
};

Opening Open(const fs::path& folder) {
    Store store(folder, FOUNDED);
    return {store.Repair(), store.FindAccount("a").has_value(), store.Key()};
}

TEST(StoreTest, ADamagedStoreIsSetAsideAndItsCopyPutBackAndWithoutACopyANewOneIsStarted) {
    const Testing::TempFolder folder;
    const fs::path file = folder / "backend.sqlite";
    Bytes key;
    {
        Store store(folder.Path(), FOUNDED);
        EXPECT_FALSE(store.Repair());
        store.Save(Account{.id = "a"});
        store.KeepCopy();
        key = store.Key();
    }
    const Bytes whole = engine::ReadFile(file);

    // Cut short, the store is set aside and its copy put back, with the accounts and the key that signs their logins.
    engine::WriteFile(file, ByteSpan(whole).first(whole.size() / 2));
    const Opening restored = Open(folder.Path());
    ASSERT_TRUE(restored.repair);
    EXPECT_TRUE(restored.repair->restored);
    EXPECT_TRUE(restored.holdsAccount);
    EXPECT_EQ(restored.key, key);
    EXPECT_EQ(engine::ReadFile(folder / "backend.sqlite.corrupt").size(), whole.size() / 2);
    EXPECT_FALSE(Open(folder.Path()).repair) << "the store put back is whole";

    // A store whose documents do not read is damaged too, though SQLite finds nothing wrong.
    {
        Store store(folder.Path(), FOUNDED);
        store.Save(Account{.id = "b"});
    }
    {
        Database database(file);
        database.Run("UPDATE accounts SET document = '{\"id\": \"b' WHERE id = 'b'");
    }
    EXPECT_TRUE(Open(folder.Path()).repair);

    // With the copy damaged as well, a new store is started, and the two are kept.
    engine::WriteFile(file, Bytes(whole.size(), 0x5a));
    engine::WriteFile(folder / "backend.sqlite.copy", Bytes(whole.size(), 0x5a));
    const Opening started = Open(folder.Path());
    ASSERT_TRUE(started.repair);
    EXPECT_FALSE(started.repair->restored);
    EXPECT_FALSE(started.holdsAccount);
    EXPECT_NE(started.key, key);
    EXPECT_TRUE(fs::exists(folder / "backend.sqlite.2.corrupt"));
    EXPECT_FALSE(Open(folder.Path()).repair);
}

}  // namespace
}  // namespace Scrimlands::Backend
