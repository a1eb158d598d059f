#include "drive/host/GameHost.h"

#include <fstream>

#include <sys/stat.h>

#include "backend/LocalBackend.h"
#include "engine/Engine.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "engine/log/Log.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/local/StandIns.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/text/Strings.h"
#include "framework/app/config/DeploymentSettings.h"
#include "game/menus/popups/OverlayPopups.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

/// The folders and files that the game makes are its player's alone, whatever the umask that it was started with.
constexpr mode_t PRIVATE_UMASK = 077;

/// What the player is told when the backend has found its store damaged. The log says more.
constexpr std::string_view STORE_REPAIRED_TITLE = "SAVED GAMES DAMAGED";
constexpr std::string_view STORE_RESTORED_TEXT =
    "They are back as they were when the game last started or closed. What was played since is lost.";
constexpr std::string_view STORE_STARTED_AGAIN_TEXT = "There was no copy of them: the game starts again.";

/// The game's own id at the account service; the local one takes any.
constexpr std::string_view LOCAL_ACCOUNT_CLIENT_ID = "scrimland";

std::string_view LevelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::INFO: return "INFO";
        case engine::LogLevel::WARNING: return "WARNING";
        case engine::LogLevel::ERROR: return "ERROR";
    }
    return "";
}

/// Writes the log to a file that starts again at each start, and when it has grown too large, keeping the one before
/// as an older file.
class LogFile {
public:
    LogFile(std::filesystem::path path, std::uintmax_t limit, bool echo)
        : m_path(std::move(path)), m_limit(limit), m_echo(echo) {
        KeepOlder();
        Open(std::ios::trunc);
    }

    void Write(engine::LogLevel level, std::string_view line) {
        const std::string text = fmt::format("[{}] {}\n", LevelName(level), line);
        if (m_echo) {
            std::fwrite(text.data(), 1, text.size(), stderr);
        }
        m_written += text.size();
        if (m_written > m_limit) {
            m_file.close();
            KeepOlder();
            Open(std::ios::trunc);
            m_written = text.size();
        }
        m_file << text;
        m_file.flush();
    }

private:
    void Open(std::ios::openmode mode) { m_file.open(m_path, std::ios::out | mode); }

    void KeepOlder() const {
        std::error_code noLog;
        std::filesystem::rename(m_path, m_path.string() + ".old", noLog);
    }

    std::filesystem::path m_path;
    std::uintmax_t m_limit;
    bool m_echo;
    std::ofstream m_file;
    std::uintmax_t m_written = 0;
};

}  // namespace

std::optional<std::string> GameHost::PlatformNamed(std::string_view name) {
    const std::string lower = ToLower(name);
    if (lower == "linux" || name == engine::PLATFORM_LINUX) return std::string(engine::PLATFORM_LINUX);
    if (lower == "android" || name == engine::PLATFORM_ANDROID) return std::string(engine::PLATFORM_ANDROID);
    if (lower == "ios" || name == engine::PLATFORM_IOS) return std::string(engine::PLATFORM_IOS);
    return std::nullopt;
}

std::optional<engine::int2> GameHost::SizeNamed(const std::string& text) {
    int width = 0;
    int height = 0;
    char separator = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3 || separator != 'x') {
        return std::nullopt;
    }
    if (width < 64 || height < 64 || width > 8192 || height > 8192) return std::nullopt;
    return engine::int2{width, height};
}

