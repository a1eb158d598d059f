/*
 * Builds the sheets that texts take their properties from, and links a sheet to its master by
 * guid, with one shared default sheet that is created at program start.
 */
#include "ui/elements/text/TextStyle.h"

#include "ui/core/diagnostics/D.h"
#include "ui/core/resources/TextStyleManager.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/core/values/Ids.h"

namespace Pravix {

namespace {

// Made as the program starts, so that it never looks like a leak of whoever happens to use it first.
[[maybe_unused]] const TextStyle& defaultStyle = TextStyle::Default();

}  // namespace

TextStyle::TextStyle() : TextStyle(Utils::NewGuid()) {}

// The pointer is allocated once and never deleted, so the default sheet stays usable while other
// static objects are being destroyed at exit.
TextStyle& TextStyle::Default() {
    static const auto* const style = new Ptr<TextStyle>(New<TextStyle>("default"));
    return **style;
}

void TextStyle::Init() {
    using P = TextProperties;
    // Names every field of TextProperties by hand. A property added there must be added here too,
    // or Init would leave its old value.
    ResetValues(&P::font, &P::tagsEnabled, &P::size, &P::autoSize, &P::minSize, &P::maxSize, &P::weight, &P::color,
                &P::useGradient, &P::gradient, &P::wrapping, &P::horizontalOverflow, &P::verticalOverflow,
                &P::horizontalAlignment, &P::verticalAlignment, &P::caseConversion, &P::kerning, &P::lineSpace,
                &P::characterSpace, &P::wordSpace, &P::paragraphSpace, &P::outlineWidth, &P::outlineColor,
                &P::underlayEnabled, &P::underlayOffset, &P::underlayScale, &P::underlayColor, &P::underlayWeight,
                &P::underlaySoftness, &P::letterMonospace, &P::digitMonospace, &P::otherMonospace);
}

std::string TextStyle::GetMasterGuid() const {
    return GetMaster() ? GetMaster()->Guid() : "";
}

void TextStyle::SetMasterGuid(std::string_view guid) {
    // A refused master is only logged; the caller gets no error back.
    if (!SetMaster(PravixCore::Require().TextStyleManager().GetTextStyle(guid))) {
        D::E(fmt::format("TextStyle {} cannot have {} as master: it would be its own", Guid(), guid));
    }
}

}  // namespace Pravix
