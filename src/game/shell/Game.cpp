/*
 * Puts the application together: registers types, download handlers and gameplay systems, creates
 * the managers, and adds the game's own steps to the startup states. OnInitialize does the
 * building and OnStart extends the state tree. OnLoginCompleted hands the login response to the
 * managers and creates the overlays that need it. From then on OnUpdate counts frames and may move
 * the game between performance levels, unless the player's setting fixes one. The static helpers
 * for sport, sound and music reach the same managers through the single instance, which the
 * constructor sets and OnDestroy clears. OnDispose sends a last run result before it takes the
 * world apart.
 */
#include "game/shell/Game.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/entities/SystemGroups.h"
#include "engine/entities/World.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Application.h"
#include "engine/platform/Measurement.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Time.h"
#include "framework/app/Log.h"
#include "framework/app/RateManagers.h"
#include "framework/app/config/DeploymentSettings.h"
#include "framework/app/entities/BridgeComponents.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/managers/AddressableManager.h"
#include "framework/app/managers/NotificationManager.h"
#include "framework/app/managers/SettingsManager.h"
#include "framework/app/startup/StartupStage.h"
#include "framework/app/startup/StartupState.h"
#include "framework/app/states/StateManager.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/utilities/FontResolver.h"
#include "framework/levels/model/LevelComponents.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/levels/voxels/VoxelVolumeSystem.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/downloads/DownloadManager.h"
#include "framework/services/downloads/DownloadedFileHandlers.h"
#include "framework/services/files/FileOperationResult.h"
#include "framework/services/http/HttpManager.h"
#include "framework/services/serialization/SerializationManager.h"
#include "framework/services/serialization/StoredComponent.h"
#include "game/hometrack/editor/TestVehicle.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/menus/popups/OverlayPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/data/GameDataManager.h"
#include "game/meta/data/GraphicsManager.h"
#include "game/meta/gacha/BonusGameManager.h"
#include "game/meta/gacha/GachaManager.h"
#include "game/meta/gacha/LootboxReferences.h"
#include "game/meta/jams/JamManager.h"
#include "game/meta/leagues/LeagueManager.h"
#include "game/meta/mail/TXMailManager.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/mentors/MentorsOverlay.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/overlay/ResourceOverlayUI.h"
#include "game/meta/player/IPlayerInventoryManager.h"
#include "game/meta/player/IPlayerProgressionManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/seasons/SeasonManager.h"
#include "game/meta/shop/ShopManager.h"
#include "game/meta/sports/SportManager.h"
#include "game/protocol/MessageTypes.h"
#include "game/protocol/records/Inventory.h"
#include "game/riders/GameplayInstanceTag.h"
#include "game/riders/IPlayer.h"
#include "game/riders/Riders.h"
#include "game/riders/camera/CameraControllerSystem.h"
#include "game/runs/PlayerInput.h"
#include "game/runs/RunSystems.h"
#include "game/runs/ghosts/GhostManager.h"
#include "game/runs/level/BlockManager.h"
#include "game/runs/level/SpotAuthoring.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/scoring/TrickStatsManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/PlayState.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/PerformanceLevels.h"
#include "game/shell/ads/AdManager.h"
#include "game/shell/ads/ExternalNotificationManager.h"
#include "game/shell/ads/FacebookSDKManager.h"
#include "game/shell/analytics/TXAnalyticsManager.h"
#include "game/shell/analytics/ZVAnalyticsStackwellManager.h"
#include "game/shell/auth/SignInPopup.h"
#include "game/shell/auth/ZelvaneAuthLoadingState.h"
#include "game/shell/auth/ZelvaneAuthManager.h"
#include "game/shell/consent/ZVCmpConsentManager.h"
#include "game/shell/dev/ATTManager.h"
#include "game/shell/events/InGameEventManager.h"
#include "game/shell/sound/FMODManager.h"
#include "game/shell/sound/SoundEvent.h"
#include "game/shell/startup/StartupUIImpl.h"
#include "game/shell/states/RootState.h"
#include "game/shell/states/StartupStates.h"
#include "ui/core/input/InputSystem.h"
#include "ui/core/resources/FontManager.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {

