#pragma once

#include <typeindex>

#include "foundation/lifetime/Event.h"
#include "framework/app/App.h"
#include "framework/app/AppEntryPoint.h"
#include "game/protocol/Enums.h"

namespace engine {
enum class AttributionEnvironment;
}

namespace Tolvex {
class LevelManager;
class VoxelVolumeSystem;
}  // namespace Tolvex

namespace Scrimlands {

class ATTManager;
class AdManager;
class BlockManager;
class BonusGameManager;
class ExternalNotificationManager;
class FMODManager;
class FTUEManager;
class FacebookSDKManager;
class GachaManager;
class GameDataManager;
class GhostManager;
class GraphicsManager;
class HomeTrackManager;
class InGameEventManager;
class JamManager;
class LeagueManager;
class MentorsManager;
class MentorsOverlay;
class MissionManager;
class PlayerCustomizationsManager;
class PlayerDataManager;
class PopupManager;
class ResourceOverlayUI;
class RootState;
class SeasonManager;
class ShopManager;
class SportManager;
class StartupUIImpl;
class TXAnalyticsManager;
class TXMailManager;
class TrickManager;
class TrickStatsManager;
class ZVAnalyticsStackwellManager;
class ZVCmpConsentManager;
class ZelvaneAuthManager;
class GameEntryPoint;
struct AddResourceResponseData;
struct PlayerInventoryResponseData;

/// The game's application object. It builds the game's managers in a fixed order, fans the login out to them, keeps
/// the performance level, and is how every part of the game reaches every other: `Game::PlayerData().Coins()`.
/// Each accessor is valid between `OnInitialize` and `OnDestroy`; the two overlays only after login.
class Game : public Tolvex::App {
public:
    static constexpr std::string_view MARCHING_CUBES_VOLUME_ID_TRACK = "track";
    static constexpr std::string_view LEVELS_PATH = "Levels";
    static constexpr std::string_view LEVEL_TYPE_BLOCK = "block";
    static constexpr std::string_view LEVEL_TYPE_TRACK = "track";
    static constexpr std::string_view FILE_EXTENSION_BLOCK = "block";
    static constexpr std::string_view FILE_EXTENSION_TRACK = "track";
    static constexpr std::string_view FILE_EXTENSION_THUMBNAIL = "thumbnail";

    static constexpr std::string_view REMOTE_ASSETS_PATH = "RemoteAssets";
    static constexpr std::string_view REMOTE_ADDRESSABLES_PATH = "RemoteAssets-Addressable";
    static constexpr std::string_view REMOTE_ECS_PATH = "RemoteAssets-ECS";
    static constexpr std::string_view REMOTE_IOS_PATH = "iOS";
    static constexpr std::string_view REMOTE_ANDROID_PATH = "Android";
    static constexpr std::string_view REMOTE_WINDOWS_PATH = "WindowsPlayer";
    static constexpr std::string_view REMOTE_OSX_PATH = "StandaloneOSX";
    static constexpr std::string_view REMOTE_LINUX_PATH = "LinuxPlayer";

    // The player's options in the settings store.
    static constexpr std::string_view PERFORMANCE_KEY = "PERFORMANCE_KEY";
    static constexpr std::string_view TUTORIAL_KEY = "TUTORIAL_KEY";

    // The deployment settings of the outside services (docs/settings.md).
    static constexpr std::string_view SETTING_ADS_APP_KEY = "adsAppKey";
    static constexpr std::string_view SETTING_ADS_REWARDED_UNIT = "adsRewardedUnit";
    static constexpr std::string_view SETTING_ATTRIBUTION_APP_TOKEN = "attributionAppToken";
    static constexpr std::string_view SETTING_ATTRIBUTION_ENVIRONMENT = "attributionEnvironment";
    static constexpr std::string_view SETTING_ANALYTICS_CONFIG_URL = "analyticsConfigUrl";
    static constexpr std::string_view SETTING_ACCOUNT_HOST = "accountHost";
    static constexpr std::string_view SETTING_ACCOUNT_CLIENT_ID = "accountClientId";

