/*
 * Builds request URLs and shortens them for the log.
 */
#include "framework/services/http/HttpUtils.h"

#include "engine/web/Url.h"

namespace Tolvex::HttpUtils {

std::string AddQueryParameters(std::string url, const NameValues& parameters) {
    char separator = '?';
    // The first pair gets '?' and the later ones '&', as in "?a=1&b=2", so `url` must come without
    // a query; no pairs leave it unchanged.
    for (const auto& [name, value] : parameters)
        url += std::exchange(separator, '&') + name + '=' + engine::EscapeUrl(value);
    return url;
}

std::string FormURL(const std::string& host, const std::string& route, const NameValues& parameters) {
    return AddQueryParameters(host + route, parameters);
}

std::string Redacted(std::string_view url) {
    const size_t query = url.find('?');
    return query == url.npos ? std::string(url) : fmt::format("{}?[redacted]", url.substr(0, query));
}

}  // namespace Tolvex::HttpUtils