GameHost::GameHost(Options options) : m_options(std::move(options)), m_umask(umask(PRIVATE_UMASK)) {
    engine::EngineOptions engineOptions;
    engineOptions.windowed = m_options.windowed;
    engineOptions.fullScreen = m_options.fullScreen;
    engineOptions.size = m_options.size;
    engineOptions.dataFolder = m_options.dataFolder;
    engineOptions.contentFolder = m_options.contentFolder;
    engineOptions.platform = m_options.platform;
    engineOptions.randomSeed = m_options.randomSeed;
    m_engine = std::make_unique<engine::Engine>(engineOptions);
    if (!m_options.windowed) ResumeClock();
    // In a window, a player is at the desktop, whose browser opens web links; the driver opens none.
    if (m_options.windowed) m_engine->Outside().Local().links.openInBrowser = engine::Window::OpenInBrowser;
    // What the code draws to see what it thinks is for its developers, not for the players.
    m_engine->Graphics().Debug().SetShown(false);
    OpenLog();

    m_serverUrl = m_options.serverUrl;
    if (m_serverUrl.empty()) {
        engine::Engine* host = m_engine.get();
        m_backend = std::make_unique<Backend::LocalBackend>(Backend::BackendOptions{
            .dataFolder = host->Application().PersistentDataPath() / "backend",
            .contentFolder = m_options.contentFolder,
            .clock = [host] { return host->Time().UtcNow(); },
            .seed = m_options.randomSeed,
            .startLevel = m_options.startLevel,
        });
        m_serverUrl = m_options.relay ? m_options.relay(m_backend->Url()) : m_backend->Url();
        if (m_backend->StoreRepair()) engine::LogError("[BACKEND] " + m_backend->StoreRepair()->description);
    }
}

GameHost::~GameHost() {
    if (m_engine) m_engine->Scene().Clear();
    // The backend's clock is the engine's, and a request still being answered reads it.
    m_backend.reset();
    if (m_engine && !m_options.windowed) KeepClock();
    m_engine.reset();
    m_logSink.reset();
    umask(m_umask);
}

void GameHost::ResumeClock() {
    std::ifstream file(m_engine->Application().PersistentDataPath() / CLOCK_FILE);
    int64_t kept = 0;
    if (!(file >> kept)) return;
    engine::Time& time = m_engine->Time();
    const engine::DateTime reached = engine::FromUnixMilliseconds(kept);
    if (reached > time.UtcNow()) time.SetUtcNow(reached);
}

void GameHost::KeepClock() const {
    const std::filesystem::path path = m_engine->Application().PersistentDataPath() / CLOCK_FILE;
    std::ofstream file(path, std::ios::trunc);
    file << engine::ToUnixMilliseconds(m_engine->Time().UtcNow()) << '\n';
    if (!file) engine::LogError("The clock could not be kept in " + path.string());
}

void GameHost::OpenLog() {
    const std::filesystem::path file = m_engine->Application().PersistentDataPath() / LOG_FILE;
    auto log = std::make_shared<LogFile>(file, LOG_LIMIT_BYTES, m_options.verbose);
    m_logSink = std::make_unique<engine::LogSink>(
        [log](engine::LogLevel level, std::string_view line) { log->Write(level, line); });
}

void GameHost::Start() {
    // The backend, whether this program's own or one started alone, is also the account service: signing in with the
    // same name and password from another data folder that plays against it must lead to the same account.
    StringMap overrides{{std::string(DeploymentSettings::SERVER_URL), m_serverUrl},
                        {std::string(Game::SETTING_ACCOUNT_HOST), m_serverUrl},
                        {std::string(Game::SETTING_ACCOUNT_CLIENT_ID), std::string(LOCAL_ACCOUNT_CLIENT_ID)}};
    if (m_backend) {
        // Its own is also the analytics service.
        std::string analytics = m_backend->AnalyticsConfigUrl();
        analytics.replace(0, m_backend->Url().size(), m_serverUrl);
        overrides[std::string(Game::SETTING_ANALYTICS_CONFIG_URL)] = std::move(analytics);
    }
    auto& entryPoint = m_engine->Scene().Create("Game").AddBehaviour<GameEntryPoint>();
    entryPoint.SetSettingOverrides(std::move(overrides));
    entryPoint.StartApplication();
    m_entryPoint = &entryPoint;
    // The player hears it before anything else, in front of the start-up screens.
    if (const auto& repair = m_backend ? m_backend->StoreRepair() : std::nullopt) {
        New<GenericPopup>(std::string(STORE_REPAIRED_TITLE),
                          std::string(repair->restored ? STORE_RESTORED_TEXT : STORE_STARTED_AGAIN_TEXT), "OK");
    }
}

void GameHost::Run() {
    m_engine->Run();
}

}  // namespace Scrimlands
