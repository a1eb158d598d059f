#include "framework/services/serialization/JsonConversions.h"

#include "framework/app/Log.h"

namespace Tolvex {

namespace {

// The document stays out of the log: it may hold a session or a token.
bool ReadOrLog(std::string_view complaint, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const FormatError& error) {
        Log::Error(fmt::format("{}: {}", complaint, error.what()));
        return false;
    }
}

}  // namespace

bool JsonConversions::TryRead(const std::function<void()>& read) {
    return ReadOrLog("[JSON] Deserialization exception", read);
}

std::string JsonConversions::FormatJson(std::string_view json) {
    return engine::Json::Parse(json).ToString(true);
}

bool BsonConversions::TryRead(const std::function<void()>& read) {
    return ReadOrLog("Bson deserialization exception", read);
}

}  // namespace Tolvex
