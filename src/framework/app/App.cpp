/*
 * Drives the application's life: it builds the services, steps them, reacts to pausing and takes
 * them down. `Initialize` creates the settings, then the framework's managers, then lets the game
 * add its own before the state machine starts. `Update` then either steps the services, carries
 * out a requested restart or idles after disposal. Start-up states report back through the
 * `OnComplete` methods, which pass the news on to the game's hooks. Static accessors reach
 * everything through `s_instance`, so the order of creation decides what each step may use.
 */
#include "framework/app/App.h"

#include "engine/Engine.h"
#include "engine/assets/GraphicsAssets.h"
#include "engine/entities/World.h"
#include "engine/files/Files.h"
#include "engine/host/Application.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/SystemServices.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/time/Time.h"
#include "engine/web/Url.h"
#include "framework/app/ActionDispatcher.h"
#include "framework/app/Log.h"
#include "framework/app/ServerTime.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/config/DeploymentSettings.h"
#include "framework/app/entities/Authoring.h"
#include "framework/app/entities/BridgeSystems.h"
#include "framework/app/entities/PrefabManager.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/AddressableManager.h"
#include "framework/app/managers/AudioManager.h"
#include "framework/app/managers/ConsentManager.h"
#include "framework/app/managers/DeepLinkManager.h"
#include "framework/app/managers/NotificationManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "framework/app/physics/PhysicsManager.h"
#include "framework/app/startup/StartupStage.h"
#include "framework/app/states/StateManager.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/utilities/MaterialMeshManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/downloads/DownloadManager.h"
#include "framework/services/downloads/LocalFileVersionManager.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/http/CoreMessages.h"
#include "framework/services/http/HttpManager.h"
#include "framework/services/messages/MessageManager.h"
#include "framework/services/serialization/SerializationManager.h"
#include "framework/services/uploads/S3Upload.h"
#include "ui/core/runtime/PravixCore.h"

