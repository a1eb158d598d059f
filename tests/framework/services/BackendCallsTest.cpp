/*
 * Drives the services that talk to the backend against a loopback server inside a TestApp, and
 * checks what they leave behind: callbacks heard, requests received, files on disk and lines in
 * the log. A network test first sets the server's answers for a path, then starts the operation
 * and lets the host run with Frames or RunUntil before it reads the results. The account and mail
 * tests work on local files and clocks instead, and the stored accounts on callbacks that the test
 * releases by hand. The managers are reached through App, so the TestApp is created before they
 * are used.
 */
#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "foundation/compression/Zip.h"
#include "framework/app/ServerTime.h"
#include "framework/app/managers/NotificationManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/accounts/StoredPlayerAccountManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/downloads/DownloadManager.h"
#include "framework/services/downloads/FileDownload.h"
#include "framework/services/downloads/LocalFileVersionManager.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/files/Hashes.h"
#include "framework/services/http/CoreRoutes.h"
#include "framework/services/mail/MailManager.h"
#include "framework/services/mock/Dao.h"
#include "framework/services/mock/MockServer.h"
#include "framework/services/uploads/S3Upload.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Tolvex {

namespace {

using Testing::LoopbackServer;
using Testing::TestApp;

// JSON answers are expected gzipped: the /gzip case below sends a plain {} and ends in a fatal
// error.
std::string Gzipped(std::string_view text) {
    return std::string(AsText(ZipUtils::CompressString(text)));
}

TEST(HttpManager, EachFaultEndsInItsRetriesAndPrompt) {
    // Here retries is the expected RetryCount, and fatal tells which of two ends follows: a fatal
    // error or a connection prompt. A 300 is tried again three times and still ends fatally,
    // whereas a 503 or 504 goes to the prompt without a retry.
    const struct {
        const char* path;
        LoopbackServer::Answer answer;
        int retries;
        bool fatal;
    } FAULTS[] = {
        {"/refused", {}, 3, false},
        {"/hangs", {.fault = LoopbackServer::Fault::HANG}, 0, false},
        {"/429", {429}, 3, false},
        {"/404", {404}, 0, true},
        {"/409", {409}, 0, true},
        {"/500", {500}, 0, true},
        {"/503", {503}, 0, false},
        {"/504", {504}, 0, false},
        {"/300", {300, Gzipped("{}")}, 3, true},
        {"/cut", {.body = Gzipped("{}"), .fault = LoopbackServer::Fault::CUT}, 3, false},
        {"/gzip", {.body = "{}"}, 0, true},
        {"/json", {.body = Gzipped("{\"name\":")}, 0, true},
    };
    TestApp app;
    for (const auto& fault : FAULTS) {
        SCOPED_TRACE(fault.path);
        // The app is shared by the cases, so both lists are emptied for the counts below to belong
        // to one fault.
        app.fatalErrors.clear();
        app.connectionPrompts.clear();
        app.server.On(fault.path, fault.answer);
        Route route(fault.path);
        route.WithJsonResponse<SetNameResponse>([](const auto&) { ADD_FAILURE(); }, HttpManager::HandleError);
        // A short timeout without retries keeps the hanging case brief, which is why its expected
        // count is 0.
        if (fault.answer.fault == LoopbackServer::Fault::HANG) route.TimeoutAndRetryCount(1, 0);
        const auto request =
            fault.path == std::string("/refused") ? route.SendTo(LoopbackServer::RefusingUrl()) : route.Send();

        ASSERT_TRUE(app.host.RunUntil([&] { return request->IsFinished(); }));
        EXPECT_EQ(request->RetryCount(), fault.retries);
        EXPECT_EQ(app.fatalErrors.size(), fault.fatal ? 1u : 0u);
        EXPECT_EQ(app.connectionPrompts.size(), fault.fatal ? 0u : 1u);
    }
}

TEST(HttpManager, AFailureFreesTheQueueAndItsRetryCarriesTheNewSession) {
    TestApp app;
    app.LogIn();
    app.server.Script("/v1/player/acceptTos", {{503}, TestApp::JsonAnswer(EmptyResponse())});
    app.server.On("/v1/player/setName", TestApp::JsonAnswer(SetNameResponse{"ab"}));
    std::string heard;
    CoreRoutes::AcceptToS([&](const EmptyResponse&) { heard += " terms"; });
    const auto second = CoreRoutes::SetPlayerName(
        "a b&c", [&](const SetNameResponse& answer) { heard += answer.name; }, nullptr);
    // The first request holds the queue, so this one waits. Its answer arrives in the frames below
    // although the first has failed and has not been retried yet, which is why heard starts with
    // "ab".
    EXPECT_FALSE(second->IsSent());
    app.host.Frames(6);

    App::AccountManager().ApplyReloginCheck({.sessionId = "renewed"});
    // The same prompt is answered twice, yet the callback must run once: heard ends as "ab terms".
    app.connectionPrompts.at(0)();
    app.connectionPrompts.at(0)();
    app.host.Frames(6);
    EXPECT_EQ(heard, "ab terms");
    EXPECT_EQ(app.server.Requests("/v1/player/setName").at(0).query, "name=a+b%26c");
    // The header is read from the second request: it has to be filled in when the retry goes out,
    // not carried over from the first attempt.
    EXPECT_EQ(app.server.Requests("/v1/player/acceptTos").at(1).Header("SESSION_ID"), "renewed");
}

TEST(FileDownload, OnlyAVerifiedFileThatStaysInItsFolderCounts) {
    const auto zip = [](const char* name) { return std::string(AsText(WriteZip(std::array{ZipEntry{name, {1}}}))); };
    // The announced digest is made from hashed, so a body that differs from it is a damaged
    // download. Three cases try to leave their place: "../outside" by the file name,
    // "../../../outside" by a zip entry that climbs from Levels/Package/entry to the data folder,
    // and "..block", whose name without .block is "." and so points at Levels/Package itself,
    // where its entry would land in the folder of good.block.
    const struct {
        std::string name, body, hashed;
        bool succeeds;
    } CASES[] = {
        {"good.block", zip("sub/a"), zip("sub/a"), true},
        {"digest.bin", "damaged", "whole", false},
        {"../outside", "x", "x", false},
        {"entry.block", zip("../../../outside"), zip("../../../outside"), false},
        {"broken.block", "no archive", "no archive", false},
        {"..block", zip("good/sub/b"), zip("good/sub/b"), false},
    };
    TestApp app;
    App::DownloadManager().RegisterHandler(".block", New<LevelFileHandler>("Levels", "Levels/Package"));
    for (const auto& test : CASES) {
        SCOPED_TRACE(test.name);
        app.server.On("/file", {.body = test.body});
        const FileResponseData file{.name = test.name,
                                    .url = app.server.Url("/file"),
                                    .md5 = HashUtils::Md5BytesToString(AsBytes(test.hashed))};
        const auto download = New<FileDownload>(file);
        download->Start();
        ASSERT_TRUE(app.host.RunUntil([&] { return download->IsCompleted(); }));
        EXPECT_EQ(download->HasFailed(), !test.succeeds);
        // The filter must agree with the outcome: a file that failed is still listed for fetching,
        // and one that succeeded is not.
        EXPECT_EQ(FileDownload::FilterFilesToDownload({&file, 1}).empty(), test.succeeds);
    }
    EXPECT_TRUE(App::FileManager().FileExists("Levels/Package/good/sub/a"));
    EXPECT_FALSE(App::FileManager().FileExists("outside"));
    EXPECT_FALSE(App::FileManager().FileExists("Levels/Package/good/sub/b")) << "unpacked over another level";
}

TEST(LocalFileVersionManager, AFileIsFetchedUnlessItsVersionAndExactDigestAreKnown) {
    TestApp app;
    // The digest of "x": a stored file is checked against its own.
    constexpr char X_MD5[] = "9dd4e461268c8034f5c8564e155c67a6";
    App::FileManager().SaveText("x", "Downloads/Levels", "kept.block", false);
    const auto versions = New<LocalFileVersionManager>("Downloads");
    versions->AddFileVersion("kept.block", 2, X_MD5, true);
    versions->AddFileVersion("gone.block", 2, "abc", true);
    versions->RemoveFile("gone.block");
    const std::string stored = engine::ReadTextFile(App::PersistentDataPath() / LocalFileVersionManager::FILE_NAME);
    EXPECT_TRUE(stored.starts_with("QN000000000000QN")) << "encrypted";

    // A second manager reads what the first one stored, so the removal of gone.block must have
    // reached the disk too.
    const auto reread = New<LocalFileVersionManager>("Downloads");
    // A file is fetched if its version is higher or its digest does not match. The digests are
    // compared exactly, so the same one in capitals counts as different. Version 1 with another
    // digest is fetched although it is older than the stored 2.
    const struct {
        const char* name;
        int version;
        const char* md5;
        bool fetched;
    } OFFERS[] = {
        {"kept.block", 2, X_MD5, false}, {"kept.block", 2, "9DD4E461268C8034F5C8564E155C67A6", true},
        {"kept.block", 1, "zzz", true},  {"kept.block", 3, X_MD5, true},
        {"gone.block", 2, "abc", true},  {"new.block", 0, "abc", true},
    };
    for (const auto& offer : OFFERS) {
        SCOPED_TRACE(fmt::format("{} {} {}", offer.name, offer.version, offer.md5));
        EXPECT_EQ(reread->IsVersionHigher(offer.name, offer.version) || !reread->HashMatch(offer.name, offer.md5),
                  offer.fetched);
    }
    EXPECT_EQ(reread->GetFileVersion("kept.block"), 2);
    // A file without a record has version -1, which lies below version 0.
    EXPECT_EQ(reread->GetFileVersion("gone.block"), -1);
}

TEST(S3Upload, TriesSevenTimesAndKeepsTheSignatureOutOfTheLog) {
    TestApp app;
    const Testing::LogCapture log;
    app.server.On("/never", {500});
    app.server.Script("/second", {{500}, {200}});
    const auto upload = New<S3UploadOperation>("a", app.server.Url("/never?signature=hush"), Bytes{1});
    upload->AddUploadData({"b", app.server.Url("/second"), ToBytes("ride")});
    upload->Start();
    // The two limits bracket the end of the tries: after 18 the upload must still be running, and
    // within 3 more it must have failed. A change to the waits between tries therefore shows up
    // here.
    EXPECT_FALSE(app.host.RunUntil([&] { return upload->IsCompleted(); }, 18));
    ASSERT_TRUE(app.host.RunUntil([&] { return upload->HasFailed(); }, 3));
    EXPECT_EQ(app.server.Requests("/never").size(), 7u);
    // The second try has to send the whole body again.
    EXPECT_EQ(app.server.Requests("/second").at(1).body, "ride");
    EXPECT_FALSE(log.Contains("hush"));
    // One error line is expected for each failed try: seven for the first file and one for the
    // second.
    EXPECT_EQ(log.Count("\nDownload Handler Error: \n", engine::LogLevel::ERROR), 7 + 1);
}

TEST(AssetUploader, ASetEndsOnceAndOnlyAfterAllItsFilesHave) {
    TestApp app;
    app.server.On("/never", {500});
    app.server.On("/ok", {200});
    std::string heard;
    const auto callbacks = [&](std::string name) {
        // The name is copied into both callbacks because they run after this helper has returned,
        // while heard is shared by reference.
        return OperationCallbacks<>{.onSuccess = [&heard, name] { heard += name + " done "; },
                                    .onFailure = [&heard, name] { heard += name + " failed "; }};
    };
    const auto uploader = New<AssetUploader>();
    const auto& single = uploader->Upload({{"a", app.server.Url("/ok"), {1}}}, callbacks("single"));
    const auto& mixed =
        uploader->Upload({{"b", app.server.Url("/never"), {1}}, {"c", app.server.Url("/ok"), {2}}}, callbacks("mixed"));
    ASSERT_TRUE(app.host.RunUntil([&] { return single.IsComplete(); }));
    // The extra frames give the upload of c time to finish, so that b alone is left in the count
    // below.
    app.host.Frames(3);
    EXPECT_FALSE(mixed.IsComplete());
    EXPECT_EQ(mixed.UnfinishedCount(), 1u);
    ASSERT_TRUE(app.host.RunUntil([&] { return mixed.IsComplete(); }, 30));
    // A second report of either set would show up in these frames and make heard longer.
    app.host.Frames(3);
    EXPECT_EQ(heard, "single done mixed failed ");
    EXPECT_EQ(mixed.FailedCount(), 1u);
    EXPECT_EQ(app.server.Requests("/never").size(), 7u);
    // Finished sets stay in the list, the failed one included.
    EXPECT_EQ(uploader->OngoingUploads().size(), 2u);
}

TEST(AnalyticsManager, SendsTenAtATimeAndAnnouncesOnlyWithConsent) {
    TestApp app;
    AnalyticsManager& analytics = App::AnalyticsManager();
    int announced = 0;
    const auto listening = analytics.EventCreated.Subscribe([&](const AnalyticsEvent&) { ++announced; });
    // The first 15 events are added while the terms still have to be accepted, the last 4
    // afterwards, hence four announcements. Nineteen events fill one batch of ten and the other
    // nine wait. Since four came after the terms were accepted, the batch must also hold events
    // that were not announced.
    for (int i = 0; i < 19; ++i) {
        analytics.ApplyMustAcceptTos(i < 15);
        analytics.AddEvent("jump", {});
    }
    app.host.Frames(3);
    const auto batches = app.server.Requests("/v1/analytics/eventBatch");
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(JsonConversions::FromCompressedJson<BatchedAnalyticsEventRequest>(AsBytes(batches[0].body))
                  .value()
                  .events.size(),
              10u);
    // A request names no content type of its own: its body goes as the web layer's raw bytes.
    EXPECT_EQ(batches[0].Header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(announced, 4);
}

/// The ways in which a file and its copy are lost, beside those that `more` adds: cut to nothing or in half, one byte
/// changed, deleted. Each befalls each of the two in turn: `loads` must still read what they hold, and the damaged one
/// must then be whole again.
void ExpectEachLossRepaired(const std::filesystem::path& file, const std::filesystem::path& copy,
                            const std::vector<Bytes>& more, const std::function<void()>& loads) {
    // Both files must start out equal and not empty, since the middle byte is changed by index
    // below.
    const Bytes kept = engine::ReadFile(file);
    ASSERT_EQ(engine::ReadFile(copy), kept);
    Bytes scrambled = kept;
    scrambled[scrambled.size() / 2] ^= 0x20;
    // An empty Bytes is a file cut to nothing, while nullopt is a deleted file.
    std::vector<std::optional<Bytes>> damages{Bytes{}, Bytes(kept.begin(), kept.begin() + kept.size() / 2), scrambled,
                                              std::nullopt};
    damages.insert(damages.end(), more.begin(), more.end());
    for (const std::optional<Bytes>& damage : damages) {
        for (const std::filesystem::path& damaged : {file, copy}) {
            SCOPED_TRACE(fmt::format("{} {}", damaged.filename().string(), damage ? damage->size() : -1));
            if (damage) {
                engine::WriteFile(damaged, *damage);
            } else {
                std::filesystem::remove(damaged);
            }
            loads();
            // The comparison is by bytes, so the rewritten file must equal the first one exactly,
            // and the next damage starts from two whole files again.
            EXPECT_EQ(engine::ReadFile(damaged), kept);
        }
    }
}

TEST(AccountManager, EachLoginKeepsItsDocumentsAcrossARestart) {
    TestApp app;
    App::AccountManager().StoreAccount("first");
    EXPECT_TRUE(App::AccountManager().SaveLocalData("coins", 7));
    App::AccountManager().StoreAccount("second");
    app.Restart();

    AccountManager& accounts = App::AccountManager();
    accounts.LoadAccounts(nullptr);
    EXPECT_EQ(accounts.LoginId(), "second");
    EXPECT_FALSE(accounts.LoadLocalData<int>("coins"));
    // With two accounts stored, the only one other than "second" is "first", where the coins were
    // saved before the restart.
    accounts.ChangeAccountToAnyOtherThan("second");
    EXPECT_EQ(accounts.LoadLocalData<int>("coins"), 7);

    // A damaged accounts file, in any way, is set aside and written again from its copy; without either, a new
    // login is made.
    accounts.ChangeAccountToAnyOtherThan("first");
    const std::filesystem::path file = App::FileManager().ToAbsolutePath("Accounts", "accounts");
    const std::filesystem::path copy = App::FileManager().ToAbsolutePath("Accounts", "accounts.copy");
    // Gives the bytes of an encrypted file with this text, so that the damage lies in the content
    // and not in the encryption. The scratch file is a detour through SaveText, which does the
    // encrypting.
    const auto written = [](std::string_view text) {
        App::FileManager().SaveText(text, "Accounts", "scratch", true);
        return engine::ReadFile(App::FileManager().ToAbsolutePath("Accounts", "scratch"));
    };
    // This text decrypts and parses, but its active login is missing from the list of accounts.
    const Bytes activeNotStored = written(R"({"active":"x","all":{}})");
    // Whole and well formed, but its folder would lead out of the accounts' own.
    const Bytes folderOutside = written(R"({"active":"second","all":{"second":"../outside"}})");
    ExpectEachLossRepaired(file, copy, {activeNotStored, folderOutside}, [&] {
        accounts.LoadAccounts(nullptr);
        EXPECT_EQ(accounts.LoginId(), "second");
    });
    EXPECT_TRUE(App::FileManager().FileExists("Accounts", "accounts.corrupt"));
    // With the same damage in both files there is nothing left to repair from, so no login is
    // current afterwards.
    engine::WriteFile(file, activeNotStored);
    engine::WriteFile(copy, activeNotStored);
    accounts.LoadAccounts(nullptr);
    EXPECT_FALSE(accounts.LoginId());
}

// An account's documents, such as the player's own records and settings, are kept as the accounts file is: one that is
// damaged or lost in any way is set aside and read and written again from its copy.
TEST(AccountManager, ADamagedDocumentOfAnAccountIsReadFromItsCopy) {
    TestApp app;
    AccountManager& accounts = App::AccountManager();
    accounts.StoreAccount("first");
    ASSERT_TRUE(accounts.SaveLocalData("coins", std::vector<int>{7, 8}));
    // The manager chooses the folder of an account, so the document is searched for by its file
    // name. An empty path means that it was not found.
    const auto path = [](std::string_view name) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(App::FileManager().ToAbsolutePath("Accounts")))
            if (entry.path().filename() == name) return entry.path();
        return std::filesystem::path();
    };
    const std::filesystem::path document = path("coins"), copy = path("coins.copy");
    ASSERT_FALSE(copy.empty());
    ExpectEachLossRepaired(document, copy, {}, [&] {
        EXPECT_EQ(accounts.LoadLocalData<std::vector<int>>("coins"), (std::vector<int>{7, 8}));
    });
    // With both files gone the read gives no value, not an empty list.
    std::filesystem::remove(document);
    std::filesystem::remove(copy);
    EXPECT_FALSE(accounts.LoadLocalData<std::vector<int>>("coins"));
}

