#pragma once

#include "engine/serialization/Archive.h"
#include "framework/app/App.h"
#include "framework/app/startup/IStartupUI.h"
#include "framework/services/http/CoreMessages.h"
#include "support/engine/LoopbackServer.h"
#include "support/engine/TestEngine.h"

namespace Testing {

/// A start-up screen that shows nothing, and keeps its questions for the test to answer.
class TestStartupUI : public Kandrel::Object, public Tolvex::IStartupUI {
public:
    bool visible = false;
    bool showsOldVersion = false;
    std::vector<std::string> barTexts;
    /// Whether the terms are asked for. When they are, `answerTerms` is set.
    bool asksForTerms = false;
    ConsentCallback answerTerms;
    /// Whether a download waits for `confirmDownload`.
    bool asksForDownload = false;
    Kandrel::Action confirmDownload;
    int64_t downloadSize = 0;

    void ShowUI() override { visible = true; }
    void HideUI() override { visible = false; }
    void SetLoadingBarText(const std::string& text) override { barTexts.push_back(text); }
    void UpdateLoadingBar(float, const std::string& text) override { barTexts.push_back(text); }
    void ShowOldVersionDialog() override { showsOldVersion = true; }
    bool DisplayToSPopupBeforeLoginIfNecessary(ConsentCallback callback) override { return AskForTerms(callback); }
    bool DisplayToSPopupAfterLoginIfNecessary(ConsentCallback callback) override { return AskForTerms(callback); }
    void HideTOSPopup() override { answerTerms = nullptr; }
    void DisplayDownloadConfirmationPopup(int64_t totalSize, Kandrel::Action okCallback) override;

    void ResetUI() override {}
    void DestroyUI() override {}
    void EnableLoadingBarContainer() override {}
    void DisableLoadingBarContainer() override {}
    void EnableGameLogoSplash() override {}
    void DisableGameLogoSplash() override {}
    void EnableLoadingBar() override {}
    void DisableLoadingBar() override {}
    void EnableContentLoadingElement(const std::any&) override {}
    void DisableContentLoadingElement() override {}
    void ShowThirdPartyLoginPopup(ThirdPartyLoginCallback) override {}
    void HideThirdPartyLoginPopup() override {}
    void ShowServerOfflineDialog(Kandrel::Action) override {}
    void HideServerOfflineDialog() override {}

private:
    bool AskForTerms(const ConsentCallback& callback);
};

/// The smallest application, in an engine without a window, with a real server on loopback behind it. Once it is
/// made, every accessor of `App` works, and its root state is idle.
///
///     TestApp app;
///     app.LogIn();
///     app.server.On("/v1/mail/view", TestApp::JsonAnswer(EmptyResponse()));
///     app.host.Frames(2);
class TestApp {
public:
    struct Options {
        engine::EngineOptions engine;
        /// Whether the root state holds the framework's start-up, which the server is ready to answer: a new
        /// account, an English translation with the text "hello", and a catalog with the template "props/cone".
        bool runsStartup = false;
        /// Runs where a game would create its managers, after each restart too.
        Kandrel::Action initialize;
    };

    static constexpr char LOGIN_ID[] = "login-secret";
    static constexpr char PLAYER_ID[] = "player-1";
    static constexpr char SESSION_ID[] = "session-secret";

    TestApp();
    explicit TestApp(Options options);
    ~TestApp();

    /// An answer in the backend's own encoding.
    template <class Message>
    static LoopbackServer::Answer JsonAnswer(const Message& message) {
        return CompressedAnswer(engine::Write(message));
    }

    /// Logs in without asking the server.
    void LogIn();
    /// Runs frames until the start-up is complete. False when it stops short.
    bool RunStartup();
    /// Returns once the new application exists.
    void Restart();

    /// Has the server list and serve a file, in place of any of that name.
    void OfferFile(const std::string& name, const std::string& content, Tolvex::FileLoadTypeData loadType);
    /// Has the server answer the version check with `version` as it is now.
    void PublishVersion() { server.On("/v1/check", JsonAnswer(version)); }

    // What the running application has been through. The prompts outlast a restart.
    bool startupCompleted = false;
    std::vector<std::string> fatalErrors;
    /// The retry of each connection-error prompt.
    std::vector<Kandrel::Action> connectionPrompts;

    Kandrel::Ptr<TestStartupUI> startupUI = Kandrel::New<TestStartupUI>();
    Tolvex::VersionCheckResponse version;
    LoopbackServer server;
    TestEngine host;

private:
    class Application;
    class EntryPoint;

    static LoopbackServer::Answer CompressedAnswer(const engine::Json& document);
    void OfferContent();

    Options m_options;
};

}  // namespace Testing
