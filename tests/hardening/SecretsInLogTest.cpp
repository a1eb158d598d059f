// The log of a phone's start-up with consent and the sign-in, a login and a restart holds none of the player's
// secrets: login id, session id, sign-in tokens or the key of the local files.

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "engine/serialization/Json.h"
#include "framework/app/App.h"
#include "framework/app/config/DeploymentSettings.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/shell/Game.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "hardening/support/PlayedGame.h"
#include "support/common/TempFolder.h"
#include "support/engine/LogCapture.h"

namespace Scrimlands::Hardening {
namespace {

using Scrimlands::Game;
using Tolvex::App;

/// The string values of a JSON document, at any depth.
void StringsOf(const engine::Json& json, std::vector<std::string>& strings) {
    // Only values are collected, object keys are not: {"a": "x", "b": ["y", {"c": "z"}]} gives x,
    // y and z. Numbers, booleans and nulls fall through all three checks and add nothing.
    if (json.IsString()) strings.push_back(json.AsString());
    if (json.IsArray())
        for (const engine::Json& element : json.AsArray()) StringsOf(element, strings);
    if (json.IsObject())
        for (const auto& [key, value] : json.AsObject()) StringsOf(value, strings);
}

// Plays the whole flow first and gathers each secret while the game still holds it, then searches
// both the log files in the player's folder and the captured log for their exact text. The folder
// and the capture are declared before the game, so they outlive it and also cover its shutdown.
TEST(SecretsInLogTest, NoLogHoldsALoginIdSessionIdTokenOrKey) {
    Testing::TempFolder folder;
    Testing::LogCapture log;
    std::map<std::string, std::string> secrets;
    {
        PlayedGame game({.folder = folder.Path(), .platform = std::string(engine::PLATFORM_ANDROID)});
        engine::StandIns& services = game.Host().Engine().Outside().Local();
        services.consent.asksForConsent = true;
        services.webViews.postsPageMessages = true;
        Scrimlands::Driver& drive = game.Drive();

        // The consent banner, answered as its page would, then the sign-in with the publisher's account.
        ASSERT_TRUE(drive.RunUntil(
            [&] {
                game.TapIfShown("button_consent");
                // The view is held weakly, so it is tested before its address is read; until a
                // page ending in banner.html is showing, the condition stays false and the run
                // goes on.
                const Kandrel::Weak<engine::LocalWebView> view = services.webViews.Latest();
                return view && view->CurrentUrl().ends_with("banner.html");
            },
            120))
            << game.Report();
        // %7C is an encoded '|', so the message reads Banner|ACCEPT once decoded.
        services.webViews.Latest()->Post("https://cmsdk/Banner%7CACCEPT");
        ASSERT_TRUE(drive.RunUntil([&] { return game.TapIfShown("button_login"); }, 120)) << game.Report();
        drive.SignIn("rider.jo", "a good password");
        ASSERT_TRUE(game.ReachMainMenu()) << game.Report();
        ASSERT_TRUE(Game::ZelvaneAuthManager().IsZVAuthInfoAvailable());

        // A missing login id becomes an empty text, which the length check at the end turns into a
        // failure.
        secrets["login id"] = App::AccountManager().LoginId().value_or("");
        secrets["session id"] = App::AccountManager().SessionId();
        secrets["id token"] = Game::ZelvaneAuthManager().GetIdToken();
        secrets["password"] = "a good password";
        for (const auto& [name, value] : Game::Instance().GetLoginHeaders()) {
            // Only the part after the scheme is the secret: "Bearer abc" gives "abc". Without a
            // space, find gives npos, npos + 1 wraps to 0 and the whole value is kept.
            if (name == "Authorization") secrets["authorization"] = value.substr(value.find(' ') + 1);
        }

        // A restart logs in again with what was stored.
        const Game* before = Game::TryInstance();
        App::Instance().Restart();
        ASSERT_TRUE(drive.RunUntil([&] { return Game::TryInstance() != before && game.ReachMainMenu(1); }, 300))
            << game.Report();
        // Kept under its own name, so the session id from before the restart is searched for as
        // well.
        secrets["second session id"] = App::AccountManager().SessionId();
    }
    std::vector<std::string> keys;
    for (const std::string& file : engine::ListFiles(folder.Path())) {
        // Compares the file name alone, so the key file is found in a subfolder too.
        if (std::filesystem::path(file).filename() == Tolvex::DeploymentSettings::KEY_FILE_NAME) {
            StringsOf(engine::Json::Parse(engine::ReadTextFile(folder / file)), keys);
        }
    }
    ASSERT_FALSE(keys.empty()) << "the key of the local files is kept in the player's folder";
    for (size_t i = 0; i < keys.size(); ++i) secrets[fmt::format("local file key {}", i)] = keys[i];

    std::string written;
    for (const std::string& file : engine::ListFiles(folder.Path())) {
        // Any path containing the log's name counts, and all such files are searched as one text.
        if (file.find(Scrimlands::GameHost::LOG_FILE) != std::string::npos)
            written += engine::ReadTextFile(folder / file);
    }
    ASSERT_FALSE(written.empty()) << "the game keeps a log file";
    const std::string heard = log.Text();
    for (const auto& [name, secret] : secrets) {
        // An empty secret would be found at position 0 of any text, and a very short one could
        // turn up by chance, so both stop the test here.
        ASSERT_GE(secret.size(), 8u) << name << " is known";
        EXPECT_EQ(written.find(secret), std::string::npos) << "the log file holds the " << name;
        EXPECT_EQ(heard.find(secret), std::string::npos) << "the log holds the " << name;
    }
}

}  // namespace
}  // namespace Scrimlands::Hardening
