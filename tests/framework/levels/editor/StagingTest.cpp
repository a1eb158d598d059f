/*
 * Follows a level from its local, client and server versions to a status, and through a commit
 * from the local store to the client store. Entries are first tested alone with made-up infos. The
 * manager is then run on real files in a test app, with a subclass in place of the server: a fetch
 * is answered at once, while an upload waits until the test lets it succeed or fail. A test
 * therefore saves its files and sets the server's infos before it fetches, and fetches before it
 * commits. The last test checks the JSON of the upload messages.
 */
#include <gtest/gtest.h>

#include "framework/app/App.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/levels/staging/LevelUploadMessages.h"
#include "framework/levels/staging/LevelVersionManager.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/serialization/JsonConversions.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Testing {
namespace {

using namespace Tolvex;
using enum LevelEntryStatus;

// Marks a missing copy in the tables; Info turns it into a null pointer.
constexpr int NONE = -1;
constexpr char TYPE[] = "track";

LevelInfoPtr Info(int version, std::string id = "level-1") {
    if (version == NONE) return nullptr;
    return std::make_shared<BaseLevelInfo>(TYPE, std::move(id), version, engine::MIN_DATE_TIME,
                                           std::vector<std::string>{});
}

LevelEntry EntryOf(int local, int client, int server) {
    LevelEntry entry("level-1");
    entry.SetLocalInfo(Info(local));
    entry.SetClientInfo(Info(client));
    entry.SetServerInfo(Info(server));
    return entry;
}

TEST(StagingTest, TheStatusFollowsFromTheThreeVersions) {
    // With both a local and a server copy, local 3 against server 4 conflicts, whether the client
    // has 9 or nothing. When local is not behind, the client copy decides: equal to the server's
    // (5, 4, 4) the edit is only local, older (5, 3, 4) or absent (4, NONE, 4) there are remote
    // changes to take first.
    const struct {
        int local, client, server;
        LevelEntryStatus status;
    } table[] = {
        {NONE, NONE, 2, REMOTE},      {NONE, 2, NONE, REMOTE_REMOVED}, {NONE, 2, 2, SYNCED},
        {NONE, 1, 2, REMOTE_CHANGES}, {2, NONE, NONE, LOCAL},          {2, 1, NONE, LOCAL_CHANGES},
        {3, 9, 4, CONFLICTING},       {3, NONE, 4, CONFLICTING},       {4, NONE, 4, REMOTE_CHANGES},
        {5, 4, 4, LOCAL_CHANGES},     {5, 3, 4, REMOTE_CHANGES},
    };
    for (const auto& row : table) {
        const LevelEntry entry = EntryOf(row.local, row.client, row.server);
        EXPECT_EQ(entry.Status(), row.status) << row.local << " " << row.client << " " << row.server;
    }
    // The local version counts first, then the client's. The server's 7 is not used, and an entry
    // without copies has version 0.
    EXPECT_EQ(EntryOf(NONE, 2, 7).Version(), 2);
    EXPECT_EQ(EntryOf(5, 2, 7).Version(), 5);
    EXPECT_EQ(EntryOf(NONE, NONE, NONE).Version(), 0);
}

TEST(StagingTest, AClientCopyNewerThanTheServersIsAnUnknownStatusNotAnError) {
    // Has to exist before the infos are set, so that the message is caught whenever the status is
    // worked out.
    const LogCapture log;
    LevelEntry entry("level-1");
    EXPECT_EQ(entry.Status(), UNKNOWN);
    entry.SetServerInfo(Info(4));
    EXPECT_NO_THROW(entry.SetClientInfo(Info(5)));
    EXPECT_EQ(entry.Status(), UNKNOWN);
    EXPECT_TRUE(log.Contains("Unknown status: Local info is null. Client version 5. Server version 4. "));
    EXPECT_FALSE(entry.CanCommit());
    // An entry takes only infos of its own level id.
    EXPECT_THROW(entry.SetLocalInfo(Info(1, "level-2")), std::invalid_argument);
}

/// Answers a fetch with the infos it is given, and holds uploads until the test ends them.
class TestVersionManager : public LevelVersionManager {
public:
    class Fetch : public FetchOperation {
    public:
        explicit Fetch(std::vector<LevelInfoPtr> infos) : m_infos(std::move(infos)) {}

    protected:
        // Succeeds while it starts, so the tests can look at the entries as soon as FetchLevels
        // returns.
        void OnStart() override { OperationSuccess(m_infos); }

    private:
        std::vector<LevelInfoPtr> m_infos;
    };

    class Upload : public Operation {
    public:
        void Succeed() { OperationSuccess(); }
        void Fail() { OperationFailure(); }