namespace {

constexpr std::string_view CHANNEL = "GAME";
constexpr std::string_view MUSIC_LOW_PASS = "low_pass";
/// How long a game that closes waits for the backend to take the result of a run that ended in its last frame.
constexpr std::chrono::milliseconds CLOSING_REPORT_LIMIT{3000};

/// Where each platform's packs of remote assets are extracted.
struct RemoteAssetPlatform {
    // The lower-case name used inside a pack's file suffix; `folder` is the directory its content
    // ends up in.
    std::string_view extensionPlatform;
    std::string_view folder;
};

constexpr std::array REMOTE_ASSET_PLATFORMS{
    RemoteAssetPlatform{"android", Game::REMOTE_ANDROID_PATH}, RemoteAssetPlatform{"ios", Game::REMOTE_IOS_PATH},
    RemoteAssetPlatform{"windows", Game::REMOTE_WINDOWS_PATH}, RemoteAssetPlatform{"osx", Game::REMOTE_OSX_PATH},
    RemoteAssetPlatform{"linux", Game::REMOTE_LINUX_PATH}};

/// The badge contexts that each sport has, under the sport's own.
constexpr std::array SPORT_BADGE_CONTEXTS{"",
                                          ".collection",
                                          ".mentors",
                                          ".mentors.stats",
                                          ".jams",
                                          ".jams.missions",
                                          ".hometrack",
                                          ".hometrack.missions",
                                          ".hometrack.challenges"};

// These locales share the one font below; for other locales this code sets no font of their own.
constexpr std::array LOCALES_WITH_OWN_FONT{"ja-JP", "ko-KR", "ru-RU", "zh-CN", "zh-TW"};
constexpr std::string_view LOCALE_FONT = "fonts/NotoSans-Bold";

/// What the three performance levels set.
struct PerformanceLevel {
    int frameRate;
    // Simulation updates for each rendered frame. It rises as the frame rate falls so that their
    // product stays the same.
    int stepsPerFrame;
    // Has an effect only where the pipeline has an outline feature; see SetFixedStepFrameRate.
    bool outline;
    float renderScale;
};

// At each level frame rate times steps gives 60 simulation updates a second: 60 x 1, 30 x 2, 20 x
// 3. A new level has to keep that product, or the game would run faster or slower than at the
// others. Another number, such as the 0 of the automatic mode's start, has no settings.
std::optional<PerformanceLevel> LevelOf(int level) {
    switch (level) {
        case 1: return PerformanceLevel{60, 1, true, 0.875f};
        case 2: return PerformanceLevel{30, 2, true, 0.75f};
        case 3: return PerformanceLevel{20, 3, false, 0.75f};
        default: return std::nullopt;
    }
}

// With a window of one second, the number of frames counted in it is close to the frame rate
// itself.
constexpr double AUTO_PERF_WINDOW_SECONDS = 1.0;
// As many ticks as a full window has at 60 frames a second.
constexpr int AUTO_PERF_RESET_TICKS = 60;

std::string Setting(std::string_view name) {
    return App::Deployment().Get(name);
}

// Parsing stops at the first character that is not a digit, so "6000.1" gives 6000. A version that
// does not start with a digit leaves 0, which callers then treat as an old engine.
int EngineMajorVersion() {
    const std::string version = engine::Engine::Current().Application().EngineVersion();
    int major = 0;
    std::from_chars(version.data(), version.data() + version.size(), major);
    return major;
}

}  // namespace

// Configuration

std::string Game::SERVER_URL() {
    return Setting(DeploymentSettings::SERVER_URL);
}

std::string Game::IRON_SOURCE_APP_KEY() {
    return Setting(SETTING_ADS_APP_KEY);
}

std::string Game::IRON_SOURCE_REWARDED_AD_UNIT() {
    return Setting(SETTING_ADS_REWARDED_UNIT);
}

std::string Game::ADJUST_APP_TOKEN() {
    return Setting(SETTING_ATTRIBUTION_APP_TOKEN);
}

// Only the exact text "sandbox" selects the sandbox; an empty value or "Sandbox" with a capital
// counts as production.
engine::AttributionEnvironment Game::ADJUST_ENVIRONMENT() {
    return Setting(SETTING_ATTRIBUTION_ENVIRONMENT) == "sandbox" ? engine::AttributionEnvironment::SANDBOX
                                                                 : engine::AttributionEnvironment::PRODUCTION;
}

std::string Game::ZV_ANALYTICS_URL() {
    return Setting(SETTING_ANALYTICS_CONFIG_URL);
}

std::string Game::ZV_AUTH_HOST() {
    return Setting(SETTING_ACCOUNT_HOST);
}

