#pragma once

#include "engine/time/DateTime.h"
#include "framework/app/utilities/CommonTypes.h"

namespace engine {
class EntityManager;
class World;
}  // namespace engine

namespace Pravix {
class PravixCore;
}

namespace Tolvex {

class AccountManager;
class ActionDispatcher;
class AddressableManager;
class AnalyticsManager;
class AudioManager;
class CameraManager;
class ConsentManager;
class DeepLinkManager;
class DeploymentSettings;
class DownloadManager;
class FileManager;
class HttpManager;
class ILoginResponse;
class LocalFileVersionManager;
class LocalizationManager;
class Manager;
class ManagerList;
class MaterialMeshManager;
class MessageManager;
class MockServerImplementation;
class NotificationManager;
class Operation;
class PhysicsManager;
class PrefabManager;
class S3Manager;
class SerializationManager;
class ServerTime;
class SettingsManager;
class StateManager;
class StateTree;
class UIManager;
struct ServerConnectionSettings;
struct StartupContext;
struct VersionCheckResponse;

/// The one application object. It owns every service and is reached through its static accessors, which throw when
/// what they name does not exist. A restart replaces it, and with it everything that it owns. See docs/framework.md.
class App : public Object {
public:
    static constexpr std::string_view ENVIRONMENT_FOLDER = "Data";
    static constexpr std::string_view DOWNLOADS_FOLDER = "Downloads";

    ~App() override;

    static App& Instance() { return *s_instance; }
    static App* TryInstance() { return s_instance.Get(); }

    // The program
    static std::string BuildGUID();
    static const std::string& Version();
    static const std::string& Platform();
    /// The folder "Data" in the player's folder.
    static const std::filesystem::path& PersistentDataPath() { return Instance().m_persistentDataPath; }
    static std::filesystem::path StreamingAssetsPath();
    /// Hosts, keys and links of this installation.
    static const DeploymentSettings& Deployment() { return *Instance().m_deployment; }

    // Time
    /// The device's clock in whole Unix seconds.
    static int64_t EpochTime();
    static float RealtimeSinceStartup();
    static float DeltaTime();
    static float FixedDeltaTime();
    static double ElapsedTime();
    static Tolvex::ServerTime& ServerTime() { return *Instance().m_serverTime; }
    /// The clock of every countdown and expiry.
    static engine::DateTime ServerTimeNow();

    // Services
    static engine::World& World();
    static engine::EntityManager& EntityManager();
    static Tolvex::SerializationManager& SerializationManager() { return *Instance().m_serializationManager; }
    static Tolvex::FileManager& FileManager() { return *Instance().m_fileManager; }
    static Tolvex::AccountManager& AccountManager() { return *Instance().m_accountManager; }
    static Tolvex::SettingsManager& SettingsManager() { return *Instance().m_settingsManager; }
    static Tolvex::LocalizationManager& LocalizationManager() { return *Instance().m_localizationManager; }
    static UIManager& UI() { return *Instance().m_uiManager; }
    static Tolvex::MessageManager& MessageManager() { return *Instance().m_messageManager; }
    static Tolvex::MaterialMeshManager& MaterialMeshManager() { return *Instance().m_materialMeshManager; }
    static Tolvex::PrefabManager& PrefabManager() { return *Instance().m_prefabManager; }
    static Tolvex::PhysicsManager& PhysicsManager() { return *Instance().m_physicsManager; }
    static Tolvex::CameraManager& CameraManager() { return *Instance().m_cameraManager; }
    static Tolvex::AudioManager& AudioManager() { return *Instance().m_audioManager; }
    static Tolvex::NotificationManager& NotificationManager() { return *Instance().m_notificationManager; }
    static Tolvex::LocalFileVersionManager& LocalFileVersionManager() { return *Instance().m_localFileVersionManager; }
    static Tolvex::DownloadManager& DownloadManager() { return *Instance().m_downloadManager; }
    static Tolvex::HttpManager& HttpManager() { return *Instance().m_httpManager; }
    static Tolvex::S3Manager& S3Manager() { return *Instance().m_s3Manager; }
    static Tolvex::AnalyticsManager& AnalyticsManager() { return *Instance().m_analyticsManager; }
    static Tolvex::DeepLinkManager& DeepLinkManager() { return *Instance().m_deepLinkManager; }
    static Tolvex::AddressableManager& AddressableManager() { return *Instance().m_addressableManager; }
    static Tolvex::ConsentManager& ConsentManager() { return *Instance().m_consentManager; }
    static Tolvex::StateManager& StateManager() { return *Instance().m_stateManager; }
    static Tolvex::ActionDispatcher& ActionDispatcher() { return *Instance().m_actionDispatcher; }
    static StateTree& RootState() { return *Instance().m_rootState; }
    /// What the start-up states share.
    static StartupContext& Startup() { return *Instance().m_startup; }

    // Each of these is null where there is no application, and where it has not made the service yet or has ended it.
    static UIManager* TryUI();
    static Pravix::PravixCore* PravixCore();
    static Tolvex::AnalyticsManager* TryAnalyticsManager();
    static Tolvex::StateManager* TryStateManager();

    /// In the order of their creation.
    static const std::vector<Ptr<Manager>>& Managers();
    /// The first manager that is a `T`, or null.
    template <class T>
    static T* GetManager() {
        for (const auto& manager : Managers()) {
            if (T* typed = dynamic_cast<T*>(manager.Get())) return typed;
        }
        return nullptr;
    }

