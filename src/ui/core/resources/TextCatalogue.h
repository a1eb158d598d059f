#pragma once

namespace Pravix {

/// What a translation provider may add: whether it holds an id at all. Without it, an id that translates to itself
/// counts as missing, which is wrong for a text such as "BMX".
class ITextCatalogue {
public:
    virtual ~ITextCatalogue() = default;

    virtual bool HasString(const std::string& id) const = 0;
};

}  // namespace Pravix