std::string Game::ZV_AUTH_CLIENT_ID() {
    return Setting(SETTING_ACCOUNT_CLIENT_ID);
}

// Life

Game::Game() {
    s_instance = this;
}

Game::~Game() = default;

// The game keeps a link to its entry point, because the flag for the chosen sport is stored there
// and not in the game.
Ptr<App> GameEntryPoint::Create() {
    const Ptr<Game> game = New<Game>();
    game->m_entryPoint = this;
    return game;
}

// The flag is read from the entry point while there is one, so it carries over to the next Game
// that the same entry point creates. The game's own copy serves only without an entry point. With
// no game at all the answer is false.
bool Game::SportSelected() {
    const Game* game = TryInstance();
    if (!game) return false;
    const GameEntryPoint* entryPoint = game->m_entryPoint.Get();
    return entryPoint ? entryPoint->m_sportSelected : game->m_sportSelected;
}

// Picks the storage by the same rule as SportSelected; the two must agree, or a value written here
// would not be read back. Without a game the call does nothing.
void Game::SetSportSelected(bool selected) {
    Game* game = TryInstance();
    if (!game) return;
    GameEntryPoint* entryPoint = game->m_entryPoint.Get();
    (entryPoint ? entryPoint->m_sportSelected : game->m_sportSelected) = selected;
}

// The type needs its namespace here because the method of the same name hides it inside the class.
// The result is null if the root is of another type.
Scrimlands::RootState* Game::RootState() {
    return dynamic_cast<Scrimlands::RootState*>(&App::RootState());
}

Sport Game::SelectedSport() {
    return PlayerData().SelectedSport();
}

// The order matters at the end: DefineBadgeContexts uses the mail manager, so it has to follow
// CreateGameManagers. OnStart in turn relies on the startup UI made here.
void Game::OnInitialize() {
    m_startupUIImpl = New<StartupUIImpl>();
    App::Startup().startupUI = m_startupUIImpl;
    // Drops every handler added earlier, so whoever wants to hear of sport changes has to
    // subscribe after this point.
    OnSportChanged.Clear();
    Log::Info(CHANNEL, "Server: " + SERVER_URL());
    RegisterMessageTypes();
    RegisterGameDownloadHandlers();
    // Kept as a plain pointer for OnDispose, which calls it once more; the system has to live
    // until then.
    m_voxelVolumeSystem = &Tolvex::VoxelVolumeSystem::GetOrAdd(App::World());
    AddGameplay();
    CreateGameManagers();
    DefineBadgeContexts();
    InstallLocaleFonts();
}

void Game::RegisterMessageTypes() {
    engine::TypeRegistry& types = App::SerializationManager().Types();
    // This type may be in the registry already, so it is added only when its name is not found.
    if (!types.Find(LevelFeatureHandle::TYPE_NAME)) {
        RegisterComponent<LevelFeatureHandle>(types, LevelFeatureHandle::TYPE_NAME);
    }
    RegisterComponent<SportIdComponent>(types, "SportIdComponent");
    RegisterComponent<SpotData>(types, "SpotData");
    RegisterComponent<AirSpotData>(types, "AirSpotData");
    RegisterComponent<GrindSpotData>(types, "GrindSpotData");
    // The namespace is required: the member function of the same name, which takes no arguments,
    // would hide the free function.
    Scrimlands::RegisterMessageTypes(types);
}

void Game::AddGameplay() {
    // Each world is new, after a restart too; a behaviour's name may be registered again.
    engine::BehaviourRegistry& behaviours = engine::Engine::Current().Behaviours();
    RegisterRiderBehaviours(behaviours);
    RegisterLevelBehaviours(behaviours);
    behaviours.Register<LootboxReferences>(LootboxReferences::TYPE);
    AddRiderSystems(App::World());
    AddRunSystems(App::World());
    AddTestVehicleSystems(App::World());
}

