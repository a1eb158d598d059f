#pragma once

namespace Pravix {

/// Ties a layout class to the layout document that it stands for.
struct AssemblyIdAttribute {
    /// The id holds only letters, digits, "-" and "_"; throws `std::invalid_argument` otherwise.
    AssemblyIdAttribute(std::string id, int version);

    std::string id;
    int version;
};

}  // namespace Pravix