    protected:
        // Does nothing, which leaves the operation running and lets a test look at the entry in
        // the middle of an upload.
        void OnStart() override {}
    };

    // The two names are the folders of the stores, each with an Info and a Package folder that the
    // tests read and write directly.
    TestVersionManager() : LevelVersionManager(TYPE, "Client", "Local") {}

    // Read when the fetch is created, so it must be filled before FetchLevels.
    std::vector<LevelInfoPtr> serverInfos;
    // The version and the size of the zipped package of each upload, in the order they were asked
    // for.
    std::vector<std::pair<int, size_t>> uploads;
    // The latest upload only; null until a commit has created one.
    Ptr<Upload> upload;

protected:
    Ptr<FetchOperation> CreateGetServerLevelsOpetation() override { return New<Fetch>(serverInfos); }
    Ptr<Operation> CreateUploadLevelOperation(const BaseLevelInfo& info, Bytes zippedPackage) override {
        uploads.emplace_back(info.version, zippedPackage.size());
        return upload = New<Upload>();
    }
    LevelInfoPtr LoadLevelInfo(const Path& relativePath, const std::string& fileName) override {
        const auto info = App::FileManager().LoadJson<BaseLevelInfo>(relativePath, fileName);
        // An info that cannot be loaded becomes a null pointer.
        return info ? std::make_shared<BaseLevelInfo>(*info) : nullptr;
    }
};

struct StagingManagerTest : ::testing::Test {
    // Declared before the manager, so that it is built first and destroyed last.
    TestApp app;
    Ptr<TestVersionManager> manager = New<TestVersionManager>();