// Ties the suffix of a downloaded file to the handler that stores or unpacks it. The loops give
// each of five platforms two pack suffixes, ten in all. For example, ".android.ecs.remoteasset" is
// extracted below the downloads folder to REMOTE_ASSETS_PATH, REMOTE_ECS_PATH and then
// REMOTE_ANDROID_PATH.
void Game::RegisterGameDownloadHandlers() {
    Tolvex::DownloadManager& downloads = App::DownloadManager();
    const std::filesystem::path levelsPackage = std::filesystem::path(LEVELS_PATH) / "Package";
    downloads.RegisterHandler(".block", New<LevelFileHandler>(std::string(LEVELS_PATH), levelsPackage));
    downloads.RegisterHandler(".track", New<LevelFileHandler>(std::string(LEVELS_PATH), levelsPackage));
    downloads.RegisterHandler(".thumbnail.png", New<BinaryFileHandler>("Thumbnail"));
    downloads.RegisterHandler(".ghost", New<BinaryFileHandler>("Ghosts"));
    for (const RemoteAssetPlatform& platform : REMOTE_ASSET_PLATFORMS) {
        for (const auto& [kind, folder] :
             {std::pair{"addressable", REMOTE_ADDRESSABLES_PATH}, std::pair{"ecs", REMOTE_ECS_PATH}}) {
            // The extraction path includes the downloads folder, whereas the paths given to the
            // binary handlers in this method start below it.
            const std::filesystem::path extract =
                std::filesystem::path(App::DOWNLOADS_FOLDER) / REMOTE_ASSETS_PATH / folder / platform.folder;
            downloads.RegisterHandler(fmt::format(".{}.{}.remoteasset", platform.extensionPlatform, kind),
                                      New<ZipFileHandler>(std::string(REMOTE_ASSETS_PATH), extract));
        }
    }
    // The local backend offers the assets of this platform one file at a time, beside the packs.
    const std::string platformFolder = AddressableManager::PlatformFolder();
    // These are single files, so they go through the binary handler and not through the one for
    // zip packs. Their folder comes from the running platform, while the packs above are
    // registered for all the platforms in the table.
    downloads.RegisterHandler(".pack", New<BinaryFileHandler>(std::filesystem::path(REMOTE_ASSETS_PATH) /
                                                              REMOTE_ADDRESSABLES_PATH / platformFolder));
    downloads.RegisterHandler(
        ".scene", New<BinaryFileHandler>(std::filesystem::path(REMOTE_ASSETS_PATH) / REMOTE_ECS_PATH / platformFolder));
}

// Runs once per initialization, before any login, so the managers start without the player's login
// data; OnLoginCompleted brings that later. The sound manager is only constructed here and is
// initialized in OnAddressablesInitialized.
void Game::CreateGameManagers() {
    m_inGameEventManager = New<InGameEventManager>();
    m_attManager = New<Scrimlands::ATTManager>();
    m_levelManager = New<Tolvex::LevelManager>(std::string(LEVELS_PATH));
    m_graphicsManager = New<GraphicsManager>();
    m_gameData = New<GameDataManager>();
    m_blockManager = New<Scrimlands::BlockManager>();
    m_playerData = New<PlayerDataManager>();
    m_gachaManager = New<Scrimlands::GachaManager>();
    m_sportManager = New<Scrimlands::SportManager>();
    m_trickManager = New<Scrimlands::TrickManager>();
    m_jamManager = New<Scrimlands::JamManager>();
    m_homeTrackManager = New<Scrimlands::HomeTrackManager>();
    m_ftueManager = New<Scrimlands::FTUEManager>();
    m_missionsManager = New<Scrimlands::MissionManager>();
    m_leagueManager = New<Scrimlands::LeagueManager>();
    m_bonusGameManager = New<Scrimlands::BonusGameManager>();
    m_seasonManager = New<Scrimlands::SeasonManager>();
    m_mentorsManager = New<Scrimlands::MentorsManager>();
    m_playerCustomizationsManager = New<Scrimlands::PlayerCustomizationsManager>();
    m_trickStatsManager = New<Scrimlands::TrickStatsManager>();
    m_popupManager = New<PopupManager>();
    m_adManager = New<AdManager>(IRON_SOURCE_APP_KEY(), IRON_SOURCE_REWARDED_AD_UNIT());
    m_shopManager = New<ShopManager>();
    m_ghostManager = New<Scrimlands::GhostManager>();
    m_mailManager = New<TXMailManager>();
    m_zelvaneAuthManager = New<Scrimlands::ZelvaneAuthManager>(ZV_AUTH_HOST(), ZV_AUTH_CLIENT_ID());
    // The account service's page on this machine asks for a name and a password through the game's own prompt.
    SignInPopup::Install();
    m_zvCmpConsentManager = New<ZVCmpConsentManager>(ADJUST_APP_TOKEN(), ADJUST_ENVIRONMENT());
    m_zvAnalyticsStackwellManager = New<ZVAnalyticsStackwellManager>(ZV_ANALYTICS_URL());
    m_TXAnalyticsManager = New<Scrimlands::TXAnalyticsManager>();
    m_fmodManager = New<Scrimlands::FMODManager>();
    m_externalNotificationManager = New<ExternalNotificationManager>();
    m_facebookSDKManager = New<FacebookSDKManager>();
}

