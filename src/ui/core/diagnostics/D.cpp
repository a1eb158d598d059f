/*
 * Filters, stamps and routes the UI's log messages. The logging functions end in `Write`, which
 * checks the switches, adds the stamp, picks the log and then raises `OnMessage`. Those that first
 * have to compose their text test the switch themselves, to spare that work when silenced. The
 * clock functions keep no state: a clock's id is simply the tick count at its start.
 */
#include "ui/core/diagnostics/D.h"

#include "engine/log/Log.h"
#include "foundation/text/Strings.h"
#include "ui/core/diagnostics/Diag.h"
#include "ui/core/runtime/PravixCore.h"

namespace Pravix {

namespace {

constexpr int64_t TICKS_PER_SECOND = TICKS_PER_MILLISECOND * 1000;

// Extra messages have no level of their own: they go out as infos and obey that switch.
class LoggerWrapper final : public ILogger {
public:
    void Info(std::string_view message) override { D::L(message); }
    void Extra(std::string_view message) override { D::L(message); }
    void Warning(std::string_view message) override { D::W(message); }
    void Error(std::string_view message) override { D::E(message); }
};

/// A silenced level returns before its message is built.
bool Silenced(bool disabled) {
    return disabled || D::disabledAll;
}

/// To the current core's log, or without a core straight to the engine's.
void Write(D::MessageType type, bool disabled, std::string_view message) {
    if (Silenced(disabled)) return;
    const std::string text = D::FormatMessage(message);
    const PravixCore* core = PravixCore::Current();
    switch (type) {
        case D::MessageType::INFO: core ? core->Logging().LogInfo(text) : engine::LogInfo(text); break;
        case D::MessageType::WARNING: core ? core->Logging().LogWarning(text) : engine::LogWarning(text); break;
        case D::MessageType::ERROR: core ? core->Logging().LogError(text) : engine::LogError(text); break;
    }
    // Listeners get the stamped text, after the log has it, and hear nothing of a silenced
    // message. A listener that logs enters `Write` again.
    D::OnMessage.Raise(text, type);
}

/// "Type.Method" from a signature such as "void Space::Type::Method(int)".
std::string CallerName(const std::source_location& caller) {
    // The anonymous namespace is removed first, because its parenthesis would otherwise be taken
    // for the start of the parameters.
    const std::string signature = Replace(caller.function_name(), "(anonymous namespace)", "");
    std::string_view name = std::string_view(signature).substr(0, signature.find('('));
    // For the example this leaves "Space::Type::Method". Without a return type, as in a
    // constructor, the search gives `npos`, and adding 1 wraps to 0, so nothing is cut.
    name.remove_prefix(name.find_last_of(" *&") + 1);
    const std::vector<std::string> scopes = Split(name, "::");
    // `last` must not ask for more than there is, and a global function has just one scope.
    return Join(std::span(scopes).last(std::min<size_t>(scopes.size(), 2)), ".");
}

/// "[d.]hh:mm:ss.fffffff".
std::string FormatDuration(int64_t ticks) {
    // 900,610,000,000 ticks are 90,061 seconds, which gives "1.01:01:01.0000000".
    const int64_t seconds = ticks / TICKS_PER_SECOND;
    const int64_t days = seconds / 86400;
    return fmt::format("{}{:02}:{:02}:{:02}.{:07}", days > 0 ? fmt::format("{}.", days) : "", seconds / 3600 % 24,
                       seconds / 60 % 60, seconds % 60, ticks % TICKS_PER_SECOND);
}

}  // namespace

ILogger& D::Logger() {
    static LoggerWrapper wrapper;
    return wrapper;
}

void D::L(std::string_view message) {
    Write(MessageType::INFO, disabledInfos, message);
}

void D::W(std::string_view message) {
    Write(MessageType::WARNING, disabledWarnings, message);
}

void D::E(std::string_view message) {
    Write(MessageType::ERROR, disabledErrors, message);
}

void D::E(std::string_view message, const std::exception& error) {
    if (Silenced(disabledErrors)) return;
    E(fmt::format("{}\n{}", message, error.what()));
}

void D::L(std::source_location caller) {
    if (Silenced(disabledInfos)) return;
    L(CallerName(caller));
}

void D::W(std::source_location caller) {
    if (Silenced(disabledWarnings)) return;
    W(CallerName(caller));
}

void D::E(std::source_location caller) {
    if (Silenced(disabledErrors)) return;
    E(CallerName(caller));
}

void D::Todo(std::source_location caller) {
    if (Silenced(disabledTodos)) return;
    Todo("Implement - " + CallerName(caller));
}

void D::Todo(std::string_view description) {
    if (Silenced(disabledTodos)) return;
    // Goes to `Write` and not through `E`, so that the switch for errors does not silence it.
    Write(MessageType::ERROR, disabledTodos, fmt::format("TODO: {}", description));
}

void D::F(std::string_view message, std::string_view filterKey) {
    if (Silenced(disabledInfos)) return;
    // An unset `FilterKey` equals no key, not even an empty one.
    if (FilterKey == filterKey) L(message);
}

std::string D::FormatMessage(std::string_view message) {
    const PravixCore* core = PravixCore::Current();
    if (!core) return fmt::format("[no core]  {}", message);
    return fmt::format("[{}-{}-{}]  {}", core->Index(), NameOf(core->CycleState()), core->Cycle(), message);
}

int64_t D::StartClock() {
    return ClockTicks();
}

int64_t D::StopClock(int64_t id) {
    // Nothing is stopped, so the same id can be read again for a later time.
    return ClockTicks() - id;
}

int64_t D::StopAndLogClock(std::string_view message, int64_t id) {
    const int64_t ticks = StopClock(id);
    // The seconds are an extra, not a part taken off: 25,000,000 ticks give "2sec 2500.00ms".
    const std::string seconds = ticks < TICKS_PER_SECOND ? "" : fmt::format("{}sec ", ticks / TICKS_PER_SECOND);
    L(fmt::format("{:<25}  {}{}ms", std::string(message) + ":", seconds, FormatMilliseconds(ticks)));
    return ticks;
}

void D::Measure(std::string_view name, const Action& action, int iterations) {
    const int64_t clock = StartClock();
    for (int i = 0; i < iterations; ++i) action();
    // The time is the total of the iterations, not the average.
    L(fmt::format("RESULT: {} -> {}", name, FormatDuration(StopClock(clock))));
}

}  // namespace Pravix
