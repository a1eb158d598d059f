#include "ui/core/runtime/Utilities.h"

#include "ui/core/input/InputSystem.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UIRoot.h"

namespace Pravix {

std::optional<std::string> Utils::RelativePath(std::string_view path, std::string_view base) {
    for (const char slash : {'/', '\\'}) {
        if (path.starts_with(std::string(base) + slash)) return std::string(path.substr(base.size() + 1));
    }
    for (const char slash : {'/', '\\'}) {
        const std::string folder = slash + std::string(base) + slash;
        if (const size_t at = path.find(folder); at != path.npos) return std::string(path.substr(at + folder.size()));
    }
    return {};
}

int Extensions::Length(int value, bool withSeparator) {
    int digits = 1;
    for (int rest = value / 10; rest != 0; rest /= 10) ++digits;
    return (value < 0) + digits + (withSeparator ? (digits - 1) / 3 : 0);
}

int Extensions::ToCharArray(int value, std::vector<char>& characters, char separator) {
    const int length = Length(value, separator != 0);
    characters.assign(std::max<size_t>(characters.size(), length), '\0');
    const int first = value < 0;
    if (value < 0) characters[0] = '-';
    for (int position = length - 1; position >= first; --position) {
        const bool separates = separator && (length - position) % 4 == 0;
        characters[position] = separates ? separator : static_cast<char>('0' + std::abs(value % 10));
        if (!separates) value /= 10;
    }
    return length;
}

Float2 ElementExtensions::MousePosition(UIElement element) {
    const PravixCore* core = element.Root() ? &element.Root()->Core() : nullptr;
    const bool hasMouse = core && core->Inputs().IsMouseSupported();
    return element.ToElementPosition(hasMouse ? core->Inputs().GetMousePosition() : Float2(0, 0));
}

}  // namespace Pravix