// Defines six general contexts and nine for each of three sports, 33 in all. The names are dotted
// paths: "bmx" with ".hometrack.missions" becomes "bmx.hometrack.missions".
void Game::DefineBadgeContexts() {
    Tolvex::NotificationManager& badges = App::NotificationManager();
    for (const char* context : {"settings", "mail", "customization", "shop", "season", "bonus"}) {
        badges.DefineNotification(context, NotificationType::Container);
    }
    for (const char* sport : {"freerun", "bmx", "skate"}) {
        // The first suffix is empty and yields the sport's own context. In the list a parent
        // stands before its children, as ".jams" does before ".jams.missions".
        for (const char* suffix : SPORT_BADGE_CONTEXTS) {
            badges.DefineNotification(std::string(sport) + suffix, NotificationType::Container);
        }
    }
    m_mailManager->SetNotificationContext("mail");
}

void Game::InstallLocaleFonts() {
    // The resolver gets a function and not a locale, so it can ask for the current one each time,
    // also after the player changes the language.
    auto resolver = New<FontResolver>([] { return App::LocalizationManager().GetCurrentLocale(); });
    for (const char* locale : LOCALES_WITH_OWN_FONT) resolver->SetLocaleFont(locale, std::string(LOCALE_FONT));
    App::PravixCore()->Fonts().SetLocalizationResolver(resolver);
}

// Adds the game's login, consent and unsent-result steps to the tree at SecondStartupState. The
// startup UI is dereferenced here, so OnInitialize must have run before.
void Game::OnStart() {
    StateTree& root = App::RootState();
    StartupUIImpl& ui = *m_startupUIImpl;
    root.InsertSubStateInTree<SecondStartupState>(New<ZVTokenRefreshFailedReLoginState>(ui));
    root.InsertSubStateInTree<SecondStartupState>(New<ZelvaneAuthLoadingState>(0.1f));
    root.InsertSubStateInTree<SecondStartupState>(New<SendUnsentRunResultsState>());
    root.InsertSubStateInTree<SecondStartupState>(New<CmpState>(ui));
    root.InsertSubStateInTree<SecondStartupState>(New<CheckConsentState>());
    root.InsertSubStateInTree<SecondStartupState>(New<ZVLoginState>(ui));
    root.InsertSubStateInTree<SecondStartupState>(New<InitZVSdksWithConsentState>());
}

Ptr<StateTree> Game::CreateRootState() {
    return New<Scrimlands::RootState>();
}

// The header map is a member that lives on between calls. Other headers in it are therefore kept,
// and the token is written again on each call so that a refreshed one replaces the old.
StringMap Game::GetLoginHeaders() {
    if (m_zelvaneAuthManager && m_zelvaneAuthManager->IsZVAuthInfoAvailable()) {
        m_loginHeaders["Authorization"] = "Bearer " + m_zelvaneAuthManager->GetIdToken();
    } else {
        // Tokens that have been let go of are no longer sent.
        m_loginHeaders.erase("Authorization");
    }
    return m_loginHeaders;
}

Tolvex::ServerConnectionSettings Game::ServerConnectionSettings() const {
    return Tolvex::ServerConnectionSettings{SERVER_URL()};
}

// The translated text wins, which lets a language have its own page. A missing key and an empty
// translation are treated alike and lead to the built-in address. The two methods below follow the
// same pattern, the last with a deployment setting as its fallback.
std::string Game::TermsOfServiceUrl() const {
    const std::string text = App::LocalizationManager().GetString("url_terms_of_service").value_or("");
    return text.empty() ? StartupUIImpl::TermsOfServiceUrl() : text;
}

std::string Game::PrivacyPolicyUrl() const {
    const std::string text = App::LocalizationManager().GetString("url_privacy_policy").value_or("");
    return text.empty() ? StartupUIImpl::PrivacyPolicyUrl() : text;
}

