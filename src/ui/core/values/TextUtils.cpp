/*
 * Wraps a text in a colour tag that carries the hex form.
 */
#include "ui/core/values/TextUtils.h"

namespace Pravix {

std::string TextUtils::AddColorTag(std::string_view text, Color color) {
    return fmt::format("<color={}>{}</color>", color.ToHex(), text);
}

}  // namespace Pravix
