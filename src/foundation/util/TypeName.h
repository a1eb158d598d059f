#pragma once

namespace Kandrel {

/// A type's name as it is written in code, with its namespaces.
std::string TypeName(std::type_index type);

/// The same without the namespaces.
std::string ShortTypeName(std::type_index type);

}  // namespace Kandrel