// Each read of a document says in the log where it was looked for and what it held. A value that cannot be written as
// JSON is refused, and the document stays as it was.
TEST(AccountManager, AReadIsLoggedAndAValueThatCannotBeWrittenLeavesTheDocument) {
    // Throws while it is being serialised, so the save fails at the point where the value is
    // turned into JSON.
    struct Unwritable {
        void Serialize(engine::Archive&) { throw std::runtime_error("no form"); }
    };
    TestApp app;
    AccountManager& accounts = App::AccountManager();
    accounts.StoreAccount("first");
    ASSERT_TRUE(accounts.SaveLocalData("coins", 7));
    // The capture starts after the save, so the lines found below come from the load.
    const Testing::LogCapture log;
    EXPECT_EQ(accounts.LoadLocalData<int>("coins"), 7);
    EXPECT_TRUE(log.Contains("try find file: coins from combined path: Accounts/", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("json found from:Accounts/", engine::LogLevel::ERROR));
    EXPECT_TRUE(log.Contains("/coins 7", engine::LogLevel::ERROR)) << log.Text();

    EXPECT_FALSE(accounts.SaveLocalData("coins", Unwritable{}));
    EXPECT_TRUE(log.Contains("Failed to save local data: coins", engine::LogLevel::ERROR));
    EXPECT_EQ(accounts.LoadLocalData<int>("coins"), 7);
}

TEST(AccountManager, AnAccountThatBecomesCurrentBringsItsOwnDocuments) {
    TestApp app;
    AccountManager& accounts = App::AccountManager();
    SettingsManager& settings = App::SettingsManager();
    int reads = 0;
    // Counts how often the documents of another account are loaded. The first StoreAccount adds
    // nothing, since what is held already becomes that account's own.
    accounts.AddListenerToAccountLoading([&] { ++reads; });
    // What is held before the device has an account belongs to its first one.
    settings.SetSetting("music", 3);
    accounts.StoreAccount("first");
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(settings.LoadSetting<int>("music"), 3);

    // An option that is not saved yet goes with the account that it was chosen in.
    accounts.StoreAccount("second");
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(settings.LoadSetting<int>("music"));
    settings.SetSetting("music", 5);
    settings.Save();
    accounts.StoreAccount("second");
    EXPECT_EQ(reads, 1) << "the current account is read once";

    accounts.ChangeAccountToAnyOtherThan("second");
    EXPECT_EQ(reads, 2);
    // Save was not called for this value, so the switch to "second" must have written it for
    // "first".
    EXPECT_EQ(settings.LoadSetting<int>("music"), 3);
    accounts.StoreAccount("second");
    EXPECT_EQ(settings.LoadSetting<int>("music"), 5);
}

TEST(MailManager, MailsAreValidByTheServersClockAndCountUntilSeen) {
    TestApp app;
    // The device clock runs ten days ahead of the server's. A mail that starts one day before the
    // device's time is thus nine days in the server's future and must not be listed.
    const engine::DateTime device = std::chrono::time_point_cast<engine::TimeSpan>(std::chrono::system_clock::now());
    const engine::DateTime server = device - std::chrono::days(10);
    App::ServerTime().Set(engine::ToUnixMilliseconds(server));
    const auto mail = [&](const char* id, int priority, engine::DateTime start, bool viewed = false) {
        return MailResponseData{.mailId = id, .viewed = viewed, .startTime = start, .orderPriority = priority};
    };
    App::NotificationManager().DefineNotification("mail", NotificationType::New);
    struct Inbox : MailManager {
        void ApplyLoginData(const ILoginResponse&) override {}
    };
    const auto inbox = New<Inbox>();
    inbox->SetNotificationContext("mail");
    // By the server's clock this mail began three days ago and ended yesterday, so its high
    // priority does not bring it into the list.
    auto ended = mail("ended", 9, server - std::chrono::days(3));
    ended.endTime = server - std::chrono::days(1);
    inbox->UpdateMailList({mail("old", 2, server - std::chrono::days(2)), mail("new", 2, server - std::chrono::days(1)),
                           mail("ahead", 9, device - std::chrono::days(1)),
                           mail("seen", 5, server - std::chrono::days(5), true), ended});
    std::string order;
    for (const auto& valid : inbox->GetValidMailList()) order += valid.mailId + " ";
    // The higher priority comes first, and at equal priority the later start does.
    EXPECT_EQ(order, "seen new old ");
    // Four of the five mails are unseen. The count takes in the ended mail and the one that has
    // not started, though neither is in the valid list.
    EXPECT_EQ(App::NotificationManager().FindNotification("mail")->Count(), 4);
}

TEST(StoredPlayerAccountManager, MergesEveryPlaceAndFailsWhenTheyDisagree) {
    // A storage place that holds its answers back. Load and Save queue a callback in answers, and
    // the test calls them in the order it needs: index 0 is the first load, 1 the save and 2 the
    // second load.
    struct Place : PlatformStoredAccountHandler {
        StoredAccounts held;
        std::string error;
        std::vector<Action> answers;

        void SaveLatest(const StoredPlayerAccount&, Action, OnFailure) override {}
        void Save(const StoredAccounts& accounts, Action onSuccess, OnFailure onFailure) override {
            held = accounts;
            // The outcome is settled when Save is called: error is copied, so changing it later
            // does not alter an answer that is still waiting.
            answers.push_back(error.empty() ? onSuccess : [onFailure, error = error] { onFailure(error); });
        }
        void Load(OnLoaded onSuccess, OnFailure) override {
            answers.push_back([onSuccess, held = held] { onSuccess(held); });
        }
    };
    TestApp app;
    const Testing::LogCapture log;
    const auto first = std::make_shared<Place>(), second = std::make_shared<Place>();
    // Account "a" is in both places with different folders. The merge keeps "fa" from the first
    // handler and puts "c" after "a" and "b". The second place names no latest account, so the one
    // from the first counts.
    first->held = {{{"a", "fa"}}, {{"a", "fa"}, {"b", "fb"}}};
    second->held = {{}, {{"c", "fc"}, {"a", "elsewhere"}}};
    const auto accounts = New<StoredPlayerAccountManager>(StoredPlayerAccountManager::Handlers{first, second});
    int loads = 0;
    accounts->LoadStoredAccounts([&] { ++loads; });
    first->answers.at(0)();
    EXPECT_FALSE(accounts->IsLoaded());
    second->answers.at(0)();
    ASSERT_TRUE(accounts->IsLoaded());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(accounts->GetStoredAccounts(), (std::vector<StoredPlayerAccount>{{"a", "fa"}, {"b", "fb"}, {"c", "fc"}}));
    std::optional<StoredPlayerAccount> latest;
    accounts->GetLatestStoredAccount([&](const auto& account) { latest = account; });
    EXPECT_EQ(latest->folder, "fa");

    std::string saved;
    second->error = "disk full";
    accounts->SaveLatestStoredAccount(
        "new-login", [&] { saved += "saved"; }, [&](const std::string& error) { saved += error; });
    EXPECT_EQ(first->held.latest->loginID, "new-login");
    // One place has failed, but the caller hears nothing until the other has answered too. Then it
    // gets the error alone, although the first place succeeded.
    second->answers.at(1)();
    EXPECT_EQ(saved, "");
    first->answers.at(1)();
    EXPECT_EQ(saved, "disk full");

    // Now the places name different latest accounts, "new-login" and "c". The load fails, its
    // callback is not run, and the manager no longer counts as loaded although it was before.
    second->held.latest = StoredPlayerAccount{"c", "fc"};
    accounts->LoadStoredAccounts([&] { ++loads; });
    first->answers.at(2)();
    second->answers.at(2)();
    EXPECT_FALSE(accounts->IsLoaded());
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(log.Contains("Failed to load stored accounts with 1 errors."));
    // The login of an account must not reach the log, even when loading fails.
    EXPECT_FALSE(log.Contains("new-login"));
}

TEST(MockServer, AnswersFromItsStoreAndFailsAnUnknownRoute) {
    struct Backend : MockServerImplementation {
        std::vector<BackendRoute> Routes() override {
            return {{"GET", "/player", [](const Mock::Request& request) {
                         Response(request, *PlayerDao().GetPlayerByLoginId(request.queryParameters.at("login")));
                     }}};
        }
    };
    TestApp app;
    // What is inserted here is read through another PlayerDao() in the route, so both share one
    // store. The login holds a space, which must survive the way through the query parameters.
    PlayerDao().Insert({"a b", "p1"});
    const auto server = New<MockServer>();
    server->Start(New<Backend>());
    std::string heard;
    for (const char* path : {"/player", "/unknown"}) {
        Route(path)
            .QueryParameter("login", "a b")
            .ForceMockServer()
            .WithJsonResponse<Mock::Player>([&](const auto& player) { heard += player.id; },
                                            [&](auto&) { heard += " failed"; })
            .Send();
    }
    // The mock server is updated inside the polled condition, before each look at heard. The
    // unknown path must end in the error callback, after the answer to the known one.
    EXPECT_TRUE(app.host.RunUntil([&] {
        server->Update();
        return heard == "p1 failed";
    }));
}

}  // namespace

}  // namespace Tolvex
