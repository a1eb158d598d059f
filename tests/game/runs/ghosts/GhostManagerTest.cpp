/*
 * Runs a ghost manager against a fake server and the file storage of a test application, and
 * checks how recorded rides are loaded, kept, listed, removed and uploaded. A load can be answered
 * by the manager's cache, by the stored file or by the server, in that order. The tests tell these
 * apart by making a new manager, which loses the cache but leaves the files, and by counting the
 * requests that reached the server. Most loads pair Offer, which serves the bytes and describes
 * them, with Load, which runs the application until the callback answers.
 */
#include <gtest/gtest.h>

#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "framework/services/downloads/DownloadManager.h"
#include "framework/services/downloads/DownloadedFileHandlers.h"
#include "framework/services/files/FileManager.h"
#include "game/protocol/messages/Jams.h"
#include "game/runs/ghosts/GhostData.h"
#include "game/runs/ghosts/GhostManager.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

/// A logged-in application whose server offers ghost files, and a ghost manager over it.
class GhostManagerTest : public ::testing::Test {
protected:
    GhostManagerTest() {
        app.LogIn();
        App::DownloadManager().RegisterHandler(".ghost", New<BinaryFileHandler>(GhostManager::DOWNLOAD_FOLDER));
        manager = New<GhostManager>();
    }

    // A recording with a length but no frames. The 2.5 comes back as the loaded ghost's length,
    // which shows that the content survived the trip.
    static Bytes Recording() {
        GhostData ghost(4, Sport::BMX);
        ghost.IncrementLength(2.5f);
        return ghost.Serialize().value();
    }

    /// Has the server serve the bytes under the name, and describes the file as the backend lists it.
    FileResponseData Offer(const std::string& basename, const Bytes& bytes) {
        // The basename is the ghost's id and the name is its file: "rider-1" is listed and removed
        // by id, but stored and served as "rider-1.ghost".
        const std::string name = basename + ".ghost";
        app.server.On("/ghosts/" + name, {.body = std::string(bytes.begin(), bytes.end())});
        // Size and digest are taken from the very bytes served, so even a file that is no ghost
        // matches its description.
        return {.basename = basename,
                .name = name,
                .size = std::ssize(bytes),
                .version = 1,
                .url = app.server.Url("/ghosts/" + name),
                .md5 = ToHex(Md5(bytes))};
    }

    /// Loads and runs until the answer arrives; false when it never does.
    bool Load(const FileResponseData& file, Ptr<GhostData>& result) {
        bool answered = false;
        manager->LoadGhost(file, [&](const Ptr<GhostData>& ghost) {
            answered = true;
            result = ghost;
        });
        // A cached ghost answers inside LoadGhost, so the flag may already be set here and no
        // frame needs to run.
        return answered || app.host.RunUntil([&] { return answered; });
    }

    // Declared before the manager, so that the manager is destroyed first, while the application
    // still exists.
    Testing::TestApp app;
    Ptr<GhostManager> manager;
};

TEST_F(GhostManagerTest, LoadsOnceAndAnswersFromItsCacheAfterwards) {
    const FileResponseData file = Offer("rider-1", Recording());
    Ptr<GhostData> first;
    ASSERT_TRUE(Load(file, first));
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->Length(), 2.5f);

    Ptr<GhostData> second;
    EXPECT_FALSE(manager->LoadGhost(file, [&](const Ptr<GhostData>& ghost) { second = ghost; }))
        << "an answer from the cache leaves no operation";
    // The same object, not an equal copy decoded a second time.
    EXPECT_EQ(second.Get(), first.Get());
    EXPECT_EQ(app.server.Requests("/ghosts/rider-1.ghost").size(), 1u);
    EXPECT_EQ(manager->ListGhostIds(), std::vector<std::string>{"rider-1"});
}

TEST_F(GhostManagerTest, StoredGhostIsDecodedWithoutADownloadUntilItIsRemoved) {
    const FileResponseData file = Offer("rider-2", Recording());
    Ptr<GhostData> ghost;
    ASSERT_TRUE(Load(file, ghost));
    manager = New<GhostManager>();  // a manager without the cache, as after a restart
    ASSERT_TRUE(Load(file, ghost));
    ASSERT_TRUE(ghost);
    EXPECT_EQ(app.server.Requests("/ghosts/rider-2.ghost").size(), 1u);

    manager->RemoveGhostFile("rider-2");
    EXPECT_TRUE(manager->ListGhostIds().empty());
    // The cache must go as well as the file, so that the next load has only the server left: the
    // count rises from 1 to 2.
    manager = New<GhostManager>();
    ASSERT_TRUE(Load(file, ghost));
    EXPECT_TRUE(ghost);
    EXPECT_EQ(app.server.Requests("/ghosts/rider-2.ghost").size(), 2u);
}

TEST_F(GhostManagerTest, AStoredGhostDamagedOnDiskIsFetchedAgain) {
    const FileResponseData file = Offer("rider-3", Recording());
    Ptr<GhostData> ghost;
    ASSERT_TRUE(Load(file, ghost));
    const Bytes stored = App::FileManager().LoadBytes(GhostManager::Folder(), file.name).value();
    // Keeps the first 40 bytes under the same name. The recording must serialize to more than 40
    // for this to cut anything off.
    App::FileManager().SaveBytes(Bytes(stored.begin(), stored.begin() + 40), GhostManager::Folder(), file.name, false);

    manager = New<GhostManager>();
    ASSERT_TRUE(Load(file, ghost));
    EXPECT_FALSE(ghost) << "the damaged file is read";
    ASSERT_TRUE(Load(file, ghost));
    EXPECT_TRUE(ghost) << "and then fetched again";
    EXPECT_EQ(app.server.Requests("/ghosts/rider-3.ghost").size(), 2u);
}

