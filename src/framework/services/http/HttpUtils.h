#pragma once

#include "framework/services/http/HttpRequestOptions.h"

namespace Tolvex::HttpUtils {

/// The values are escaped, the names are not.
std::string AddQueryParameters(std::string url, const NameValues& parameters);
std::string FormURL(const std::string& host, const std::string& route, const NameValues& parameters);

/// A URL as the log may show it: without its query, where signatures and tokens travel.
std::string Redacted(std::string_view url);

}  // namespace Tolvex::HttpUtils