std::string Game::SupportUrl() const {
    const std::string text = App::LocalizationManager().GetString("url_support").value_or("");
    return text.empty() ? App::Deployment().Get("supportUrl") : text;
}

// The base class goes first, so the sound manager is initialized only after the base has done its
// own part.
void Game::OnAddressablesInitialized() {
    App::OnAddressablesInitialized();
    m_fmodManager->Init();
}

// Login

void Game::OnLoginCompleted(const ILoginResponse& response) {
    // Managers that are not a MetaManager are passed over. This has to come before the settings
    // below: the tutorial manager reads its done steps again here, and is switched on or off
    // afterwards.
    for (const Ptr<Manager>& manager : App::Managers()) {
        if (auto* meta = dynamic_cast<MetaManager*>(manager.Get())) meta->ApplyLoginData(response);
    }
    m_mentorsOverlay = New<Scrimlands::MentorsOverlay>();
    // Both overlays start hidden, so that creating them does not yet put anything on the screen.
    m_mentorsOverlay->HideMentors();
    m_resourceOverlayUI = New<ResourceOverlayUI>();
    m_resourceOverlayUI->HideAll();
    ApplyPerformanceSetting();
    ApplyTutorialSetting();
    m_zelvaneAuthManager->OnLoginCompleted();
}

// With no stored value, or with 1, the tutorial stays on; any other value, such as 0, switches it
// off for every sport.
void Game::ApplyTutorialSetting() {
    const std::optional<int> value = App::SettingsManager().LoadSetting<int>(std::string(TUTORIAL_KEY));
    m_ftueManager->SetDisabled(value && *value != 1);
}

// Passes the two halves of the response to whichever managers take them. The checks are separate,
// not alternatives, because one manager may implement both interfaces. A null response changes
// nothing.
void Game::ApplyResources(const AddResourceResponseData* response) {
    if (!response) return;
    for (const Ptr<Manager>& manager : App::Managers()) {
        if (auto* inventory = dynamic_cast<IPlayerInventoryManager*>(manager.Get())) {
            inventory->ApplyInventoryData(response->inventory);
        }
        if (auto* progression = dynamic_cast<IPlayerProgressionManager*>(manager.Get())) {
            progression->ApplyProgressionData(response->progression);
        }
    }
}

// The variant for a response without progression: only inventory managers are told, and null is
// ignored here too.
void Game::ApplyInventory(const PlayerInventoryResponseData* response) {
    if (!response) return;
    for (const Ptr<Manager>& manager : App::Managers()) {
        if (auto* inventory = dynamic_cast<IPlayerInventoryManager*>(manager.Get())) {
            inventory->ApplyInventoryData(*response);
        }
    }
}

// Choosing the current sport again does nothing, so no event is raised for it. NONE is refused
// with an error in the log and the old sport stays selected.
void Game::ChangeSport(Sport sport) {
    const Sport old = SelectedSport();
    if (sport == old) return;
    if (sport == Sport::NONE) {
        Log::Error("Sport cannot be changed to NONE.");
        return;
    }
    // Saved before the analytics event and the handlers run, so that they do not work with the
    // previous selection.
    m_playerData->SaveSelectedSport(sport);
    // The screen stays the same, but its analytics id can name the sport, as in
    // "HomeTrackLobbyState.BMX", so a change of state is reported.
    if (const State* active = App::StateManager().ActiveState()) {
        const std::optional<std::string> stateId = active->GetStateIDForAnalytics();
        if (stateId && !stateId->empty()) App::AnalyticsManager().CreateStateChangeEvent(*stateId);
    }
    OnSportChanged.Raise(old, sport);
}

// Performance