    /// The backend, and the keys and hosts of the outside services, as this installation sets them.
    static std::string SERVER_URL();
    static std::string IRON_SOURCE_APP_KEY();
    static std::string IRON_SOURCE_REWARDED_AD_UNIT();
    static std::string ADJUST_APP_TOKEN();
    /// Production unless the setting says "sandbox".
    static engine::AttributionEnvironment ADJUST_ENVIRONMENT();
    static std::string ZV_ANALYTICS_URL();
    static std::string ZV_AUTH_HOST();
    static std::string ZV_AUTH_CLIENT_ID();

    Game();
    ~Game() override;

    static Game& Instance() { return *s_instance; }
    static Game* TryInstance() { return s_instance.Get(); }
    /// Whether the player has a sport, chosen at the start or progressed in one. It is known for as long as the
    /// process runs, over restarts and whichever account signs in, so the starter sport is asked for once.
    static bool SportSelected();
    static void SetSportSelected(bool selected);

    /// The application's root state, or null when the root is of another type.
    static Scrimlands::RootState* RootState();

    static Tolvex::VoxelVolumeSystem& VoxelVolumeSystem() { return *Instance().m_voxelVolumeSystem; }
    static Tolvex::LevelManager& LevelManager() { return *Instance().m_levelManager; }
    static InGameEventManager& InGameEvents() { return *Instance().m_inGameEventManager; }
    static Scrimlands::ATTManager& ATTManager() { return *Instance().m_attManager; }

    // The meta-game
    static GraphicsManager& Graphics() { return *Instance().m_graphicsManager; }
    static GameDataManager& GameData() { return *Instance().m_gameData; }
    static PlayerDataManager& PlayerData() { return *Instance().m_playerData; }
    static Scrimlands::GachaManager& GachaManager() { return *Instance().m_gachaManager; }
    static Scrimlands::SportManager& SportManager() { return *Instance().m_sportManager; }
    static Scrimlands::JamManager& JamManager() { return *Instance().m_jamManager; }
    static Scrimlands::MissionManager& MissionManager() { return *Instance().m_missionsManager; }
    static Scrimlands::LeagueManager& LeagueManager() { return *Instance().m_leagueManager; }
    static Scrimlands::BonusGameManager& BonusGameManager() { return *Instance().m_bonusGameManager; }
    static Scrimlands::SeasonManager& SeasonManager() { return *Instance().m_seasonManager; }
    static Scrimlands::MentorsManager& MentorsManager() { return *Instance().m_mentorsManager; }
    static Scrimlands::PlayerCustomizationsManager& PlayerCustomizationsManager() {
        return *Instance().m_playerCustomizationsManager;
    }
    static ShopManager& Shop() { return *Instance().m_shopManager; }
    static TXMailManager& MailManager() { return *Instance().m_mailManager; }

    // Runs
    static Scrimlands::BlockManager& BlockManager() { return *Instance().m_blockManager; }
    static Scrimlands::TrickManager& TrickManager() { return *Instance().m_trickManager; }
    static Scrimlands::FTUEManager& FTUEManager() { return *Instance().m_ftueManager; }
    static Scrimlands::TrickStatsManager& TrickStatsManager() { return *Instance().m_trickStatsManager; }
    static Scrimlands::GhostManager& GhostManager() { return *Instance().m_ghostManager; }
    static Scrimlands::HomeTrackManager& HomeTrackManager() { return *Instance().m_homeTrackManager; }

