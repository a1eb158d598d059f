#pragma once

#include "ui/fonts/model/BakedFont.h"

namespace Pravix {
class FontData;
}

namespace Content {

/// Bakes each character from the first typeface that has it; one that none has is left out. The first typeface gives
/// the measures of a line.
Pravix::BakedFont BakeFont(std::string name, std::span<const Kandrel::Ptr<Pravix::FontData>> typefaces,
                           const std::set<char16_t>& characters);

}  // namespace Content
