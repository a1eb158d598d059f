#include "engine/platform/local/StandIn.h"

namespace engine {

namespace {

constexpr size_t MAX_CALLS = 1000;

}  // namespace

int StandIn::CountCalls(std::string_view start) const {
    return std::ranges::count_if(m_calls, [&](const std::string& call) { return call.starts_with(start); });
}

void StandIn::Record(std::string_view name, Json::Array arguments) {
    if (m_calls.size() == MAX_CALLS) m_calls.erase(m_calls.begin());
    const std::string list = Json(std::move(arguments)).ToString();
    // Strips the array's outer brackets: `SetTextZoom` with `[120]` is logged as
    // `SetTextZoom(120)`.
    m_calls.push_back(fmt::format("{}({})", name, list.substr(1, list.size() - 2)));
}

void StandIn::Later(Action answer) {
    m_dispatcher.Post(Bind(m_lifetime, std::move(answer)));
}

}  // namespace engine
