/*
 * Drives the block manager against a local test server and counts the requests that reach it, so
 * that caching and retries can be told from their results. The fixture builds files in memory,
 * serves them and offers them through ApplyBlocks; the tests then ask for thumbnails or downloads
 * and step the application until a callback has answered. Thumbnail tests look at sharing, missing
 * files and remembered failures. Download tests look at partial failure and at stored levels that
 * no longer parse, and the last test at which login data is accepted.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/graphics/Texture.h"
#include "foundation/compression/Zip.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "foundation/image/PngEncoder.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/downloads/DownloadManager.h"
#include "framework/services/downloads/DownloadedFileHandlers.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/http/CoreMessages.h"
#include "game/protocol/messages/Login.h"
#include "game/runs/level/BlockManager.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

/// Blocks "a" and "c" with a thumbnail each, "b" with no files, on a logged-in application with a level store.
class BlockManagerTest : public ::testing::Test {
protected:
    BlockManagerTest() {
        app.LogIn();
        // The handler is chosen by the file name's ending, so it must match the names that
        // Thumbnail() makes.
        App::DownloadManager().RegisterHandler(".thumbnail.png", New<BinaryFileHandler>("Thumbnail"));
        levels = New<LevelManager>("Levels");
        manager = New<BlockManager>();
        BlocksResponseData blocks;
        for (const char* id : {"a", "b", "c"}) {
            LevelInfoResponseData info;
            info.levelId = id;
            info.levelType = "block";
            info.version = 1;
            blocks.levelInfos.push_back(info);
        }
        // Block "b" gets no entry in the assets, which makes it a known block without files,
        // unlike an id that was never offered.
        blocks.assets["a"] = {Thumbnail("a")};
        blocks.assets["c"] = {Thumbnail("c")};
        manager->ApplyBlocks(blocks);
    }

    // Puts a tiny picture on the server and returns the description that offers it. Size and md5
    // are taken from the very bytes served, so the two agree; a test that changes the response
    // afterwards leaves the description as it was.
    FileResponseData Thumbnail(const std::string& id) {
        // Four opaque pixels of four channels each, 2 x 2 x 4 = 16 bytes, as the encoder is told
        // below.
        const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        const Bytes png = EncodePng(pixels, 2, 2, 4, RowOrder::TopFirst);
        const std::string name = id + ".thumbnail.png";
        app.server.On("/blocks/" + name, {.body = std::string(png.begin(), png.end())});
        return {.basename = id + ".thumbnail",
                .name = name,
                .size = std::ssize(png),
                .version = 1,
                .url = app.server.Url("/blocks/" + name),
                .md5 = ToHex(Md5(png))};
    }

    // Counts requests that reached the server, whatever their outcome, so a failed try counts too.
    size_t Fetches(const std::string& id) const {
        return app.server.Requests("/blocks/" + id + ".thumbnail.png").size();
    }

    /// Serves a block's package, zipped, that holds only its register.
    FileResponseData Package(const std::string& id, std::string_view registerText) {
        // The register's text is zipped as given and not checked, so a test can pass broken JSON
        // inside a sound archive.
        const Bytes zip = WriteZip(std::vector<ZipEntry>{{"level.package", ToBytes(registerText)}});
        const std::string name = id + ".block";
        app.server.On("/blocks/" + name, {.body = std::string(zip.begin(), zip.end())});
        return {.basename = id,
                .name = name,
                .size = std::ssize(zip),
                .version = 1,
                .url = app.server.Url("/blocks/" + name),
                .md5 = ToHex(Md5(zip))};
    }

    /// Offers only the block "d", with that package.
    void OfferBlock(FileResponseData package) {
        BlocksResponseData blocks;
        blocks.levelInfos.push_back({});
        blocks.levelInfos.back().levelId = "d";
        blocks.levelInfos.back().levelType = "block";
        blocks.assets["d"] = {std::move(package)};
        manager->ApplyBlocks(blocks);
    }

    // Turns the callback into a plain result by running frames until it comes. If it never comes,
    // the expectation fails and the result is false, so a false alone does not prove that the
    // manager reported a failure.
    bool DownloadBlock(const std::string& id) {
        std::optional<bool> succeeded;
        manager->DownloadBlocks(std::vector<std::string>{id}, [&](bool ok) { succeeded = ok; });
        EXPECT_TRUE(app.host.RunUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    }

    // Members are destroyed in reverse order, so the fixture lets go of both managers while the
    // application still exists.
    Testing::TestApp app;
    Ptr<LevelManager> levels;
    Ptr<BlockManager> manager;
};

TEST_F(BlockManagerTest, OneDownloadServesEveryWaitingRequestAndThenTheCache) {
    std::vector<Ptr<engine::Texture2D>> answers;
    const auto collect = [&](const Ptr<engine::Texture2D>& texture) { answers.push_back(texture); };
    // Both requests are made before any frame runs, so the second finds the first still under way
    // and has to join it. Equal pointers and a single fetch show that one texture was shared.
    manager->LoadThumbnail("a", collect);
    manager->LoadThumbnail("a", collect);
    ASSERT_TRUE(app.host.RunUntil([&] { return answers.size() == 2; }));
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0].Get(), answers[1].Get());
    EXPECT_EQ(Fetches("a"), 1u);

    manager->LoadThumbnail("a", collect);
    ASSERT_EQ(answers.size(), 3u) << "a loaded thumbnail is answered at once";
    EXPECT_EQ(answers[2].Get(), answers[0].Get());
    EXPECT_EQ(Fetches("a"), 1u);
}

TEST_F(BlockManagerTest, MissingThumbnailsAnswerNoneAndUnknownBlocksNothing) {
    int calls = 0;
    Ptr<engine::Texture2D> texture;
    manager->LoadThumbnail("b", [&](const Ptr<engine::Texture2D>& t) {
        ++calls;
        texture = t;
    });
    // No frame has run since the call, so the empty answer came from within LoadThumbnail itself.
    // A caller must be ready for its callback to run before the call returns.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(texture);
    // For an id that was never offered the callback is not called at all, so the count stays at 1
    // even after some frames.
    manager->LoadThumbnail("zzz", [&](const Ptr<engine::Texture2D>&) { ++calls; });
    app.host.Frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(BlockManagerTest, FailedThumbnailIsNotFetchedAgainAtOnce) {
    // Takes the place of the good response that the constructor registered for "c".
    app.server.On("/blocks/c.thumbnail.png", {.status = 404});
    std::vector<Ptr<engine::Texture2D>> answers;
    manager->LoadThumbnail("c", [&](const Ptr<engine::Texture2D>& texture) { answers.push_back(texture); });
    ASSERT_TRUE(app.host.RunUntil([&] { return answers.size() == 1; }));
    EXPECT_FALSE(answers[0]);
    // The count is noted instead of being compared with 1, so the test does not depend on how
    // often a failing file is tried. What matters is that the second request adds none and is
    // answered at once with no texture.
    const size_t fetches = Fetches("c");
    manager->LoadThumbnail("c", [&](const Ptr<engine::Texture2D>& texture) { answers.push_back(texture); });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]);
    EXPECT_EQ(Fetches("c"), fetches);
}

TEST_F(BlockManagerTest, DownloadOfAnUnknownBlockFetchesTheOthersAndFails) {
    const std::vector<std::string> ids{"a", "unknown", "c"};
    std::optional<bool> succeeded;
    const Ptr<Operation> download = manager->DownloadBlocks(ids, [&](bool ok) { succeeded = ok; });
    ASSERT_TRUE(app.host.RunUntil([&] { return succeeded.has_value(); }));
    // One unknown id makes the whole result false, yet the known blocks on either side of it are
    // still fetched and stored.
    EXPECT_FALSE(*succeeded);
    EXPECT_EQ(Fetches("a"), 1u);
    EXPECT_EQ(Fetches("c"), 1u);
    EXPECT_TRUE(levels->HasLevel("a"));
    EXPECT_TRUE(levels->HasLevel("c"));

    // Without the reset the wait below would end at once on the earlier answer.
    succeeded.reset();
    manager->DownloadBlocks(std::vector<std::string>{"a", "c"}, [&](bool ok) { succeeded = ok; });
    ASSERT_TRUE(app.host.RunUntil([&] { return succeeded.has_value(); }));
    EXPECT_TRUE(*succeeded);
    EXPECT_FALSE(manager->DownloadBlock("unknown"));
}

TEST_F(BlockManagerTest, AStoredLevelThatCannotBeReadIsFetchedAgainOnceBeforeTheDownloadSucceeds) {
    // Packages need a handler of their own, and its target folder is the one in which the stored
    // register is damaged below.
    App::DownloadManager().RegisterHandler(".block", New<LevelFileHandler>("Levels", "Levels/Package"));
    const auto fetches = [&] { return app.server.Requests("/blocks/d.block").size(); };
    const std::filesystem::path stored = App::FileManager().ToAbsolutePath("Levels/Package/d", "level.package");
    OfferBlock(Package("d", R"({"metadata":{},"identifiers":{},"files":{}})"));
    ASSERT_TRUE(DownloadBlock("d"));
    EXPECT_EQ(fetches(), 1u);
    EXPECT_TRUE(levels->GetLevelPackage("d"));

    // Damaged on the disk, it is fetched again before anything is told that it is there.
    engine::WriteTextFile(stored, "[");
    // The damaged register costs one more fetch, 1 + 1 = 2, and the good copy from the server
    // replaces it.
    EXPECT_TRUE(DownloadBlock("d"));
    EXPECT_EQ(fetches(), 2u);
    EXPECT_TRUE(levels->GetLevelPackage("d"));
    EXPECT_TRUE(DownloadBlock("d"));
    EXPECT_EQ(fetches(), 2u) << "a level that reads is not fetched again";

    // A level that cannot be read as it comes fails the download, after one more try.
    OfferBlock(Package("d", R"({"files": [)"));
    // The new package is served under the same path, so the count goes on from 2: the first fetch
    // and one retry make 4. The retry brings the same broken text, and no package is left to read.
    EXPECT_FALSE(DownloadBlock("d"));
    EXPECT_EQ(fetches(), 4u);
    EXPECT_FALSE(levels->GetLevelPackage("d"));
}

TEST_F(BlockManagerTest, LoginDataOfAnotherKindIsRefused) {
    // The same response template with other game data, which the manager tells apart at run time
    // and rejects by throwing.
    const LoginResponse<PlayerResponseData> other;
    EXPECT_THROW(manager->ApplyLoginData(other), std::invalid_argument);
    TXLoginResponse login;
    login.gameData.blocks.levelInfos.push_back({});
    login.gameData.blocks.levelInfos.back().levelId = "only";
    manager->ApplyLoginData(login);
    EXPECT_TRUE(manager->HasBlock("only"));
    // Login data replaces the offered blocks instead of adding to them, so "a" from the
    // constructor is gone.
    EXPECT_FALSE(manager->HasBlock("a"));
}

}  // namespace
}  // namespace Scrimlands
