/*
 * Runs a home track upload against the test server and checks both the requests it sends and how
 * it ends. An upload goes through three requests in order: a start that announces the package, a
 * PUT of the bytes to the address in the start answer, and a finish that confirms the upload id.
 * Each test sets the server's answers first and then calls Upload, which drives the app until
 * success or failure is reported.
 */
#include <gtest/gtest.h>

#include "foundation/compression/Deflate.h"
#include "framework/services/files/Hashes.h"
#include "game/hometrack/model/HomeTrackUploadOperation.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Testing {
namespace {

using namespace Scrimlands;

class HomeTrackUploadTest : public testing::Test {
protected:
    HomeTrackUploadTest() { app.LogIn(); }

    /// Runs the upload until it ends; true when it succeeded.
    bool Upload() {
        const auto upload = New<HomeTrackUploadOperation>(std::vector<std::string>{"a", "b"}, PACKAGE);
        bool ended = false;
        bool succeeded = false;
        // Success sets both flags and failure only the first, so the wait ends either way and the
        // result tells which it was.
        upload->OnSuccess.Add(upload, [&] { ended = succeeded = true; });
        upload->OnFailure.Add(upload, [&] { ended = true; });
        upload->Start();
        EXPECT_TRUE(app.host.RunUntil([&] { return ended; }, 60));
        // After a failure the track keeps whatever an earlier success put there.
        if (succeeded) track = upload->ResponseData();
        return succeeded;
    }

    static StartHomeTrackSaveResponse StartAnswer(std::vector<AssetUploadResponseData> assets) {
        return {"upload-7", std::move(assets)};
    }

    inline static const Bytes PACKAGE = {1, 2, 3, 4, 5};

    TestApp app;
    TrackResponseData track;
};

TEST_F(HomeTrackUploadTest, AnnouncesPutsAndConfirmsThePackage) {
    // Two assets are offered, and the bytes must go to the address of the one named package.
    app.server.On("/v1/track/save/start",
                  TestApp::JsonAnswer(StartAnswer({{"package", app.server.Url("/put/track")}, {"other", "x"}})));
    app.server.On("/put/track", {200});
    FinishHomeTrackSaveResponse finish;
    finish.track.trackId = "home-2";
    app.server.On("/v1/track/save/finish", TestApp::JsonAnswer(finish));

    ASSERT_TRUE(Upload());
    EXPECT_EQ(track.trackId, "home-2");
    const auto start = app.server.Requests("/v1/track/save/start");
    ASSERT_EQ(start.size(), 1u);
    const auto put = app.server.Requests("/put/track");
    ASSERT_EQ(put.size(), 1u);
    EXPECT_EQ(put[0].method, "PUT");
    // The PUT carries the raw bytes, while the bodies of start and finish are gzipped and must be
    // unpacked before reading.
    EXPECT_EQ(put[0].body, std::string(AsText(PACKAGE)));
    // The hash that was announced is that of the bytes that were put.
    const engine::Json announced = engine::Json::Parse(std::string(AsText(Gunzip(AsBytes(start[0].body)))));
    EXPECT_EQ(announced["assetMd5"].AsString(), HashUtils::Md5BytesToString(PACKAGE));
    EXPECT_EQ(announced["sublevels"].AsArray().size(), 2u);
    const auto confirm = app.server.Requests("/v1/track/save/finish");
    ASSERT_EQ(confirm.size(), 1u);
    EXPECT_NE(std::string(AsText(Gunzip(AsBytes(confirm[0].body)))).find("upload-7"), std::string::npos);
}

TEST_F(HomeTrackUploadTest, FailsQuietlyAtEachStep) {
    LogCapture log;
    app.server.On("/v1/track/save/start", TestApp::JsonAnswer(StartAnswer({})));
    EXPECT_FALSE(Upload());
    EXPECT_TRUE(log.Contains("Missing asset upload url: upload-7"));

    app.server.On("/v1/track/save/start",
                  TestApp::JsonAnswer(StartAnswer({{"package", app.server.Url("/put/track")}})));
    app.server.On("/put/track", {200});
    app.server.On("/v1/track/save/finish", {500});
    EXPECT_FALSE(Upload());
    EXPECT_TRUE(log.Contains("HomeTrackUploadOperation.onFinishUploadFailure"));
    // A refused finish reaches the caller through OnFailure and the log alone, with no fatal error
    // and no connection prompt.
    EXPECT_TRUE(app.fatalErrors.empty());
    EXPECT_TRUE(app.connectionPrompts.empty());
}

}  // namespace
}  // namespace Testing
