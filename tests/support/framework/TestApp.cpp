/*
 * Runs a small application against a loopback server and records what happens to it in the TestApp
 * that owns it. The constructor prepares the server's answers, then adds an entry point to the
 * scene, which creates the Application. The Application writes its progress and prompts back
 * through a reference to the TestApp, so these records outlast the Application itself. Offered
 * files go into `version`, which is published again after each change.
 */
#include "support/framework/TestApp.h"

#include "engine/scene/Scene.h"
#include "engine/scene/TemplateDescription.h"
#include "foundation/compression/Deflate.h"
#include "foundation/crypto/BaseEncodings.h"
#include "foundation/crypto/Digests.h"
#include "framework/app/AppEntryPoint.h"
#include "framework/app/config/DeploymentSettings.h"
#include "framework/app/entities/Authoring.h"
#include "framework/app/managers/AddressableManager.h"
#include "framework/app/startup/StartupState.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/downloads/DownloadManager.h"
#include "framework/services/http/HttpRequestOptions.h"
#include "framework/services/mock/MockServer.h"

namespace Testing {

using namespace Tolvex;

namespace {

using TestLoginResponse = LoginResponse<PlayerResponseData>;

// Used both for the server's login answer and by LogIn, so a test sees the same player and session
// whichever way it logs in.
TestLoginResponse NewAccount() {
    TestLoginResponse response;
    response.accountCreation = PlayerAccountCreation{TestApp::LOGIN_ID};
    response.session.sessionId = TestApp::SESSION_ID;
    response.account.id = TestApp::PLAYER_ID;
    return response;
}

std::string Compressed(const engine::Json& document) {
    return std::string(AsText(Gzip(AsBytes(document.ToString()))));
}

}  // namespace

// The size is noted in either case. Unless the test wants to be asked, the download is confirmed
// at once, inside this call.
void TestStartupUI::DisplayDownloadConfirmationPopup(int64_t totalSize, Action okCallback) {
    downloadSize = totalSize;
    confirmDownload = std::move(okCallback);
    if (!asksForDownload) confirmDownload();
}

// When the terms are not asked for, the result is false, the callback is not called and
// `answerTerms` stays as it was.
bool TestStartupUI::AskForTerms(const ConsentCallback& callback) {
    if (asksForTerms) answerTerms = callback;
    return asksForTerms;
}

class TestApp::Application : public App {
public:
    explicit Application(TestApp& test) : m_test(test) {}

    std::string AppName() const override { return "Test"; }
    void OnStart() override {}
    std::shared_ptr<ILoginResponse> CreateLoginResponse() const override {
        return std::make_shared<TestLoginResponse>();
    }
    StringMap GetLoginHeaders() override { return {{"Authorization", "Bearer token-secret"}}; }
    Ptr<MockServerImplementation> CreateMockServerImplementation() override { return nullptr; }
    // The constructor overrides this setting with the loopback server's address, so the
    // application talks to that server.
    Tolvex::ServerConnectionSettings ServerConnectionSettings() const override {
        return {Deployment().Get(DeploymentSettings::SERVER_URL)};
    }
    std::string TermsOfServiceUrl() const override { return "https://example.org/terms"; }
    std::string PrivacyPolicyUrl() const override { return "file:///etc/passwd"; }
    std::string SupportUrl() const override { return {}; }

private:
    void OnInitialize() override {
        // Cleared for each new application, so that RunStartup after a restart waits for the new
        // start and does not see the old one's success.
        m_test.startupCompleted = false;
        Startup().startupUI = m_test.startupUI;
        ReceivePackFiles(".scene", "RemoteAssets-ECS");
        ReceivePackFiles(".pack", "RemoteAssets-Addressable");
        if (m_test.m_options.initialize) m_test.m_options.initialize();
    }

    // Ties a file extension to a folder for one pack and the current platform. Files ending in
    // .pack, such as "cone.pack", go to the Addressable pack's folder.
    static void ReceivePackFiles(const std::string& extension, std::string_view pack) {
        const auto folder = fmt::format("RemoteAssets/{}/{}", pack, Tolvex::AddressableManager::PlatformFolder());
        DownloadManager().RegisterHandler(extension, New<BinaryFileHandler>(folder));
    }

    Ptr<StateTree> CreateRootState() override {
        const auto root = New<StateTree>();
        // Without this the root has no sub-state, and the framework's start-up does not run.
        if (m_test.m_options.runsStartup) root->InsertSubState(New<StartupState>());
        return root;
    }