    // Menus and the shell
    static PopupManager& Popups() { return *Instance().m_popupManager; }
    static AdManager& Ads() { return *Instance().m_adManager; }
    static ExternalNotificationManager& Notifications() { return *Instance().m_externalNotificationManager; }
    static FacebookSDKManager& FacebookSDK() { return *Instance().m_facebookSDKManager; }
    static ZVAnalyticsStackwellManager& ZvAnalytics() { return *Instance().m_zvAnalyticsStackwellManager; }
    static Scrimlands::TXAnalyticsManager& TXAnalyticsManager() { return *Instance().m_TXAnalyticsManager; }
    static Scrimlands::FMODManager& FMODManager() { return *Instance().m_fmodManager; }
    static ZVCmpConsentManager& Cmp() { return *Instance().m_zvCmpConsentManager; }
    static Scrimlands::ZelvaneAuthManager& ZelvaneAuthManager() { return *Instance().m_zelvaneAuthManager; }
    static StartupUIImpl& StartUpUI() { return *Instance().m_startupUIImpl; }
    /// Null before login.
    static ResourceOverlayUI* ResourceOverlay() { return Instance().m_resourceOverlayUI.Get(); }
    /// Null before login.
    static Scrimlands::MentorsOverlay* MentorsOverlay() { return Instance().m_mentorsOverlay.Get(); }
    static Sport SelectedSport();

    /// Raised by `ChangeSport` with the old and the new sport.
    Event<Sport, Sport> OnSportChanged;

    /// Saves the new sport, reports the screen again and raises `OnSportChanged`.
    void ChangeSport(Sport sport);
    /// Hands what a response granted or spent to every inventory and progression receiver.
    void ApplyResources(const AddResourceResponseData* response);
    void ApplyInventory(const PlayerInventoryResponseData* response);

    /// 1, 2 or 3 fixed steps per rendered frame (60, 30 or 20 frames a second); 0 is automatic.
    void SetFixedStepFrameRate(int level);
    float GetFramerate() const { return static_cast<float>(m_frameRateTicks); }
    void PreventAutoPerf(bool prevent);
    /// Whether the automatic performance control may return to a higher frame rate.
    void SetCanUpscaleAutoPerf(bool canUpscale) { m_canUpscaleAutoPerf = canUpscale; }
    /// Reads "PERFORMANCE_KEY" and applies the level it names.
    void ApplyPerformanceSetting();
    /// The level last applied, and the one that the player's setting forces (0: automatic).
    int LastSetFixedStepUpdatesPerFrame() const { return m_lastSetFixedStepUpdatesPerFrame; }
    int ForcedFixedStepUpdatesPerFrame() const { return m_forcedFixedStepUpdatesPerFrame; }
    /// Records the level that the player's setting forces, without changing the rate (0: automatic from now on).
    void SetForcedFixedStepUpdatesPerFrame(int level) { m_forcedFixedStepUpdatesPerFrame = level; }
    /// Reads "TUTORIAL_KEY": the tutorial is off when it is set to anything but 1.
    void ApplyTutorialSetting();

    /// Whether the outside services have had the player's first answers; read by the consent dialog.
    bool InitialConsentInitDone() const { return m_initialConsentInitDone; }
    void SetInitialConsentInitDone(bool done) { m_initialConsentInitDone = done; }

    /// Plays the sound event at the path once; logs when there is none.
    static void PlaySound(std::string_view eventPath);
    static void SetMusicLowPassEnabled(bool enabled);
    static void SetMusicLowPass(float value);

    // App
    std::string AppName() const override { return "Scrimlands"; }
    void OnStart() override;
    void OnAddressablesInitialized() override;
    std::shared_ptr<Tolvex::ILoginResponse> CreateLoginResponse() const override;
    /// The type that the login's answer is read as; `CreateLoginResponse` makes one.
    static std::type_index GetLoginResponseType();
    StringMap GetLoginHeaders() override;
    Ptr<Tolvex::MockServerImplementation> CreateMockServerImplementation() override { return {}; }
    Tolvex::ServerConnectionSettings ServerConnectionSettings() const override;
    std::string TermsOfServiceUrl() const override;
    std::string PrivacyPolicyUrl() const override;
    std::string SupportUrl() const override;

protected:
    void OnInitialize() override;
    Ptr<Tolvex::StateTree> CreateRootState() override;
    void OnVersionCheckCompleted(const Tolvex::VersionCheckResponse&) override {}
    void OnLoginCompleted(const Tolvex::ILoginResponse& response) override;
    void OnStartCompleted() override {}
    void OnUpdate() override;
    void OnDispose() override;
    void OnDestroy() override;
    void OnApplicationPaused(bool paused) override;
    void OnPromptFatalError(const std::string& error) override;
    void OnPromptConnectionError(Action retry) override;

private:
    friend class GameEntryPoint;

