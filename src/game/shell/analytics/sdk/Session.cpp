/*
 * Holds one session id with its start and last activity, in memory and in a file, and decides at
 * each use whether it still stands. `Initialize` has to come first: until then the other calls log
 * an error and change nothing. The public methods take `m_lock` and the private ones count on it
 * being held, as the mutex is not recursive. Times are Unix milliseconds, like the settings they
 * are compared with.
 */
#include "game/shell/analytics/sdk/Session.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/serialization/Archive.h"
#include "foundation/text/Strings.h"
#include "game/shell/analytics/sdk/StackwellLogger.h"

namespace Scrimlands::ZVSW {
namespace {

constexpr char NEGATIVE_INACTIVITY[] = "[Session] Inactivity Time cannot be negative.";
constexpr char NEGATIVE_LIFETIME[] = "[Session] Maximum Session Duration cannot be negative.";

/// The id, the start and the last activity.
using StoredSession = std::array<std::string, 3>;

}  // namespace

Session::Session(StackwellLogger& logger, const engine::Time& time, const std::filesystem::path& folder)
    : m_logger(logger), m_time(time), m_savedPath(folder / SAVED_FILENAME) {}

void Session::Initialize(SessionSettings settings) {
    const auto orDefault = [this](int value, int fallback, const char* complaint) {
        if (value < 0) m_logger.LogWarning(fmt::format("{} Using the default value instead: {}", complaint, fallback));
        return value < 0 ? fallback : value;
    };
    const std::lock_guard lock(m_lock);
    m_settings.inactivityTimeout =
        orDefault(settings.inactivityTimeout, DEFAULT_INACTIVITY_TIMEOUT, NEGATIVE_INACTIVITY);
    m_settings.explicitMaxTTL = orDefault(settings.explicitMaxTTL, DEFAULT_LIFETIME_DURATION, NEGATIVE_LIFETIME);
    // The settings must be in place by now, since they judge the age of the session just loaded.
    // Without a loaded session the age is not looked at.
    if (!LoadSessionID() || ShouldGenerateNewSessionID()) GenerateNewSessionID();
    m_isInitialized = true;
}

bool Session::IsInitialized() const {
    const std::lock_guard lock(m_lock);
    return m_isInitialized;
}

std::string Session::GetSessionID() {
    const std::lock_guard lock(m_lock);
    if (!CheckInitialized()) return {};
    // The age is tested before the activity is recorded. The other way round, the pause would be
    // wiped out and never end a session.
    if (ShouldGenerateNewSessionID()) {
        GenerateNewSessionID();
    } else {
        m_lastRecordedTime = Now();
        // Saved at each use, so that a pause is measured rightly across a restart too.
        SaveSessionID();
    }
    return m_sessionId;
}

void Session::ChangeTimeSettings(SessionSettings settings) {
    // Each setting is judged alone, so a negative one does not hold back the other.
    const auto change = [this](int& setting, int value, const char* complaint) {
        if (value < 0) return m_logger.LogError(complaint);
        setting = value;
    };
    const std::lock_guard lock(m_lock);
    if (!CheckInitialized()) return;
    change(m_settings.inactivityTimeout, settings.inactivityTimeout, NEGATIVE_INACTIVITY);
    change(m_settings.explicitMaxTTL, settings.explicitMaxTTL, NEGATIVE_LIFETIME);
    m_logger.LogDebug(fmt::format("[Session] Session Time Settings Changed. TTL: {}, Inactivity: {}",
                                  m_settings.explicitMaxTTL, m_settings.inactivityTimeout));
    // Shorter limits can end the current session at once. If it stands, this call does not count
    // as activity.
    if (ShouldGenerateNewSessionID()) GenerateNewSessionID();
}

bool Session::CheckInitialized() const {
    if (!m_isInitialized) engine::LogError("[Session] Session is not initialized. Try calling Initialize().");
    return m_isInitialized;
}

bool Session::LoadSessionID() {
    try {
        const std::optional<Bytes> file = engine::ReadFileIfPresent(m_savedPath);
        if (!file) return false;
        m_logger.LogInfo("[Session] Loading the session ID...");
        // Read as a whole before any member is set, so a damaged file leaves the members alone.
        const auto [id, start, last] = engine::Read<StoredSession>(engine::Json::Parse(AsText(*file)));
        m_sessionId = id;
        // A time that is not a number becomes 0, so far in the past that `Initialize` then starts
        // a new session.
        m_sessionIdStartTime = ParseLong(start).value_or(0);
        m_lastRecordedTime = ParseLong(last).value_or(0);
        m_logger.LogDebug("[Session] ID Loaded: " + m_sessionId);
        return true;
    } catch (const std::runtime_error& error) {
        m_logger.LogWarning(
            fmt::format("[Session] Caught exception while trying to read the session details.   Ex= {}", error.what()));
        return false;
    }
}

void Session::SaveSessionID() const {
    try {
        const StoredSession stored{m_sessionId, std::to_string(m_sessionIdStartTime),
                                   std::to_string(m_lastRecordedTime)};
        engine::WriteTextFile(m_savedPath, engine::Write(stored).ToString());
        m_logger.LogDebug("[Session] Session saved.");
    } catch (const IOError& error) {
        // The session goes on from memory, and the next save tries again.
        m_logger.LogDebug(
            fmt::format("[Session] Exception: Waiting for the previous save instruction.\nEx= {}", error.what()));
    }
}

// Either limit is enough, and reaching it exactly is not yet too old. With the default of
// 1,800,000 a pause of just 30 minutes keeps the session, and one millisecond more ends it. The
// default lifetime of 12,600,000 is three and a half hours, however active the session is.
bool Session::ShouldGenerateNewSessionID() const {
    const int64_t now = Now();
    return m_lastRecordedTime < now - m_settings.inactivityTimeout ||
           m_sessionIdStartTime < now - m_settings.explicitMaxTTL;
}

void Session::GenerateNewSessionID() {
    m_sessionIdStartTime = m_lastRecordedTime = Now();
    // The shift leaves 31 of the 32 random bits, so the number fits a signed int: a draw of
    // 4000000001 gives an id that begins with "2000000000.", followed by the start time.
    m_sessionId = fmt::format("{}.{}", m_random() >> 1, m_sessionIdStartTime);
    m_logger.LogDebug("[Session] New Session ID Generated: " + m_sessionId);
    SaveSessionID();
}

}  // namespace Scrimlands::ZVSW