TEST_F(GhostManagerTest, ListsOnlyGhostFiles) {
    App::FileManager().SaveText("a", GhostManager::Folder(), "one.ghost", false);
    App::FileManager().SaveText("b", GhostManager::Folder(), "two.ghost", false);
    App::FileManager().SaveText("c", GhostManager::Folder(), "piece.thumbnail.png", false);
    std::vector<std::string> ids = manager->ListGhostIds();
    // Sorted here so that the check doesn't depend on the order of the listing.
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"one", "two"}));
}

TEST_F(GhostManagerTest, BadFilesEndWithoutAGhost) {
    struct Case {
        const char* name;
        FileResponseData file;
    };
    FileResponseData escaping = Offer("escape", Recording());
    // Only the name changes. The url still leads to a file that the server has, so a request for
    // it would be counted below.
    escaping.name = "../Levels/escape.ghost";
    FileResponseData missing = Offer("missing", Recording());
    missing.url = app.server.Url("/nowhere.ghost");
    for (const Case& c : {Case{"undecodable", Offer("garbage", ToBytes("not a ghost"))},
                          Case{"name with a path", escaping}, Case{"failed download", missing}}) {
        // Starts as a real ghost, so that an empty result proves that the callback delivered null.
        Ptr<GhostData> ghost = New<GhostData>(1, Sport::BMX);
        ASSERT_TRUE(Load(c.file, ghost)) << c.name;
        EXPECT_FALSE(ghost) << c.name;
    }
    EXPECT_TRUE(app.server.Requests("/ghosts/../Levels/escape.ghost").empty());
    EXPECT_TRUE(app.server.Requests("/ghosts/escape.ghost").empty()) << "a name with a path is never fetched";
}

TEST_F(GhostManagerTest, AbortedLoadNeverAnswersNorFillsTheCache) {
    const FileResponseData file = Offer("slow", Recording());
    bool answered = false;
    const Ptr<GhostLoadOperation> load = manager->LoadGhost(file, [&](const Ptr<GhostData>&) { answered = true; });
    ASSERT_TRUE(load);
    // No frame has run since the load began, so its callback has not been called yet.
    load->Abort();
    // The download goes on and is stored, and then nobody hears of it.
    ASSERT_TRUE(
        app.host.RunUntil([&] { return App::FileManager().LoadBytes(GhostManager::Folder(), file.name).has_value(); }));
    // A few more frames give a late answer the chance to show itself.
    app.host.Frames(5);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(load->IsCompleted());

    // Without the stored file, a ghost that is not in the cache can only come from the server again.
    manager->RemoveGhostFile("slow");
    Ptr<GhostData> ghost;
    ASSERT_TRUE(Load(file, ghost));
    EXPECT_TRUE(ghost);
    EXPECT_EQ(app.server.Requests("/ghosts/slow.ghost").size(), 2u) << "the aborted load left its ghost in the cache";
}

TEST_F(GhostManagerTest, UploadsOnceAndConfirms) {
    const Ptr<GhostData> ghost = GhostData::Deserialize(Recording());
    EXPECT_FALSE(manager->InitUpload(nullptr));
    const Ptr<GhostUploadOperation> upload = manager->InitUpload(ghost);
    ASSERT_TRUE(upload);
    EXPECT_FALSE(manager->InitUpload(ghost)) << "one upload of a recording at a time";
    // An MD5 digest is 16 bytes, written as 32 hexadecimal digits.
    EXPECT_EQ(upload->MD5().size(), 32u);

    // Both answers are in place before the upload proceeds: first the recording goes to the
    // presigned address, then the backend is told that it has finished.
    app.server.On("/upload/ghost-1", {});
    app.server.On("/v1/ghost/upload/finish", Testing::TestApp::JsonAnswer(EmptyResponse()));
    upload->Proceed(
        GhostUploadResponseData{.ghostUploadId = "ghost-1", .presignedUrl = app.server.Url("/upload/ghost-1")});
    ASSERT_TRUE(app.host.RunUntil([&] { return upload->IsCompleted(); }));
    EXPECT_FALSE(upload->HasFailed());
    ASSERT_EQ(app.server.Requests("/upload/ghost-1").size(), 1u);
    EXPECT_EQ(app.server.Requests("/upload/ghost-1")[0].method, "PUT");
    EXPECT_EQ(app.server.Requests("/v1/ghost/upload/finish").size(), 1u);
    EXPECT_TRUE(manager->InitUpload(ghost)) << "an upload that has ended is forgotten";
}

TEST_F(GhostManagerTest, UploadWithoutAnAddressFails) {
    const Ptr<GhostUploadOperation> upload = manager->InitUpload(GhostData::Deserialize(Recording()));
    ASSERT_TRUE(upload);
    // Without an address the upload ends inside this call, with no frames run. Completed means
    // ended, not succeeded, so a caller must ask HasFailed too.
    upload->Proceed(std::nullopt);
    EXPECT_TRUE(upload->IsCompleted());
    EXPECT_TRUE(upload->HasFailed());
}

}  // namespace
}  // namespace Scrimlands
