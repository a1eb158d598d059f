/*
 * Tests the application layer: queued actions, restarts, step rates, operations, server time,
 * coroutine hosts, version comparison and deployment settings. Most tests start a TestApp or a
 * bare TestEngine and move its time or frames by hand, so results do not depend on the real clock.
 * The settings tests work on temporary folders instead, and follow the local file key through
 * creation, damage, repair and refusal.
 */
#include <gmock/gmock.h>

#include "engine/entities/SystemGroups.h"
#include "engine/entities/World.h"
#include "engine/files/Files.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/crypto/BaseEncodings.h"
#include "framework/app/ActionDispatcher.h"
#include "framework/app/Operation.h"
#include "framework/app/RateManagers.h"
#include "framework/app/ServerTime.h"
#include "framework/app/config/DeploymentSettings.h"
#include "framework/app/utilities/CoroutineHost.h"
#include "framework/app/utilities/VersionUtils.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Tolvex {
namespace {

using testing::ElementsAre;

TEST(AppTest, DispatchedActionsRunInTheNextStepAndCannotQueueMore) {
    Testing::TestApp app;
    std::string ran;
    App::ActionDispatcher().AddAction([&] {
        // An action queued from inside a running one is refused, not postponed: two further frames
        // do not run it either.
        ran += "a";
        App::ActionDispatcher().AddAction([&] { ran += "refused"; });
    });
    App::ActionDispatcher().AddAction([&] { ran += "b"; });
    app.host.Frames(3);
    EXPECT_EQ(ran, "ab");
}

TEST(AppTest, RestartsCleanlyWithSeveralStepsToTheFrame) {
    Testing::TestApp app;
    // Three steps to the frame mean that steps may still follow the one in which the restart is
    // asked for. The old App must nevertheless be gone when the frame ends.
    App::World().GetSystem<engine::SimulationSystemGroup>().SetRateManager(
        std::make_shared<FixedUpdateCountManager>(3));
    const Weak<App> before = &App::Instance();
    App::ActionDispatcher().AddAction([] { App::Instance().Restart(); });
    app.host.Frame();
    EXPECT_FALSE(before);
    EXPECT_TRUE(App::PravixCore());
}

TEST(AppTest, RateManagersCountStepsAndCatchUpWithTime) {
    Testing::TestEngine host;
    auto& group = host.World().GetSystem<engine::SimulationSystemGroup>();
    // Counts one pass. ShouldGroupUpdate answers true per step and then false once, after which
    // the next call begins a new pass.
    const auto runs = [&](engine::RateManager& rate) {
        int count = 0;
        while (rate.ShouldGroupUpdate(group)) ++count;
        return count;
    };
    FixedUpdateCountManager twice(2);
    DynamicRateManager tenHertz(0.1f);
    host.RunFor(0.35);
    // Braced initialisers are evaluated from left to right, which matters because each run changes
    // its manager. In 0.35 seconds a step of 0.1 fits three times; the second pass finds no full
    // step left.
    EXPECT_THAT((std::array{runs(twice), runs(twice), runs(tenHertz), runs(tenHertz)}), ElementsAre(2, 2, 3, 0));
}

TEST(AppTest, OpensOnlyWebLinks) {
    Testing::TestApp app;
    const Testing::LogCapture log;
    App::Instance().OpenTermsOfService();
    App::Instance().OpenPrivacyPolicy();
    App::Instance().OpenSupport();
    App::Instance().OpenDiscord();
    // Of the four requests one reaches the outside and two are logged as empty. The remaining one
    // has an address but is not opened.
    EXPECT_THAT(app.host.Outside().Local().links.Calls(), ElementsAre(testing::HasSubstr("example.org/terms")));
    EXPECT_EQ(log.Count("URL is empty!"), 2);
}

// The using lines make the two ending calls public, and the empty OnStart leaves the operation
// running, so a test decides when and how it ends.
struct Countdown : OperationWith<int> {
    using OperationWith::OperationFailure;
    using OperationWith::OperationSuccess;
    void OnStart() override {}
};

TEST(OperationTest, ReportsCompletionBeforeTheOutcome) {
    const auto operation = New<Countdown>();
    std::string heard;
    operation->OnFailure.Add(operation, [&] { heard += "failure "; });
    operation->OnSuccess.Add(operation, [&] { heard += "success "; });
    operation->OnCompleted.Add(operation, [&](auto& done) { heard += done.HasFailed() ? "bad " : "good "; });
    operation->Start();
    // Starting twice is an error, even while the first run is still open.
    EXPECT_THROW(operation->Start(), InvalidOperationError);
    operation->OperationFailure();
    // A second outcome is not blocked by the first, so both orders can be seen in one run:
    // completion is heard before failure and before success.
    operation->OperationSuccess(7);
    EXPECT_EQ(heard, "bad failure good success ");
    EXPECT_EQ(operation->ResponseData(), 7);
}

TEST(OperationTest, LivesUntilItEndsOrTheApplicationDoes) {
    Testing::TestApp app;
    // The only local Ptr ends with this lambda, so a started operation must be held elsewhere.
    // Success lets go of it at once; an operation that never ends is held until the restart.
    const auto start = []() -> Weak<Countdown> {
        const auto operation = New<Countdown>();
        operation->Start();
        return operation;
    };
    const Weak<Countdown> ending = start(), endless = start();
    ending->OperationSuccess(1);
    EXPECT_FALSE(ending);
    EXPECT_TRUE(endless);
    app.Restart();
    EXPECT_FALSE(endless);
}

TEST(ServerTimeTest, CountsFromTheEarliestDateWhenMadeAndFromTheServersTimeOnceSet) {
    Testing::TestEngine host;
    // Time that passed before the clock was made must not count: the result is 1.5 seconds after
    // the minimum date, not 101.5.
    host.Time().Skip(100);
    ServerTime clock;
    host.Time().Skip(1.5);
    EXPECT_EQ(clock.UtcNow(), engine::MIN_DATE_TIME + engine::FromSeconds(1.5));

    // Set takes Unix milliseconds, so 1.5 seconds after 0 reads as 1500.
    clock.Set(0);
    host.Time().Skip(1.5);
    EXPECT_NEAR(clock.UtcNowUnixTimeMilliseconds(), 1500, 1);
}

TEST(CoroutineHostTest, AHostKeepsTheMarkItWasMadeWith) {
    Testing::TestEngine host;
    EXPECT_TRUE(CoroutineHost::CreateInstance("kept", true).KeptAcrossSceneLoads());
    EXPECT_FALSE(CoroutineHost::CreateInstance("dropped", false).KeptAcrossSceneLoads());
    // The flag is read when the global host is made. Clearing it afterwards changes neither the
    // mark nor which instance is returned.
    CoroutineHost::DestroyGlobalOnLoad = true;
    CoroutineHost& global = CoroutineHost::GetGlobalInstance();
    CoroutineHost::DestroyGlobalOnLoad = false;
    EXPECT_TRUE(global.KeptAcrossSceneLoads());
    EXPECT_EQ(&CoroutineHost::GetGlobalInstance(), &global);
    EXPECT_EQ(global.Owner().Name(), "GlobalCoroutineHost");
}

TEST(VersionUtilsTest, ComparesNumbersAndPutsMalformedVersionsFirst) {
    using VersionUtils::IsVersionNewer;
    // The question is whether the second version is newer than the first. Parts compare as
    // numbers, so 10 beats 2, although it sorts lower as text.
    EXPECT_TRUE(IsVersionNewer("1.2.3", "1.10.0"));
    EXPECT_FALSE(IsVersionNewer("1.2.3", "1.2.3"));
    // Two parts are malformed and rank below a well-formed version, so even 1.0.0 is newer than
    // 1.2.
    EXPECT_TRUE(IsVersionNewer("1.2", "1.0.0"));
    EXPECT_FALSE(IsVersionNewer("1.0.0", "2.0"));
}

TEST(DeploymentSettingsTest, LaterSourcesWinAndTheGeneratedKeyStaysPrivate) {
    const Testing::TempFolder shipped, player;
    engine::WriteTextFile(shipped / "deployment.json", R"({"a": "shipped", "b": "shipped", "c": "shipped"})");
    engine::WriteTextFile(player / "deployment.json", R"({"b": "player", "c": "player"})");
    // Sources rank from left to right: shipped file, player file, overrides. A name found in none
    // of them gives an empty string.
    const auto load = [&](StringMap overrides) { return DeploymentSettings(shipped.Path(), player.Path(), overrides); };

    const DeploymentSettings first = load({{"c", "override"}});
    EXPECT_THAT((std::array{first.Get("a"), first.Get("b"), first.Get("c"), first.Get("d")}),
                ElementsAre("shipped", "player", "override", ""));
    EXPECT_EQ(first.LocalFileKey().size(), 32u);
    // The second load has to read back the stored key, since a freshly generated one would differ.
    EXPECT_EQ(load({}).LocalFileKey(), first.LocalFileKey());
    using std::filesystem::perms;
    // The unqualified status is found through its path argument. Nobody but the owner may read or
    // write the key file.
    EXPECT_EQ(status(player / DeploymentSettings::KEY_FILE_NAME).permissions(), perms::owner_read | perms::owner_write);

    // The vector is given in hex: 32 digits make 16 bytes, each 0x11.
    EXPECT_EQ(load({{"localFileVector", std::string(32, '1')}}).LocalFileVector(), Bytes(16, 0x11));
    EXPECT_THROW(load({{"localFileKey", "short"}}), FormatError);
}

/// The ways in which a disk or a hand damages one copy of the kept key.
enum class KeyDamage { CUT_TO_NOTHING, CUT_IN_HALF, DIGIT_CHANGED, DELETED };

// Changes one file in place. Deletion returns early, because the write at the end would create the
// file again.
void DamageKeyFile(const std::filesystem::path& file, KeyDamage damage) {
    std::string text = engine::ReadTextFile(file);
    switch (damage) {
        case KeyDamage::CUT_TO_NOTHING: text.clear(); break;
        case KeyDamage::CUT_IN_HALF: text.resize(text.size() / 2); break;
        case KeyDamage::DIGIT_CHANGED: {
            // Still a key of the right length, but not the one that the files were written with.
            const size_t digit = text.find(':') + 3;
            // Swapping to 1 only where a 0 stood makes sure that the character really changes.
            text[digit] = text[digit] == '0' ? '1' : '0';
            break;
        }
        case KeyDamage::DELETED: std::filesystem::remove(file); return;
    }
    engine::WriteTextFile(file, text);
}

TEST(DeploymentSettingsTest, EitherCopyOfTheKeyKeepsItAndWithNeitherTheStartStopsAndChangesNothing) {
    const Testing::TempFolder shipped, data;
    const std::filesystem::path primary = data / DeploymentSettings::KEY_FILE_NAME;
    const std::filesystem::path copy = data / DeploymentSettings::KEY_COPY_FILE_NAME;
    // The fourth argument decides what happens when no key is found: with it loading throws
    // IOError, without it a new key is made, as the last check shows.
    const auto load = [&] { return DeploymentSettings(shipped.Path(), data.Path(), {}, data / "Data"); };
    const Bytes key = DeploymentSettings(shipped.Path(), data.Path()).LocalFileKey();
    const std::string kept = engine::ReadTextFile(primary);
    // Both files hold the same text, so a single string serves to check and restore either of
    // them.
    ASSERT_EQ(engine::ReadTextFile(copy), kept);

    for (const KeyDamage damage :
         {KeyDamage::CUT_TO_NOTHING, KeyDamage::CUT_IN_HALF, KeyDamage::DIGIT_CHANGED, KeyDamage::DELETED}) {
        SCOPED_TRACE(int(damage));
        // One file is damaged at a time. The load repairs it from the other, which also gives the
        // next round two good files to start from.
        for (const std::filesystem::path& damaged : {primary, copy}) {
            DamageKeyFile(damaged, damage);
            SCOPED_TRACE(damaged.string());
            EXPECT_EQ(load().LocalFileKey(), key);
            EXPECT_EQ(engine::ReadTextFile(damaged), kept) << "the damaged copy is written again";
        }
        // With both damaged, nothing is made and nothing is written; the message says what to do.
        DamageKeyFile(primary, damage);
        DamageKeyFile(copy, damage);
        const auto before = engine::ListFiles(data.Path());
        // A try block is used because two parts of the message are checked: the path of the key
        // file and the advice on restoring it.
        try {
            load();
            ADD_FAILURE() << "a new key was made";
        } catch (const IOError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(primary.string()));
            EXPECT_THAT(error.what(), testing::HasSubstr("put back a good local-file-key.json"));
        }
        EXPECT_EQ(engine::ListFiles(data.Path()), before);
        // Clears what this kind of damage left behind and puts both good files back, so that the
        // next kind starts from the same state.
        for (const auto& file : engine::ListFiles(data.Path())) std::filesystem::remove(data / file);
        engine::WriteTextFile(primary, kept);
        engine::WriteTextFile(copy, kept);
    }

    // A key file of an earlier version, without a check or a copy, is taken and kept in both.
    engine::WriteTextFile(primary, fmt::format(R"({{"localFileKey": "{}", "localFileVector": "{}"}})", ToHex(key),
                                               ToHex(load().LocalFileVector())));
    std::filesystem::remove(copy);
    EXPECT_EQ(load().LocalFileKey(), key);
    // The rewritten files match the original text exactly, so taking over the older form brings
    // back the check as well.
    EXPECT_EQ(engine::ReadTextFile(copy), kept);
    EXPECT_EQ(engine::ReadTextFile(primary), kept);

    // Without either, a key is made only where no file was written with one.
    std::filesystem::remove(primary);
    std::filesystem::remove(copy);
    EXPECT_THROW(load(), IOError);
    EXPECT_FALSE(std::filesystem::exists(primary));
    EXPECT_NE(DeploymentSettings(shipped.Path(), data.Path()).LocalFileKey(), key);
}

}  // namespace
}  // namespace Tolvex