    void OnStartCompleted() override { m_test.startupCompleted = true; }
    void OnPromptFatalError(const std::string& error) override { m_test.fatalErrors.push_back(error); }
    void OnPromptConnectionError(Action retry) override { m_test.connectionPrompts.push_back(std::move(retry)); }
    void OnVersionCheckCompleted(const VersionCheckResponse&) override {}
    void OnLoginCompleted(const ILoginResponse&) override {}
    void OnUpdate() override {}
    void OnDispose() override {}
    void OnDestroy() override {}
    void OnApplicationPaused(bool) override {}

    TestApp& m_test;
};

class TestApp::EntryPoint : public AppEntryPoint {
public:
    explicit EntryPoint(TestApp& test) : m_test(test) {}

private:
    Ptr<App> Create() override { return New<Application>(m_test); }

    TestApp& m_test;
};

TestApp::TestApp() : TestApp(Options()) {}

// `host` is declared before `m_options`, so options.engine is copied before the rest is moved
// away. Swapping the two members would read from a moved-from object.
TestApp::TestApp(Options options) : host(options.engine), m_options(std::move(options)) {
    server.On("/v1/login", JsonAnswer(NewAccount()));
    server.On("/v1/analytics/eventBatch", JsonAnswer(EmptyResponse()));
    if (m_options.runsStartup) OfferContent();

    auto& entryPoint = host.Scene().Create("Application").AddBehaviour<EntryPoint>(*this);
    // The overrides and the server's answers have to be in place before StartApplication, after
    // which the application may ask for them.
    entryPoint.SetSettingOverrides({{std::string(DeploymentSettings::SERVER_URL), server.Url()}});
    entryPoint.StartApplication();
}

TestApp::~TestApp() {
    // The entry point and the application refer to this object, so the scene is emptied while all
    // its members still exist.
    host.Scene().Clear();
}

void TestApp::LogIn() {
    // Accounts are loaded first, then the login completes as though the server had just answered
    // with the new account.
    App::AccountManager().LoadAccounts([] {});
    App::Instance().OnCompleteLogin(NewAccount());
}

bool TestApp::RunStartup() {
    // Gives up after 2 seconds of the engine's time, or sooner if the application is paused.
    return host.RunUntil([this] { return startupCompleted; }, 2);
}

void TestApp::Restart() {
    App::Instance().Restart();
    host.Frame();
}

void TestApp::OfferFile(const std::string& name, const std::string& content, FileLoadTypeData loadType) {
    const std::string path = "/files/" + name;
    server.On(path, {.body = content});
    // Keeps one entry per name. The version number stays 1, so new content under an old name shows
    // only in the size and the md5, both taken from the bytes as served.
    std::erase_if(version.files, [&](const FileResponseData& file) { return file.name == name; });
    version.files.push_back({.name = name,
                             .size = std::ssize(content),
                             .version = 1,
                             .url = server.Url(path),
                             .loadType = loadType,
                             .md5 = ToHex(Md5(AsBytes(content)))});
    PublishVersion();
}

LoopbackServer::Answer TestApp::CompressedAnswer(const engine::Json& document) {
    return {.body = Compressed(document)};
}

void TestApp::OfferContent() {
    // These fields are set before the first OfferFile, since each call publishes `version` as it
    // stands.
    version.minimumClientVersion = "0.0.0";
    version.catalog = "catalog.pack";
    version.serverTime = 1'700'000'000'000;
    OfferFile("en-US.i18n", Compressed(engine::Json::Members{{"hello", "Hello"}}), FileLoadTypeData::PRELOAD);

    const auto offer = [this](const std::string& name, const auto& description) {
        OfferFile(name, engine::Write(description).ToString(), FileLoadTypeData::NORMAL);
    };
    // Names the scene both in the build configuration and in its file name below. The two have to
    // agree for the scene to be found.
    const engine::Guid sceneId = engine::Guid::FromName("content");
    // Two addresses share "cone.pack", so the fallback prefab is the cone as well.
    offer(version.catalog, engine::CatalogDescription{{
                               {std::string(AddressableManager::BUILD_CONFIG_ADDRESS), "config.pack"},
                               {"cone.prefab", "cone.pack"},
                               {"RemoteAssets/Fallbacks/fallback_Prefab.prefab", "cone.pack"},
                           }});
    offer("config.pack", ECSContentBuildConfig{.ecsSceneReferences = {engine::Guid(), sceneId}});
    offer("cone.pack", engine::ObjectDescription{.name = "cone"});
    // The scene refers to the cone by its address, "cone.prefab", which the catalog above leads to
    // "cone.pack".
    offer(engine::ContentScene::FileName(sceneId),
          engine::ObjectDescription{.name = "content"}.Add(PrefabAuthoringDescription{{{"props", {"cone.prefab"}}}}));
}

}  // namespace Testing