void Game::SetFixedStepFrameRate(int level) {
    // Recorded even for a level without settings, since OnUpdate passes it to PerformanceLevels as
    // the starting point for the next automatic choice. Level 0 thus changes this number and
    // leaves frame rate, systems and render scale as they were.
    m_lastSetFixedStepUpdatesPerFrame = level;
    engine::Engine& host = engine::Engine::Current();
    engine::RenderPipeline& pipeline = host.Graphics().Pipeline();
    // The version is tested first, so an engine below 6 is never asked for the feature.
    const bool hasOutline = EngineMajorVersion() >= 6 && pipeline.FindFeature(engine::RenderPipeline::OUTLINE);
    const std::optional<PerformanceLevel> settings = LevelOf(level);
    if (!settings) return;

    pipeline.SetVSync(false);
    // Must precede the rate manager of the fixed-step group below, which reads this value back.
    host.Time().SetFixedDeltaTime(1.0f / 60);
    host.Time().SetTargetFrameRate(settings->frameRate);
    engine::World& world = App::World();
    // Three groups, three rhythms. At level 2 the simulation group updates twice per frame, the
    // presentation group every 1/30 second and the fixed-step group every 1/60 second.
    world.GetSystem<engine::SimulationSystemGroup>().SetRateManager(
        std::make_shared<FixedUpdateCountManager>(settings->stepsPerFrame));
    world.GetSystem<engine::PresentationSystemGroup>().SetRateManager(
        std::make_shared<engine::FixedRateManager>(1.0f / settings->frameRate));
    world.GetSystem<engine::FixedStepSimulationSystemGroup>().SetRateManager(
        std::make_shared<engine::FixedRateManager>(host.Time().FixedDeltaTime()));
    if (hasOutline) pipeline.SetFeatureActive(engine::RenderPipeline::OUTLINE, settings->outline);
    Log::Warning(fmt::format("Framerate set to: {}", settings->frameRate));
    pipeline.SetRenderScale(settings->renderScale);
    // The UI gets the same scale as the pipeline; change the two together.
    App::UI().UpdateRenderScales(settings->renderScale);
}

// Without a stored value the forced level is 0, which leaves the choice to OnUpdate. A value that
// PerformanceLevels knows fixes its level and, if that is not 0, stops the automatic changes. An
// unknown value leaves the present level and mode alone.
void Game::ApplyPerformanceSetting() {
    const std::optional<int> value = App::SettingsManager().LoadSetting<int>(std::string(PERFORMANCE_KEY));
    if (!value) {
        m_forcedFixedStepUpdatesPerFrame = 0;
        SetFixedStepFrameRate(0);
    } else if (const std::optional<int> level = PerformanceLevels::ForSetting(*value)) {
        m_forcedFixedStepUpdatesPerFrame = *level;
        SetFixedStepFrameRate(*level);
    }
    Log::Warning(fmt::format("PERF VALUE SET TO: {}", value ? *value : 0));
}

// Measures in windows of one second. The frame that opens a window is counted, the one that closes
// it is not, and the next frame opens a new one. At a steady 30 frames a second about 30 ticks are
// counted.
void Game::OnUpdate() {
    const double now = App::RealtimeSinceStartup();
    if (m_stopwatchStart < 0) m_stopwatchStart = now;
    if (now - m_stopwatchStart < AUTO_PERF_WINDOW_SECONDS) {
        ++m_frameRateTicks;
        return;
    }
    const int ticks = m_frameRateTicks;
    m_frameRateTicks = 0;
    // A negative start means that no window is open.
    m_stopwatchStart = -1;
    // Tested only after the counters are cleared, so counting goes on while changes are held back
    // and no old ticks pile up.
    if (m_forcedFixedStepUpdatesPerFrame != 0 || m_preventAutoPerf) return;
    if (const std::optional<int> next =
            PerformanceLevels::NextAutomatic(m_lastSetFixedStepUpdatesPerFrame, ticks, m_canUpscaleAutoPerf)) {
        SetFixedStepFrameRate(*next);
    }
}

// On each real change the count jumps to 60, so the window under way ends with at least 60 ticks:
// 10 more frames make 70. Slow frames from before the switch thus cannot pass for a low frame
// rate. A repeated call with the same value leaves the count alone.
void Game::PreventAutoPerf(bool prevent) {
    if (prevent != m_preventAutoPerf) m_frameRateTicks = AUTO_PERF_RESET_TICKS;
    m_preventAutoPerf = prevent;
}

// Sound

void Game::PlaySound(std::string_view eventPath) {
    SoundEvent* event = Instance().m_fmodManager->GetOrCreateSoundEvent(std::string(eventPath));
    if (!event) {
        Log::Error(fmt::format("NO SOUND EVENT: {}", eventPath));
        return;
    }
    event->Play();
}

void Game::SetMusicLowPassEnabled(bool enabled) {
    SetMusicLowPass(enabled ? 1.0f : 0.0f);
}