namespace Tolvex {

using engine::Engine;

namespace {

constexpr int TARGET_FRAME_RATE = 60;
// Counted in calls of `Update`, not in seconds.
constexpr int STEPS_PER_RESTARTING_LINE = 60;
/// Stands in the log for an id that would let a reader act as the player.
constexpr std::string_view REDACTED = "<redacted>";

template <class T>
Ptr<T> LoadFromCatalog(const std::string& address) {
    // The manager is looked up at each call. A loader can thus be handed out before the
    // addressable manager exists, but must not be used until then.
    return App::AddressableManager().LoadAsset<T>(address);
}

CatalogLoader Catalog() {
    return {LoadFromCatalog<engine::SceneTemplate>, LoadFromCatalog<engine::Material>,
            LoadFromCatalog<engine::Texture2D>};
}

template <class T>
T* IfRunning(const Ptr<T>& manager) {
    // Managers stay referenced after their disposal, so a test for null alone would hand out a
    // dead one.
    return IsNullOrDestroyed(manager) ? nullptr : manager.Get();
}

/// Whether the player's folder keeps files that only the key of the local files reads: the accounts and their
/// documents, and the register of downloads.
bool HoldsEncryptedFiles(const std::filesystem::path& folder) {
    // The list starts with the register of downloads, then takes in each file of the accounts
    // folder. One encrypted file among them settles the answer.
    std::vector<std::filesystem::path> files{folder / LocalFileVersionManager::FILE_NAME};
    for (const std::string& file : engine::ListFiles(folder / AccountManager::ACCOUNTS_FOLDER))
        files.push_back(folder / AccountManager::ACCOUNTS_FOLDER / file);
    return std::ranges::any_of(files, [](const std::filesystem::path& file) {
        try {
            const std::optional<Bytes> bytes = engine::ReadFileIfPresent(file);
            return bytes && AsText(*bytes).starts_with(FileManager::ENCRYPTED_FILE_HEADER);
        } catch (const IOError&) {
            // Counting such a file as encrypted errs towards reporting the folder to the
            // deployment settings, rather than treating it as free of encrypted data.
            return true;  // there, though unreadable now
        }
    });
}

/// The addresses come from downloaded texts, so no other scheme is let through.
void OpenWebLink(std::string_view name, const std::string& url) {
    // An empty address gets its own message, since it usually means a missing text or setting.
    // Anything that does not parse, or parses to another scheme, is logged and not opened.
    const std::optional<engine::Url> parsed = engine::Url::Parse(url);
    if (url.empty()) {
        Log::Error(fmt::format("{} URL is empty!", name));
    } else if (!parsed || !parsed->IsWeb()) {
        Log::Error(fmt::format("{} URL is not a web address!", name));
    } else {
        Engine::Current().Outside().Links().OpenUrl(url);
    }
}

}  // namespace

App::App() {
    // Set this early so that the static accessors already find the object while a derived
    // constructor runs. The services themselves do not exist until `Initialize`.
    s_instance = this;
}

// Defined here because the header only forward-declares the types held by `std::unique_ptr`, and
// deleting them needs their full definitions.
App::~App() = default;

// Accessors

std::string App::BuildGUID() {
    return Engine::Current().Application().BuildGuid();
}

const std::string& App::Version() {
    return Engine::Current().Application().Version();
}

const std::string& App::Platform() {
    return Engine::Current().Application().Platform();
}

std::filesystem::path App::StreamingAssetsPath() {
    return Engine::Current().Application().StreamingAssetsPath();
}

int64_t App::EpochTime() {
    // Rounds down rather than towards zero, so 1.9 seconds gives 1 and a time before 1970 goes to
    // the earlier second.
    return std::chrono::floor<std::chrono::seconds>(Engine::Current().Time().UtcNow().time_since_epoch()).count();
}

float App::RealtimeSinceStartup() {
    return static_cast<float>(Engine::Current().Time().RealtimeSinceStartup());
}

float App::DeltaTime() {
    // This is the world's own step time, while `RealtimeSinceStartup` and `FixedDeltaTime` ask the
    // engine's clock.
    return World().Time().deltaTime;
}

float App::FixedDeltaTime() {
    return Engine::Current().Time().FixedDeltaTime();
}

double App::ElapsedTime() {
    return World().Time().elapsedTime;
}

engine::DateTime App::ServerTimeNow() {
    return ServerTime().UtcNow();
}

engine::World& App::World() {
    return Engine::Current().World();
}

engine::EntityManager& App::EntityManager() {
    return World().Entities();
}

UIManager* App::TryUI() {
    // Checks the application first and the manager second, so it can be called before start-up,
    // during a restart and after the end.
    return s_instance ? IfRunning(s_instance->m_uiManager) : nullptr;
}

PravixCore* App::PravixCore() {
    // The core belongs to the UI manager and is offered only while that manager runs.
    return TryUI() ? &UI().Core() : nullptr;
}

AnalyticsManager* App::TryAnalyticsManager() {
    return s_instance ? IfRunning(s_instance->m_analyticsManager) : nullptr;
}

StateManager* App::TryStateManager() {
    return s_instance ? IfRunning(s_instance->m_stateManager) : nullptr;
}

const std::vector<Ptr<Manager>>& App::Managers() {
    return Instance().m_managers->Managers();
}

// Starting

void App::Initialize(const StringMap& settingOverrides) {
    // Repeats the constructor's assignment, so the accessors find this object even if the
    // `Destroy` of another one has cleared the reference in between.
    s_instance = this;
    Log::AppInfo("Initialize");
    Engine& host = Engine::Current();
    host.Time().SetTargetFrameRate(TARGET_FRAME_RATE);

    m_actionDispatcher = New<Tolvex::ActionDispatcher>();
    m_serverTime = std::make_unique<Tolvex::ServerTime>();
    m_startup = std::make_unique<StartupContext>();
    const std::filesystem::path& playerFolder = host.Application().PersistentDataPath();
    m_persistentDataPath = playerFolder / ENVIRONMENT_FOLDER;
    // Needed before `CreateManagers`, because the file manager takes its key and vector from these
    // settings. The folder is passed along only when it already holds encrypted files, so a fresh
    // installation passes none.
    m_deployment = std::make_unique<DeploymentSettings>(
        StreamingAssetsPath(), playerFolder, settingOverrides,
        HoldsEncryptedFiles(m_persistentDataPath) ? std::optional(m_persistentDataPath) : std::nullopt);
    std::filesystem::create_directories(m_persistentDataPath);

    RegisterAuthoringBehaviours(host.Behaviours());
    // No manager exists yet at this point. That works because the catalog functions look up the
    // addressable manager only when something is loaded.
    AddBridgeSystems(World(), Catalog());
    CreateManagers();
    RegisterDownloadHandlers();
    OnInitialize();

    // The root state is made after `OnInitialize`, so the game can build its states on managers of
    // its own. Starting the state manager comes last because states may use anything created
    // above.
    m_rootState = CreateRootState();
    m_stateManager = New<Tolvex::StateManager>(m_rootState);
    m_stateManager->Start();
}

void App::CreateManagers() {
    // The list comes first, as it is what `Managers` and `Dispose` later go through.
    m_managers = New<ManagerList>();
    m_serializationManager = New<Tolvex::SerializationManager>();
    m_fileManager =
        New<Tolvex::FileManager>(m_persistentDataPath, m_deployment->LocalFileKey(), m_deployment->LocalFileVector());
    // A game that was killed in the middle of a write has left the write's draft beside the file.
    if (const size_t drafts = engine::RemoveDeadDrafts(m_persistentDataPath)) {
        Log::Warning(fmt::format("Removed {} drafts of writes that a process left unfinished.", drafts));
    }
    m_accountManager = New<Tolvex::AccountManager>();
    m_settingsManager = New<Tolvex::SettingsManager>();
    m_localizationManager = New<Tolvex::LocalizationManager>();
    // Takes the localization manager as an argument, so it must be created after it.
    m_uiManager = New<UIManager>(m_localizationManager);
    m_messageManager = New<Tolvex::MessageManager>();
    m_materialMeshManager = New<Tolvex::MaterialMeshManager>(Catalog());
    m_prefabManager = New<Tolvex::PrefabManager>(Catalog());
    m_physicsManager = New<Tolvex::PhysicsManager>(World());
    m_cameraManager = New<Tolvex::CameraManager>();
    m_audioManager = New<Tolvex::AudioManager>();
    m_notificationManager = New<Tolvex::NotificationManager>();
    // Connected here rather than at the UI manager's creation, because the notification manager is
    // made later.
    m_uiManager->Core().SetCounterSource(m_notificationManager);
    // Both download services get the same folder name, so the register of versions and the
    // downloaded files refer to one place.
    m_localFileVersionManager = New<Tolvex::LocalFileVersionManager>(DOWNLOADS_FOLDER);
    m_downloadManager = New<Tolvex::DownloadManager>(DOWNLOADS_FOLDER);
    // The settings come from a virtual method of the game. This is one reason why managers are
    // made in `Initialize` and not in the constructor, where the game's override could not be
    // reached yet.
    m_httpManager = New<Tolvex::HttpManager>(ServerConnectionSettings());
    m_s3Manager = New<Tolvex::S3Manager>();
    m_analyticsManager = New<Tolvex::AnalyticsManager>();
    m_deepLinkManager = New<Tolvex::DeepLinkManager>();
    m_addressableManager = New<Tolvex::AddressableManager>();
    m_consentManager = New<Tolvex::ConsentManager>();
}

void App::RegisterDownloadHandlers() {
    // The file extension selects the handler. Bundles and localizations also name the folder they
    // belong to, while sound banks need none.
    m_downloadManager->RegisterHandler(".i18n", New<BinaryFileHandler>("Localizations"));
    m_downloadManager->RegisterHandler(".bundle", New<AssetBundleHandler>("AssetBundles"));
    m_downloadManager->RegisterHandler(".bank", New<SoundBankHandler>());
}

void App::OnCompletePreload() {
    Log::AppInfo("Startup - Preload completed");
    // Translations are loaded only now, not when their manager is created, so texts looked up
    // earlier cannot count on them.
    m_localizationManager->LoadTranslations();
}

void App::OnCompleteVersionCheck(const VersionCheckResponse& response) {
    Log::AppInfo("Startup - Version check completed");
    OnVersionCheckCompleted(response);
}

void App::OnCompleteLogin(const ILoginResponse& response) {
    Log::AppInfo("Startup - Login completed");
    Log::AppInfo(fmt::format("{} account:\nLogin id: {}\nAccount id: {}\nSession id: {}",
                             response.IsNewAccount() ? "New" : "Existing", REDACTED, response.AccountId(), REDACTED));
    // The account data is applied before the flag is set and the game is told, so
    // `OnLoginCompleted` already sees the new account. The flag also allows `Resume` to start a
    // re-login.
    m_accountManager->ApplyLoginData(response);
    m_loginDone = true;
    OnLoginCompleted(response);
}

void App::OnCompleteDownload() {
    Log::AppInfo("Startup - Download completed");
}

// The default only logs; a game overrides it to act at this point.
void App::OnAddressablesInitialized() {
    Log::AppInfo("Startup - Addressable Init completed");
}

void App::OnCompleteStart() {
    Log::AppInfo("Startup completed");
    OnStartCompleted();
}

// Running

void App::Update() {
    // Disposal must be tested first. `m_restart` stays true after a restart has been carried out,
    // so the other order would dispose the application again in every step.
    if (m_disposed) {
        if (++m_restartingTicks % STEPS_PER_RESTARTING_LINE == 0) Log::Info("...restarting...");
    } else if (m_restart) {
        CarryOutRestart();
    } else {
        UpdateServices();
    }
}

void App::UpdateServices() {
    // Put-off work runs before any service or state is updated, so its effects count within this
    // step.
    m_actionDispatcher->Dispatch();
    m_s3Manager->Update();
    m_httpManager->Update();
    // Guarded so that a state that throws does not keep the analytics and the game's own update
    // from running.
    RunGuarded("updating the states", [this] { m_stateManager->Update(); });
    m_analyticsManager->Update();
    OnUpdate();
}

void App::OnApplicationPause(bool pause) {
    Log::AppInfo(pause ? "Pause" : "Resume");
    // After disposal the managers are left alone, but the game still hears of the pause below.
    if (!m_disposed) pause ? m_analyticsManager->CreateEventsFromAppPaused() : Resume();
    OnApplicationPaused(pause);
}

void App::Resume() {
    // `RestartFromError` is asked only in the error state. If it declines, the re-login branch is
    // still considered. `Restart` merely sets a flag, so nothing is torn down inside this
    // callback.
    if (m_stateManager->IsInErrorState() && m_stateManager->RestartFromError()) {
        Restart();
    } else if (m_loginDone && !m_stateManager->IsInReloginState()) {
        // Before a login there is no session to check, and a re-login would only break into the start-up.
        m_stateManager->EnterReloginState();
    }
}

void App::PromptFatalError(const std::string& error) {
    // The simulation stops before the prompt appears, so the game does not go on behind it.
    m_physicsManager->DisablePhysics();
    OnPromptFatalError(error);
}

void App::OpenTermsOfService() const {
    OpenWebLink("Terms Of Service", TermsOfServiceUrl());
}

void App::OpenPrivacyPolicy() const {
    OpenWebLink("Privacy Policy", PrivacyPolicyUrl());
}

void App::OpenSupport() const {
    OpenWebLink("Support", SupportUrl());
}

void App::OpenDiscord() const {
    // This address is a translated text, unlike the others, which the game supplies. A missing
    // text becomes an empty address, which ends in a log entry.
    OpenWebLink("Discord", m_localizationManager->GetString("discord_link").value_or(""));
}

// Ending

void App::CarryOutRestart() {
    // Recorded before `Dispose`, while the analytics manager is still running.
    m_analyticsManager->CreateStateChangeEvent("AppRestart");
    Log::AppInfo("Restart");
    Dispose();
    Log::Info("AppEntryPoint.RequestReset");
}

void App::Destroy() {
    Log::AppInfo("Destroy");
    // The manager can be missing after a failed initialisation, or already ended by a restart; in
    // both cases the event is skipped.
    if (Tolvex::AnalyticsManager* analytics = IfRunning(m_analyticsManager)) analytics->CreateEventsFromAppDestroyed();
    // A restart may have disposed everything already, and `OnDispose` must not run twice.
    if (!m_disposed) Dispose();
    OnDestroy();
    // Cleared last, so that the game can still use the static accessors in `OnDispose` and
    // `OnDestroy`.
    s_instance.Reset();
}

/// Also ends an application whose initialisation has failed half way.
void App::Dispose() {
    // The state manager is created after the game's own set-up, so its presence shows that
    // `OnInitialize` has completed. The guard keeps a failure in the game's clean-up from stopping
    // the disposal of the managers.
    if (m_stateManager) RunGuarded("disposing the game", [this] { OnDispose(); });
    if (m_addressableManager) {
        // The scene is unloaded while the managers still exist, since the addressable manager does
        // the unloading.
        const bool unloaded = m_addressableManager->UnloadECSScene();
        Log::Info(unloaded ? "ECS Scene Unloaded" : "ECS Scene was not loaded, skipping unloading");
    }
    if (m_managers) m_managers->DisposeAll();
    m_runningOperations.clear();
    // Without a login, a later resume does not ask for a new session.
    m_loginDone = false;
    // Set after the managers have ended, so `IsDestroyed` still answers false while they are being
    // disposed. The flag also turns later calls of `Update` into mere waiting.
    m_disposed = true;
}

}  // namespace Tolvex
