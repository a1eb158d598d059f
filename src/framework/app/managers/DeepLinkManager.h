#pragma once

#include "framework/app/Manager.h"
#include "framework/app/utilities/CommonTypes.h"

namespace Tolvex {

/// A link of the form "protocol://path?key=value&key=value". Escapes are left as they are.
struct DeepLinkPart {
    std::string protocol;
    std::string path;
    StringMap urlParams;

    /// None without "://". A key without "=" has an empty value, and of two equal keys the first counts.
    static std::optional<DeepLinkPart> Parse(std::string_view url);
};

/// Passes on the links into the game that arrive while it runs.
class DeepLinkManager : public Manager {
public:
    DeepLinkManager();

    Event<const DeepLinkPart&> OnDeepLinkActivated;

protected:
    void OnDispose() override;

private:
    void HandleUrl(const std::string& url);
};

}  // namespace Tolvex