// Takes 0 for no filtering up to 1 for the full effect.
void Game::SetMusicLowPass(float value) {
    Game* game = TryInstance();
    if (!game || !game->m_fmodManager) return;
    // NaN is handled separately because std::clamp would let it through; it becomes 1. Values
    // outside the range move to its nearer end, so 1.5 becomes 1 and -0.2 becomes 0.
    const float clamped = std::isnan(value) ? 1.0f : std::clamp(value, 0.0f, 1.0f);
    // Looks the event up without creating it. If there is no music yet, the value is dropped and
    // not kept for later.
    SoundEvent* music = game->m_fmodManager->FindSoundEvent(FMODManager::MUSIC_PATH);
    if (music) music->SetParameter(std::string(FMODManager::MUSIC_INSTANCE), std::string(MUSIC_LOW_PASS), clamped);
}

// Prompts

void Game::OnPromptConnectionError(Action retry) {
    static constexpr std::string_view TITLE = "Connection Error";
    static constexpr std::string_view TEXT =
        "Couldn't connect to the game servers. Please check your internet connection and try again.";
    static constexpr std::string_view BUTTON = "Retry";
    // Input may be switched off when the error arrives, and the player could then not press the
    // button.
    App::PravixCore()->Inputs().Enable();
    // The first requests of a start go out before the translations are loaded; an unanswered one still asks for a
    // retry, not for a restart.
    New<UI::ErrorPopup>(std::string(TITLE), std::string(TEXT), std::string(BUTTON), std::move(retry),
                        UI::ErrorPopup::Fallbacks{.title = TITLE, .text = TEXT, .button = BUTTON});
}

// Each of the three variants offers only a restart. A full disk and a changed season have their
// own texts; any other error gets the general one, and its code is not shown to the player.
void Game::OnPromptFatalError(const std::string& error) {
    App::PravixCore()->Inputs().Enable();
    const bool seasonChanged = error == "SEASON_CHANGED";
    if (error == FileOperationResult::DISK_FULL) {
        New<UI::ErrorPopup>("storage_full_title", "storage_full_body", "storage_full_restart",
                            [] { App::Instance().Restart(); });
        return;
    }
    New<UI::ErrorPopup>(seasonChanged ? "season_end_error_title" : "error_title",
                        seasonChanged ? "season_end_error_body" : "error_body",
                        seasonChanged ? "season_end_error_restart" : "error_restart",
                        [] { App::Instance().Restart(); });
}

// The end

void Game::OnApplicationPaused(bool paused) {
    // The checks cover a pause that comes before CreateGameManagers has made these managers.
    if (m_adManager) m_adManager->Pause(paused);
    if (m_zvCmpConsentManager) m_zvCmpConsentManager->OnPause(paused);
}

// Order matters: the result is reported while the play state and the run's data still exist,
// settings are saved next, and the entities go after that.
void Game::OnDispose() {
    // A run that ended in the last frame has not been reported yet: the player saw it end, so its result goes to the
    // backend before the game does.
    RunGuarded("reporting a run that ended as the game closed", [] {
        PlayState* play = PlayState::Current();
        // The wait of up to three seconds applies only if there was a result to report; otherwise
        // closing is not delayed.
        if (play && play->ReportEndOnClose()) App::HttpManager().FlushQueue(CLOSING_REPORT_LIMIT);
    });
    SignInPopup::Uninstall();
    m_resourceOverlayUI = nullptr;
    m_mentorsOverlay = nullptr;
    App::SettingsManager().Save();
    engine::EntityManager& entities = App::EntityManager();
    // Overwriting these singletons with defaults clears what they held of the last run before its
    // entities are destroyed.
    SetSingletonData(entities, CameraTargetData{});
    SetSingletonData(entities, ActivePlayer{});
    SetSingletonData(entities, PlayerInput{});
    // There may be no run, for instance when the game closes from a menu, so its presence is
    // checked first.
    if (entities.TryGetSingleton<Ptr<GameplayRun>>()) DestroySingleton<GameplayRun>(entities);
    // The entities are collected first and destroyed afterwards, because destroying them inside
    // the loop would change the set that the query is walking through.
    std::vector<engine::Entity> instances;
    entities.Query<GameplayInstanceTag>().ForEach([&](engine::Entity entity) { instances.push_back(entity); });
    for (engine::Entity entity : instances) entities.Destroy(entity);
    if (m_voxelVolumeSystem) m_voxelVolumeSystem->Dispose();
}

void Game::OnDestroy() {
    // Cleared here and not in OnDispose, so code that runs during disposal can still reach the
    // game.
    s_instance = nullptr;
}

}  // namespace Scrimlands
