#include <gmock/gmock.h>

#include "engine/files/Files.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "foundation/compression/Deflate.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/ConsentManager.h"
#include "framework/app/managers/DeepLinkManager.h"
#include "framework/app/managers/NotificationManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "support/engine/LogCapture.h"
#include "support/framework/TestApp.h"

namespace Tolvex {
namespace {

class ManagersTest : public testing::Test {
protected:
    static void AddTranslation(const std::string& locale, std::string_view json) {
        engine::WriteFile(App::PersistentDataPath() / LocalizationManager::FOLDER / (locale + ".i18n"),
                          Gzip(AsBytes(json)));
    }

    Testing::LogCapture log;
    Testing::TestApp app{{.engine = {.locale = "de-CH"}}};
};

TEST_F(ManagersTest, SavedSettingsOutlastARestart) {
    app.LogIn();
    SettingsManager& settings = App::SettingsManager();
    settings.SetSetting("level", 3);
    settings.SetSetting("removed", true);
    settings.SetSetting("removed", {});
    settings.Save();
    settings.Save();
    EXPECT_EQ(log.Count("settings file saved successfully"), 1);
    settings.SetSetting("unsaved", "x");

    app.Restart();
    app.LogIn();
    EXPECT_EQ(App::SettingsManager().LoadSetting<int>("level"), 3);
    EXPECT_FALSE(App::SettingsManager().LoadSetting<bool>("removed"));
    EXPECT_FALSE(App::SettingsManager().LoadSetting<std::string>("unsaved"));
}

TEST_F(ManagersTest, ConsentsLastUntilTheirFileIsClearedOrDamaged) {
    const auto file = App::PersistentDataPath() / "consentFolder/consents";
    EXPECT_TRUE(exists(file));
    App::ConsentManager().SetToSAfterLoginConsent(true);
    app.Restart();
    App::ConsentManager().ClearConsents();
    EXPECT_TRUE(App::ConsentManager().GetToSAfterLoginConsent());
    app.Restart();
    EXPECT_FALSE(App::ConsentManager().ConsentHasBeenRecorded(ConsentManager::TOSAFTERLOGIN));

    App::ConsentManager().SetToSAfterLoginConsent(true);
    engine::WriteTextFile(file, "damaged");
    app.Restart();
    EXPECT_FALSE(App::ConsentManager().GetToSAfterLoginConsent());
}

TEST_F(ManagersTest, DeepLinksKeepWholeValuesAndStayOutOfTheLog) {
    std::vector<DeepLinkPart> links;
    const auto token = App::DeepLinkManager().OnDeepLinkActivated.Subscribe([&](auto& link) { links.push_back(link); });
    for (const char* url : {"x://a/b?p=secret==&q=http://c?d&flag&p=2", "x://bare", "no scheme"}) {
        app.host.Outside().Local().links.DeliverDeepLink(url);
    }
    app.host.Frame();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].protocol + ' ' + links[0].path, "x a/b");
    EXPECT_EQ(links[0].urlParams, (StringMap{{"p", "secret=="}, {"q", "http://c?d"}, {"flag", ""}}));
    EXPECT_EQ(links[1].path, "bare");
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(ManagersTest, BadgeCountsAddUpAndTellTheirAncestors) {
    using enum NotificationType;
    NotificationManager& badges = App::NotificationManager();
    std::string told;
    for (const auto& [path, type] : {std::pair("bmx", Container), {"bmx.jams", Reward}, {"bmx.jams.missions", New}}) {
        Notification& node = badges.DefineNotification(path, type);
        node.OnChange.Add(&node, [&] { told += node.Context() + ' '; });
    }
    badges.SetNotificationCount("bmx.jams.missions", 3);
    EXPECT_EQ(told, "missions jams bmx ");
    badges.SetNotificationCount("bmx.jams", 2);
    EXPECT_EQ(badges.FindNotification("bmx")->GetNotificationCount(All), 5);
    EXPECT_EQ(badges.FindNotification("bmx")->GetNotificationCount(New | Possibility), 3);

    EXPECT_THROW(badges.DefineNotification("skate.jams", New), std::invalid_argument);
    EXPECT_THROW(badges.DefineNotification("bmx", New), std::invalid_argument);
    EXPECT_THROW(badges.ClearNotificationCount("bmx.none.deeper"), std::invalid_argument);
}

TEST_F(ManagersTest, TheLocaleFallsBackToItsLanguageAndThenToEnglish) {
    LocalizationManager& texts = App::LocalizationManager();
    AddTranslation("en-US", R"({"hi": "Hi"})");
    AddTranslation("de-DE", R"({"hi": "Hallo"})");
    AddTranslation("fr-FR", "[]");
    EXPECT_FALSE(texts.GetString("hi"));
    texts.LoadTranslations();
    EXPECT_THAT(texts.AvailableTranslations(), testing::ElementsAre("de-DE", "en-US"));
    EXPECT_EQ(texts.GetString("hi"), "Hallo") << "the device's language";

    for (const auto& [wanted, got] : {std::pair("fr-CA", "en-US"), {"de-AT", "de-DE"}, {"de-DE", "de-DE"}}) {
        texts.SetLocale(wanted);
        EXPECT_EQ(texts.GetCurrentLocale(), got);
        EXPECT_EQ(texts.GetDesiredLocale(), wanted);
    }
}

TEST_F(ManagersTest, TextsTakePluralsAndArguments) {
    LocalizationManager& texts = App::LocalizationManager();
    AddTranslation("en-US", R"({"n": {"zero": "none", "one": "one"}, "of": "{0} of {1}"})");
    texts.LoadTranslations();
    EXPECT_EQ(texts.GetString("n", 0), "none");
    EXPECT_EQ(texts.GetString("n", -1), "one");
    EXPECT_EQ(texts.GetString("n", 5), "n");
    EXPECT_EQ(texts.GetString("missing", 1), "missing");
    EXPECT_EQ(texts.GetFormattedString("of", 2, "five"), "2 of five");

    for (const auto& [argument, amount] : std::vector<std::pair<FormatArgument, int>>{
             {-3, 3}, {1, 1}, {0.4, 2}, {1.2f, 2}, {4.5, 4}, {true, 1}, {"7", 0}}) {
        EXPECT_EQ(LocalizationManager::GetCountAmount({&argument, 1}), amount) << argument.text;
    }
}

}  // namespace
}  // namespace Tolvex
