/*
 * Forwards lines to the engine's log at three levels: the APP and HTTP functions fix a tag, the
 * tagged overloads build the line, and the untagged ones write it.
 */
#include "framework/app/Log.h"

#include "engine/log/Log.h"
#include "engine/serialization/Json.h"

namespace Tolvex::Log {

namespace {

constexpr std::string_view APP = "APP";
constexpr std::string_view HTTP = "HTTP";

// Tagged("HTTP", "timeout") gives "[HTTP] timeout".
std::string Tagged(std::string_view tag, std::string_view message) {
    return fmt::format("[{}] {}", tag, message);
}

}  // namespace

void Info(std::string_view message) {
    engine::LogInfo(message);
}

void Warning(std::string_view message) {
    engine::LogWarning(message);
}

void Error(std::string_view message) {
    engine::LogError(message);
}

void Info(std::string_view tag, std::string_view message) {
    // The joined string is a temporary that lives until this call returns, so the view passed on
    // stays valid meanwhile.
    Info(Tagged(tag, message));
}

void Warning(std::string_view tag, std::string_view message) {
    Warning(Tagged(tag, message));
}

void Error(std::string_view tag, std::string_view message) {
    Error(Tagged(tag, message));
}

void AppInfo(std::string_view message) {
    Info(APP, message);
}

void AppWarning(std::string_view message) {
    Warning(APP, message);
}

void AppError(std::string_view message) {
    Error(APP, message);
}

void HttpInfo(std::string_view message) {
    Info(HTTP, message);
}

void HttpWarning(std::string_view message) {
    Warning(HTTP, message);
}

void HttpError(std::string_view message) {
    Error(HTTP, message);
}

// Label and document go out in one call, so the document's first line follows the label directly.
void AsJson(std::string_view label, const engine::Json& document) {
    Info(fmt::format("{}: {}", label, document.ToString(true)));
}

void AsJson(const engine::Json& document) {
    Info(document.ToString(true));
}

}  // namespace Tolvex::Log
