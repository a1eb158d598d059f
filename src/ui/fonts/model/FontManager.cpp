/*
 * Answers every font lookup with null, whatever path is given.
 */
#include "ui/fonts/model/FontManager.h"

namespace Pravix::Fonts {

IFont* FontManager::GetFont(std::string_view) const {
    return nullptr;
}

}  // namespace Pravix::Fonts
