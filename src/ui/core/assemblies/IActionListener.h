#pragma once

#include <any>

namespace Pravix {

/// A receiver of actions: string keys that name what the user did, with an optional value of any type.
class IActionListener {
public:
    virtual ~IActionListener() = default;

    /// Each answers whether a handler took the action.
    virtual bool CallAction(const std::string& key) = 0;
    virtual bool CallAction(const std::string& key, const std::any& data) = 0;
};

}  // namespace Pravix
