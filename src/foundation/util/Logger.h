#pragma once

#include <string_view>

namespace Kandrel {

class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Info(std::string_view message) = 0;
    virtual void Extra(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
};

/// Where the foundation library reports. Messages are dropped while there is no logger.
struct LOG {
    /// Not owned. Set it before the library is used from other threads.
    static inline ILogger* LOGGER = nullptr;

    static void INFO(std::string_view message) {
        if (LOGGER) LOGGER->Info(message);
    }
    static void EXTRA(std::string_view message) {
        if (LOGGER) LOGGER->Extra(message);
    }
    static void WARNING(std::string_view message) {
        if (LOGGER) LOGGER->Warning(message);
    }
    static void ERROR(std::string_view message) {
        if (LOGGER) LOGGER->Error(message);
    }
};

}  // namespace Kandrel