    static bool IsLoginDone() { return Instance().m_loginDone; }

    /// Safe from anywhere: the application ends at the start of the next step, and a new one follows in that frame.
    void Restart() { m_restart = true; }
    /// True from the disposal of the managers on.
    bool IsDestroyed() const override { return m_disposed; }

    /// Stops the physics, and tells the player that the game must restart.
    void PromptFatalError(const std::string& error);
    void PromptConnectionError(Action retry) { OnPromptConnectionError(std::move(retry)); }

    // These open web addresses only.
    void OpenTermsOfService() const;
    void OpenPrivacyPolicy() const;
    void OpenSupport() const;
    void OpenDiscord() const;

    // Called by the entry point and the update system.
    void Initialize(const StringMap& settingOverrides = {});
    void Update();
    void OnApplicationPause(bool pause);
    void Destroy();

    // Called by the start-up states.
    void OnCompletePreload();
    void OnCompleteVersionCheck(const VersionCheckResponse& response);
    void OnCompleteLogin(const ILoginResponse& response);
    void OnCompleteDownload();
    void OnCompleteStart();

    // What the framework asks of the game.
    virtual std::string AppName() const = 0;
    /// Start-up begins: the place to insert states into it.
    virtual void OnStart() = 0;
    virtual void OnAddressablesInitialized();
    /// An empty response of the game's own type, for the login's answer to be read into.
    virtual std::shared_ptr<ILoginResponse> CreateLoginResponse() const = 0;
    virtual StringMap GetLoginHeaders() = 0;
    /// None for a game without an in-process backend.
    virtual Ptr<MockServerImplementation> CreateMockServerImplementation() = 0;
    virtual Tolvex::ServerConnectionSettings ServerConnectionSettings() const = 0;
    virtual std::string TermsOfServiceUrl() const = 0;
    virtual std::string PrivacyPolicyUrl() const = 0;
    virtual std::string SupportUrl() const = 0;

protected:
    App();

    /// The framework's managers exist; the game creates its own.
    virtual void OnInitialize() = 0;
    virtual Ptr<StateTree> CreateRootState() = 0;
    virtual void OnVersionCheckCompleted(const VersionCheckResponse& response) = 0;
    virtual void OnLoginCompleted(const ILoginResponse& response) = 0;
    virtual void OnStartCompleted() = 0;
    /// Last in each simulation step.
    virtual void OnUpdate() = 0;
    /// Before the managers are disposed, at a restart and at the end.
    virtual void OnDispose() = 0;
    /// At the end of the program only.
    virtual void OnDestroy() = 0;
    virtual void OnApplicationPaused(bool paused) = 0;
    virtual void OnPromptFatalError(const std::string& error) = 0;
    virtual void OnPromptConnectionError(Action retry) = 0;

private:
    friend class Operation;

    void CreateManagers();
    void RegisterDownloadHandlers();
    void UpdateServices();
    void CarryOutRestart();
    void Resume();
    void Dispose();

    static inline Weak<App> s_instance;

    std::filesystem::path m_persistentDataPath;
    std::unique_ptr<DeploymentSettings> m_deployment;
    std::unique_ptr<Tolvex::ServerTime> m_serverTime;
    std::unique_ptr<StartupContext> m_startup;
    Ptr<Tolvex::ActionDispatcher> m_actionDispatcher;
    Ptr<ManagerList> m_managers;

    Ptr<Tolvex::SerializationManager> m_serializationManager;
    Ptr<Tolvex::FileManager> m_fileManager;
    Ptr<Tolvex::AccountManager> m_accountManager;
    Ptr<Tolvex::SettingsManager> m_settingsManager;
    Ptr<Tolvex::LocalizationManager> m_localizationManager;
    Ptr<UIManager> m_uiManager;
    Ptr<Tolvex::MessageManager> m_messageManager;
    Ptr<Tolvex::MaterialMeshManager> m_materialMeshManager;
    Ptr<Tolvex::PrefabManager> m_prefabManager;
    Ptr<Tolvex::PhysicsManager> m_physicsManager;
    Ptr<Tolvex::CameraManager> m_cameraManager;
    Ptr<Tolvex::AudioManager> m_audioManager;
    Ptr<Tolvex::NotificationManager> m_notificationManager;
    Ptr<Tolvex::LocalFileVersionManager> m_localFileVersionManager;
    Ptr<Tolvex::DownloadManager> m_downloadManager;
    Ptr<Tolvex::HttpManager> m_httpManager;
    Ptr<Tolvex::S3Manager> m_s3Manager;
    Ptr<Tolvex::AnalyticsManager> m_analyticsManager;
    Ptr<Tolvex::DeepLinkManager> m_deepLinkManager;
    Ptr<Tolvex::AddressableManager> m_addressableManager;
    Ptr<Tolvex::ConsentManager> m_consentManager;
    Ptr<Tolvex::StateManager> m_stateManager;
    Ptr<StateTree> m_rootState;
    std::vector<Ptr<Operation>> m_runningOperations;

    bool m_loginDone = false;
    bool m_restart = false;
    bool m_disposed = false;
    int m_restartingTicks = 0;
};

}  // namespace Tolvex
