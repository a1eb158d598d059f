#pragma once

#include <string_view>

namespace Kandrel::EmailUtils {

/// A test of syntax alone. The domain needs no dot.
bool IsValid(std::string_view email);

}  // namespace Kandrel::EmailUtils