    // The stages of OnInitialize, in their order.
    void RegisterMessageTypes();
    void RegisterGameDownloadHandlers();
    /// The riders' and the runs' systems in the new world, and the behaviours that their templates name.
    void AddGameplay();
    void CreateGameManagers();
    void DefineBadgeContexts();
    void InstallLocaleFonts();

    static inline Weak<Game> s_instance;

    /// The engine's behaviour that made this game, which outlives it.
    Weak<GameEntryPoint> m_entryPoint;
    /// Stands in for the entry point's flag in a game made without one.
    bool m_sportSelected = false;

    Tolvex::VoxelVolumeSystem* m_voxelVolumeSystem = nullptr;
    Ptr<InGameEventManager> m_inGameEventManager;
    Ptr<Scrimlands::ATTManager> m_attManager;
    Ptr<Tolvex::LevelManager> m_levelManager;
    Ptr<GraphicsManager> m_graphicsManager;
    Ptr<GameDataManager> m_gameData;
    Ptr<Scrimlands::BlockManager> m_blockManager;
    Ptr<PlayerDataManager> m_playerData;
    Ptr<Scrimlands::GachaManager> m_gachaManager;
    Ptr<Scrimlands::SportManager> m_sportManager;
    Ptr<Scrimlands::TrickManager> m_trickManager;
    Ptr<Scrimlands::JamManager> m_jamManager;
    Ptr<Scrimlands::HomeTrackManager> m_homeTrackManager;
    Ptr<Scrimlands::FTUEManager> m_ftueManager;
    Ptr<Scrimlands::MissionManager> m_missionsManager;
    Ptr<Scrimlands::LeagueManager> m_leagueManager;
    Ptr<Scrimlands::BonusGameManager> m_bonusGameManager;
    Ptr<Scrimlands::SeasonManager> m_seasonManager;
    Ptr<Scrimlands::MentorsManager> m_mentorsManager;
    Ptr<Scrimlands::PlayerCustomizationsManager> m_playerCustomizationsManager;
    Ptr<Scrimlands::TrickStatsManager> m_trickStatsManager;
    Ptr<PopupManager> m_popupManager;
    Ptr<AdManager> m_adManager;
    Ptr<ShopManager> m_shopManager;
    Ptr<Scrimlands::GhostManager> m_ghostManager;
    Ptr<TXMailManager> m_mailManager;
    Ptr<Scrimlands::ZelvaneAuthManager> m_zelvaneAuthManager;
    Ptr<ZVCmpConsentManager> m_zvCmpConsentManager;
    Ptr<ZVAnalyticsStackwellManager> m_zvAnalyticsStackwellManager;
    Ptr<Scrimlands::TXAnalyticsManager> m_TXAnalyticsManager;
    Ptr<Scrimlands::FMODManager> m_fmodManager;
    Ptr<ExternalNotificationManager> m_externalNotificationManager;
    Ptr<FacebookSDKManager> m_facebookSDKManager;

    Ptr<StartupUIImpl> m_startupUIImpl;
    Ptr<ResourceOverlayUI> m_resourceOverlayUI;
    Ptr<Scrimlands::MentorsOverlay> m_mentorsOverlay;
    StringMap m_loginHeaders;
    bool m_initialConsentInitDone = false;

    int m_lastSetFixedStepUpdatesPerFrame = 0;
    int m_forcedFixedStepUpdatesPerFrame = 0;
    int m_frameRateTicks = 0;
    bool m_canUpscaleAutoPerf = true;
    bool m_preventAutoPerf = false;
    double m_stopwatchStart = -1;  // seconds since start-up; negative while stopped
};

/// The engine's behaviour that makes the game, and a new one after each restart.
class GameEntryPoint : public Tolvex::AppEntryPoint {
protected:
    Ptr<Tolvex::App> Create() override;

private:
    friend class Game;

    bool m_sportSelected = false;
};

}  // namespace Scrimlands
