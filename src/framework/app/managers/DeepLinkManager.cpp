#include "framework/app/managers/DeepLinkManager.h"

#include "engine/Engine.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/SystemServices.h"
#include "foundation/text/Strings.h"
#include "framework/app/Log.h"

namespace Tolvex {

namespace {

constexpr std::string_view CHANNEL = "DEEP LINK";
constexpr std::string_view SCHEME_END = "://";

engine::ILinks& Links() {
    return engine::Engine::Current().Outside().Links();
}

/// The text before the first separator and the text after it, which is empty when there is none.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

/// A link as the log may show it: its parameters carry sign-in tokens.
std::string WithoutParameters(std::string_view url) {
    return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace

std::optional<DeepLinkPart> DeepLinkPart::Parse(std::string_view url) {
    if (!Contains(url, SCHEME_END)) return std::nullopt;
    const auto [protocol, rest] = Cut(url, SCHEME_END);
    const auto [path, query] = Cut(rest, "?");
    DeepLinkPart link{std::string(protocol), std::string(path), {}};
    for (const std::string& pair : Split(query, '&', SplitOptions::RemoveEmpty)) {
        const auto [key, value] = Cut(pair, "=");
        link.urlParams.emplace(key, value);
    }
    return link;
}

DeepLinkManager::DeepLinkManager() {
    Links().OnDeepLink.Add(this, &DeepLinkManager::HandleUrl);
    if (const std::string url = Links().StartUrl(); !url.empty()) {
        Log::Info(CHANNEL, "App cold starting and deeplink activated " + WithoutParameters(url));
    }
}

void DeepLinkManager::OnDispose() {
    Links().OnDeepLink.Remove(this);
}

void DeepLinkManager::HandleUrl(const std::string& url) {
    Log::Info(CHANNEL, "Handle url: " + WithoutParameters(url));
    if (const auto link = DeepLinkPart::Parse(url)) {
        OnDeepLinkActivated.Raise(*link);
    } else {
        Log::Warning(CHANNEL, "The link has no scheme, and is ignored.");
    }
}

}  // namespace Tolvex
