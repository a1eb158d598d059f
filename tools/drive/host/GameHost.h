#pragma once

#include "engine/EngineOptions.h"

namespace engine {
class Engine;
class LogSink;
}  // namespace engine

namespace Scrimlands::Backend {
class LocalBackend;
}

namespace Scrimlands {

class GameEntryPoint;

/// The whole game in this process: the engine, the game's entry point and, unless a server is given, the local
/// backend on a free port of this machine. The game program, the driver and the journeys all start it so.
class GameHost {
public:
    struct Options {
        /// The player's folder; empty for the usual one.
        std::filesystem::path dataFolder;
        /// The backend to use; empty to start one in this process.
        std::string serverUrl;
        engine::int2 size{1280, 720};
        bool windowed = false;
        bool fullScreen = false;
        std::string platform{engine::PLATFORM_LINUX};
        /// Copies the log to the terminal.
        bool verbose = false;
        /// Where the built content lies; empty for the one beside the program.
        std::filesystem::path contentFolder;
        std::optional<uint32_t> randomSeed;
        /// The level at which new accounts start in the local backend.
        int startLevel = 1;
        /// Given the local backend's URL, the one through which the game reaches it instead, such as a test's relay
        /// that stands between the two.
        std::function<std::string(const std::string& backendUrl)> relay;
    };

    /// The log file in the player's folder, and how large it may grow before it starts again. The one before is kept
    /// beside it, ending in ".old".
    static constexpr std::string_view LOG_FILE = "scrimlands.log";
    static constexpr std::uintmax_t LOG_LIMIT_BYTES = 8 << 20;
    /// Where a clock without a window keeps the time it reached, in milliseconds since 1970, for the next session.
    static constexpr std::string_view CLOCK_FILE = "clock";

    /// Raises `IOError` when the engine or the backend cannot start.
    explicit GameHost(Options options);
    ~GameHost();

    engine::Engine& Engine() const { return *m_engine; }
    /// Null when the game talks to another server.
    Backend::LocalBackend* LocalBackend() const { return m_backend.get(); }
    const std::string& ServerUrl() const { return m_serverUrl; }
    const Options& GetOptions() const { return m_options; }

    /// Starts the game, in this frame.
    void Start();
    /// Runs frames until the game quits or its window closes.
    void Run();

    /// The options' platform names: "linux", "android" and "ios", in any case, or the engine's own names.
    static std::optional<std::string> PlatformNamed(std::string_view name);
    /// A screen size written WIDTHxHEIGHT, each from 64 to 8192 pixels.
    static std::optional<engine::int2> SizeNamed(const std::string& text);

private:
    void OpenLog();
    /// A clock without a window starts from the machine's time, which a session of steps and skips can run ahead of:
    /// it starts no earlier than where the last session in this folder stopped, so that no jam or wait runs backwards.
    void ResumeClock();
    void KeepClock() const;

    Options m_options;
    /// The one that the process had before, given back at the end.
    unsigned m_umask;
    std::unique_ptr<engine::LogSink> m_logSink;
    std::unique_ptr<Backend::LocalBackend> m_backend;
    std::unique_ptr<engine::Engine> m_engine;
    std::string m_serverUrl;
    Weak<GameEntryPoint> m_entryPoint;
};

}  // namespace Scrimlands
