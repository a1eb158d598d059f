#pragma once

#include "foundation/math/Color.h"
#include "foundation/math/Float2.h"
#include "ui/core/values/Gradient.h"
#include "ui/elements/text/StyleSheet.h"
#include "ui/elements/text/TextEnums.h"

namespace Pravix {

/// The properties of a text, with their initial values. Spaces and offsets are in ems.
struct TextProperties {
    StyleValue<std::string> font;  ///< A resource path; empty keeps the text's current font.
    StyleValue<bool> tagsEnabled{true};
    StyleValue<float> size{32};  ///< Layout units per em, while autosize is off.
    StyleValue<bool> autoSize{false};
    StyleValue<float> minSize{10};
    StyleValue<float> maxSize{100};  ///< 0 for no limit.
    StyleValue<float> weight{0};     ///< -1 (thinner) to 1 (bolder).
    StyleValue<Color> color{Color::White};
    StyleValue<bool> useGradient{false};
    StyleValue<LinearGradient> gradient{LinearGradient::VerticalBlackWhite()};
    StyleValue<TextWrapMode> wrapping{TextWrapMode::OFF};
    StyleValue<TextOverflow> horizontalOverflow{TextOverflow::OVERFLOW};
    StyleValue<TextOverflow> verticalOverflow{TextOverflow::OVERFLOW};
    StyleValue<TextHorizontalAlignment> horizontalAlignment{TextHorizontalAlignment::LEFT};
    StyleValue<TextVerticalAlignment> verticalAlignment{TextVerticalAlignment::TOP};
    StyleValue<CaseConversion> caseConversion{CaseConversion::OFF};
    StyleValue<bool> kerning{true};  ///< Stored only.
    StyleValue<float> lineSpace{0};
    StyleValue<float> characterSpace{0};
    StyleValue<float> wordSpace{0};
    StyleValue<float> paragraphSpace{0};  ///< Stored only.
    StyleValue<float> outlineWidth{0};    ///< 0 to 1.
    StyleValue<Color> outlineColor{Color::Black};
    StyleValue<bool> underlayEnabled{false};  ///< A shifted copy of each glyph is drawn beneath it.
    StyleValue<Float2> underlayOffset{Float2(0, 0)};
    StyleValue<Float2> underlayScale{Float2(1, 1)};
    StyleValue<Color> underlayColor{Color::Black};
    StyleValue<float> underlayWeight{0};
    StyleValue<float> underlaySoftness{0};
    StyleValue<float> letterMonospace{0};  ///< A fixed advance; 0 is proportional.
    StyleValue<float> digitMonospace{0};
    StyleValue<float> otherMonospace{0};
};

/// A sheet of text properties: the default style, a preset, or the private sheet of one text.
///
///     preset.Set(&TextProperties::size, 48);
///     float size = style.Get(&TextProperties::size);
class TextStyle final : public StyleSheet<TextStyle, TextProperties> {
public:
    /// With a fresh guid.
    TextStyle();
    explicit TextStyle(std::string guid) : StyleSheet(std::move(guid)) {}

    /// The master of every text without a preset.
    static TextStyle& Default();

    /// Puts every value back to its initial one. The overrides and the master stay.
    void Init();

    /// Empty without a master.
    std::string GetMasterGuid() const;

    /// Takes a preset of the current core as master; an unknown guid gives none.
    void SetMasterGuid(std::string_view guid);
};

}  // namespace Pravix
