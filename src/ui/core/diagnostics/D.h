#pragma once

#include <source_location>

#include "foundation/util/Logger.h"

namespace Pravix {

/// The UI's logger. It stamps each message with the current core's index, state and frame: "[0-REG-1234]  text".
class D {
public:
    enum class MessageType { INFO, WARNING, ERROR };

    /// `D` as a logger for the foundation library.
    static ILogger& Logger();

    /// Info, warning and error.
    static void L(std::string_view message);
    static void W(std::string_view message);
    static void E(std::string_view message);
    static void E(std::string_view message, const std::exception& error);

    /// "label: value".
    template <class Value>
    static void L(std::string_view label, const Value& value) {
        if (!disabledAll && !disabledInfos) L(fmt::format("{}: {}", label, value));
    }
    template <class Value>
    requires(!std::is_base_of_v<std::exception, Value>) static void E(std::string_view label, const Value& value) {
        if (!disabledAll && !disabledErrors) E(fmt::format("{}: {}", label, value));
    }

    /// The message is the caller's name: "Type.Method".
    static void L(std::source_location caller = std::source_location::current());
    static void W(std::source_location caller = std::source_location::current());
    static void E(std::source_location caller = std::source_location::current());

    /// An error that marks unfinished work; silent while `disabledTodos` is set.
    static void Todo(std::source_location caller = std::source_location::current());
    static void Todo(std::string_view description);

    /// An info that is written only while `filterKey` is the `FilterKey`.
    static void F(std::string_view message, std::string_view filterKey);

    /// A live value for the debug panel. It is not logged.
    template <class Value>
    static void S(std::string_view label, const Value& value) {
        if (!disabledAll) OnStaticMessage.Raise(label, fmt::format("{}", value));
    }

    static std::string FormatMessage(std::string_view message);

    /// Clocks measure in ticks of 100 ns, and may overlap. `StartClock` returns what the other two take.
    static int64_t StartClock();
    static int64_t StopClock(int64_t id);
    static int64_t StopAndLogClock(std::string_view message, int64_t id);
    /// Logs how long `iterations` calls take.
    static void Measure(std::string_view name, const Action& action, int iterations);

    /// Logs, or appends to `text`, the state of every core with its atlases, animations and roots.
    static void Report();
    static void BuildReport(std::string& text);

    static inline bool disabledAll = false;
    static inline bool disabledInfos = false;
    static inline bool disabledWarnings = false;
    static inline bool disabledErrors = false;
    static inline bool disabledTodos = true;
    static inline std::optional<std::string> FilterKey;

    static inline Event<std::string_view, MessageType> OnMessage;
    static inline Event<std::string_view, std::string_view> OnStaticMessage;
};

}  // namespace Pravix
