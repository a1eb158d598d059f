#pragma once

namespace engine {
class Json;
}

/// Lines on the engine's log. With a tag, a line reads "[TAG] message".
namespace Tolvex::Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

void Info(std::string_view tag, std::string_view message);
void Warning(std::string_view tag, std::string_view message);
void Error(std::string_view tag, std::string_view message);

// On the channels "APP" and "HTTP".
void AppInfo(std::string_view message);
void AppWarning(std::string_view message);
void AppError(std::string_view message);
void HttpInfo(std::string_view message);
void HttpWarning(std::string_view message);
void HttpError(std::string_view message);

/// An indented document, as in `Log::AsJson("mail", engine::Write(mail))`.
void AsJson(std::string_view label, const engine::Json& document);
void AsJson(const engine::Json& document);

}  // namespace Tolvex::Log
