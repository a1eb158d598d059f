#include <gmock/gmock.h>

#include "engine/entities/SystemGroups.h"
#include "engine/entities/World.h"
#include "engine/files/Files.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "framework/app/ActionDispatcher.h"
#include "framework/app/Operation.h"
#include "framework/app/RateManagers.h"
#include "framework/app/config/DeploymentSettings.h"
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
        ran += "a";
        App::ActionDispatcher().AddAction([&] { ran += "refused"; });
    });
    App::ActionDispatcher().AddAction([&] { ran += "b"; });
    app.host.Frames(3);
    EXPECT_EQ(ran, "ab");
}

TEST(AppTest, RestartsCleanlyWithSeveralStepsToTheFrame) {
    Testing::TestApp app;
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
    const auto runs = [&](engine::RateManager& rate) {
        int count = 0;
        while (rate.ShouldGroupUpdate(group)) ++count;
        return count;
    };
    FixedUpdateCountManager twice(2);
    DynamicRateManager tenHertz(0.1f);
    host.RunFor(0.35);
    EXPECT_THAT((std::array{runs(twice), runs(twice), runs(tenHertz), runs(tenHertz)}), ElementsAre(2, 2, 3, 0));
}

TEST(AppTest, OpensOnlyWebLinks) {
    Testing::TestApp app;
    const Testing::LogCapture log;
    App::Instance().OpenTermsOfService();
    App::Instance().OpenPrivacyPolicy();
    App::Instance().OpenSupport();
    App::Instance().OpenDiscord();
    EXPECT_THAT(app.host.Outside().Local().links.Calls(), ElementsAre(testing::HasSubstr("example.org/terms")));
    EXPECT_EQ(log.Count("URL is empty!"), 2);
}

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
    EXPECT_THROW(operation->Start(), InvalidOperationError);
    operation->OperationFailure();
    operation->OperationSuccess(7);
    EXPECT_EQ(heard, "bad failure good success ");
    EXPECT_EQ(operation->ResponseData(), 7);
}

TEST(OperationTest, LivesUntilItEndsOrTheApplicationDoes) {
    Testing::TestApp app;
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

TEST(VersionUtilsTest, ComparesNumbersAndPutsMalformedVersionsFirst) {
    using VersionUtils::IsVersionNewer;
    EXPECT_TRUE(IsVersionNewer("1.2.3", "1.10.0"));
    EXPECT_FALSE(IsVersionNewer("1.2.3", "1.2.3"));
    EXPECT_TRUE(IsVersionNewer("1.2", "1.0.0"));
    EXPECT_FALSE(IsVersionNewer("1.0.0", "2.0"));
}

TEST(DeploymentSettingsTest, LaterSourcesWinAndTheGeneratedKeyStaysPrivate) {
    const Testing::TempFolder shipped, player;
    engine::WriteTextFile(shipped / "deployment.json", R"({"a": "shipped", "b": "shipped", "c": "shipped"})");
    engine::WriteTextFile(player / "deployment.json", R"({"b": "player", "c": "player"})");
    const auto load = [&](StringMap overrides) { return DeploymentSettings(shipped.Path(), player.Path(), overrides); };

    const DeploymentSettings first = load({{"c", "override"}});
    EXPECT_THAT((std::array{first.Get("a"), first.Get("b"), first.Get("c"), first.Get("d")}),
                ElementsAre("shipped", "player", "override", ""));
    EXPECT_EQ(first.LocalFileKey().size(), 32u);
    EXPECT_EQ(load({}).LocalFileKey(), first.LocalFileKey());
    using std::filesystem::perms;
    EXPECT_EQ(status(player / DeploymentSettings::KEY_FILE_NAME).permissions(), perms::owner_read | perms::owner_write);

    EXPECT_EQ(load({{"localFileVector", std::string(32, '1')}}).LocalFileVector(), Bytes(16, 0x11));
    EXPECT_THROW(load({{"localFileKey", "short"}}), FormatError);
}

}  // namespace
}  // namespace Tolvex
