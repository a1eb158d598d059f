/*
 * Keeps a layout's bindings as pairs of address and action, and runs the matching ones again in
 * the order of adding.
 */
#include "ui/builder/Setting.h"

#include "foundation/text/Strings.h"

namespace Pravix {

Setting<std::string> UseAsText(const float& parameter) {
    return Use(parameter, [](float value) { return FloatToString(value); });
}

Setting<int> UseAsInt(const float& parameter) {
    // 2.9 gives 2 and -2.9 gives -2.
    return Use(parameter, [](float value) { return static_cast<int>(value); });
}

void ParameterBindings::Add(const void* parameter, Action apply) {
    m_bindings.emplace_back(parameter, std::move(apply));
}

void ParameterBindings::Reapply(const void* parameter) const {
    for (const auto& [bound, apply] : m_bindings) {
        // Compares addresses, so parameters with equal values stay apart.
        if (bound == parameter) apply();
    }
}

}  // namespace Pravix