    void Save(const std::string& store, const BaseLevelInfo& info) {
        // A failed assertion here leaves only this helper; the calling test is marked as failed
        // but runs on.
        ASSERT_FALSE(
            App::FileManager()
                .SaveText(JsonConversions::ToJson(info), std::filesystem::path(store) / "Info", info.FileName(), false)
                .HasErrors());
    }
};

TEST_F(StagingManagerTest, ACommittedEditBecomesTheClientCopyOneVersionHigher) {
    FileManager& files = App::FileManager();
    Save("Local", *Info(3));
    // An info of another type in the same folder, which must not become an entry.
    Save("Local", BaseLevelInfo("other", "level-9", 1, engine::MIN_DATE_TIME, {}));
    ASSERT_FALSE(files.SaveText("{}", "Local/Package/level-1", "level.json", false).HasErrors());
    manager->serverInfos = {Info(2, "level-2")};

    std::vector<LevelEntryStatus> changes;
    // Keeps the status that the entry has at the moment of the call, not the one it ends up with.
    manager->OnLevelEntryChange.Add(manager.Get(), [&](const LevelEntry& entry) { changes.push_back(entry.Status()); });
    manager->FetchLevels();
    EXPECT_EQ(manager->AllEntryIds(), (std::vector<std::string>{"level-1", "level-2"}));
    EXPECT_EQ(manager->RemoteLevelIds(), (std::vector<std::string>{"level-2"}));
    EXPECT_EQ(manager->GetLevelEntry("level-1")->Status(), LOCAL);
    // Only level-2, which came from the server, was announced; level-1 is present as LOCAL without
    // a call.
    EXPECT_EQ(changes, (std::vector{REMOTE}));

    {
        const LogCapture log;
        // Known, but with a server copy only, so there is nothing to commit.
        EXPECT_EQ(manager->CommitLocalVersion("level-2"), nullptr);
        EXPECT_EQ(manager->CommitLocalVersion("nowhere"), nullptr);
        EXPECT_TRUE(log.Contains("There is no local version to commit of level nowhere"));
    }

    ASSERT_NE(manager->CommitLocalVersion("level-1"), nullptr);
    ASSERT_EQ(manager->uploads.size(), 1u);
    // The upload is given the version as it was edited, 3. The step to 4 shows only after it has
    // succeeded.
    EXPECT_EQ(manager->uploads[0].first, 3);
    EXPECT_GT(manager->uploads[0].second, 0u);
    EXPECT_TRUE(manager->GetLevelEntry("level-1")->IsUploading());
    {
        const LogCapture log;
        // A second commit is refused while the first upload is still running.
        EXPECT_EQ(manager->CommitLocalVersion("level-1"), nullptr);
    }

    // The rest of the commit is done within this call, so the files can be checked right after it.
    manager->upload->Succeed();
    const LevelEntry& entry = *manager->GetLevelEntry("level-1");
    EXPECT_FALSE(entry.IsUploading());
    // The server's info must have been raised along with the client's: by the table above, a
    // client copy alone would be REMOTE_REMOVED.
    EXPECT_EQ(entry.Status(), SYNCED);
    EXPECT_EQ(entry.Version(), 4);
    // The info and the package have both left the local store, and the client store holds them at
    // version 4.
    EXPECT_FALSE(files.FileExists("Local/Info", "level-1.levelinfo"));
    EXPECT_EQ(files.LoadJson<BaseLevelInfo>("Client/Info", "level-1.levelinfo")->version, 4);
    EXPECT_TRUE(files.FileExists("Client/Package/level-1", "level.json"));
    EXPECT_FALSE(files.DirectoryExists("Local/Package/level-1"));
}

TEST_F(StagingManagerTest, AFailedUploadKeepsTheEditWhereItIs) {
    Save("Local", *Info(3));
    ASSERT_FALSE(App::FileManager().SaveText("{}", "Local/Package/level-1", "level.json", false).HasErrors());
    manager->FetchLevels();
    ASSERT_NE(manager->CommitLocalVersion("level-1"), nullptr);
    // The version stays at 3, so the same edit can be told from a committed one.
    manager->upload->Fail();
    const LevelEntry& entry = *manager->GetLevelEntry("level-1");
    EXPECT_EQ(entry.Status(), LOCAL);
    EXPECT_EQ(entry.Version(), 3);
    EXPECT_TRUE(App::FileManager().FileExists("Local/Info", "level-1.levelinfo"));
}

TEST_F(StagingManagerTest, AnUploadWhoseCommitCannotBeWrittenKeepsTheEditAsItWas) {
    FileManager& files = App::FileManager();
    Save("Local", *Info(3));
    ASSERT_FALSE(files.SaveText("{}", "Local/Package/level-1", "level.json", false).HasErrors());
    // A file where the client copies' infos go.
    ASSERT_FALSE(files.SaveText("", "Client", "Info", false).HasErrors());
    manager->FetchLevels();
    ASSERT_NE(manager->CommitLocalVersion("level-1"), nullptr);
    manager->upload->Succeed();

    const LevelEntry& entry = *manager->GetLevelEntry("level-1");
    EXPECT_EQ(entry.Status(), LOCAL);
    EXPECT_EQ(entry.Version(), 3);
    // Neither the entry nor the file on disk may keep the raised version 4, and the package must
    // still be in the local store.
    EXPECT_EQ(files.LoadJson<BaseLevelInfo>("Local/Info", "level-1.levelinfo")->version, 3);
    EXPECT_TRUE(files.FileExists("Local/Package/level-1", "level.json"));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST(StagingTest, UploadMessagesUseTheBackendsKeysAndLeaveOutAnAbsentVersion) {
    auto level = std::make_shared<Tolvex::BaseLevelUploadRequestData>();
    level->levelId = "block-1";
    level->levelType = "block";
    level->sublevels = {"block-0"};
    Tolvex::AssetUploadRequestData asset;
    asset.fileName = "block-1.zip";
    asset.md5 = "abc";
    level->assets = {asset};
    Tolvex::StartLevelUploadRequestData start;
    start.levels = {level};
    // Compared as text, so the order of the keys counts too. No version has been set yet, and its
    // key is left out, not written as null.
    EXPECT_EQ(engine::Write(start).ToString(),
              R"({"levels":[{"levelId":"block-1","levelType":"block","sublevels":["block-0"],)"
              R"("assets":[{"fileName":"block-1.zip","md5":"abc"}]}]})");
    // The request holds a pointer to this level, so the change shows in it without adding the
    // level again.
    level->version = 3;
    EXPECT_EQ(engine::Write(start)["levels"].AsArray()[0]["version"].AsInteger(), 3);

    const auto response = engine::Read<Tolvex::StartLevelUploadResponseData>(
        engine::Json::Parse(R"({"levelUploadIds":["u1"],"assets":[{"asset":"block-1.zip","presignedUrl":"http://x"}],)"
                            R"("errors":[{"levelId":"block-2","error":"taken"}]})"));
    EXPECT_EQ(response.levelUploadIds, (std::vector<std::string>{"u1"}));
    EXPECT_EQ(response.assets.at(0).presignedUrl, "http://x");
    EXPECT_EQ(response.errors.at(0).error, "taken");

    Tolvex::FinishLevelUploadRequestData finish;
    // The ids given in answer to the start are the ones sent back to finish.
    finish.levelUploadIds = response.levelUploadIds;
    EXPECT_EQ(engine::Write(finish).ToString(), R"({"levelUploadIds":["u1"]})");
    EXPECT_TRUE(engine::Read<Tolvex::FinishLevelUploadResponseData>(engine::Json::Parse(R"({"ok":true})")).ok);
}

}  // namespace
}  // namespace Testing
