#pragma once

namespace Pravix {

/// A type's name as the source writes it, with its namespaces.
std::string TypeName(std::type_index type);

}  // namespace Pravix
