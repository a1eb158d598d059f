// How documents name graphics and text styles.

#include "ui/core/bindings/TypeBuilder.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/graphics/RawImage.h"
#include "ui/elements/images/Pattern.h"
#include "ui/elements/layout/Layout.h"
#include "ui/elements/layout/Ruler.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/text/TextStyle.h"

namespace Pravix {

namespace {

// Defaults stay in document form and are parsed when one is asked for. A binding keeps only a view
// of the text, so the characters must outlive the table, as literals do.
constexpr std::string_view WHITE = "1,1,1,1";
constexpr std::string_view BLACK = "0,0,0,1";
constexpr std::string_view NO_GRADIENT = "V";

// The two overloads let one set of accessors serve both a preset, which is its own sheet, and a
// text, which hands out its sheet through `Style()`.
TextStyle& SheetOf(TextStyle& style) {
    return style;
}

TextStyle& SheetOf(Text& text) {
    return text.Style();
}

// `TypeBuilder` keeps only the types of its accessors and makes a fresh lambda at each call, so
// they can capture nothing. That is why `property` is a template argument: it becomes part of the
// lambda's type, where a function argument would have to be captured.
template <auto property, class Builder>
void Style(Builder& type, char id, std::string_view name, std::optional<std::string_view> fallback = {}) {
    const auto get = [](auto& owner) { return SheetOf(owner).Get(property); };
    const auto set = [](auto& owner, const auto& value) { SheetOf(owner).Set(property, value); };
    // `Use` acts on the binding declared last, so it has to follow its `Property` directly.
    type.Property(id, name, get, set, fallback).Use([](auto& owner, bool on) {
        SheetOf(owner).SetOverride(property, on);
    });
}

/// What a preset and a text have in common.
template <class Builder>
void DeclareStyleProperties(Builder& type) {
    using P = TextProperties;
    // These ids mean the same in a preset and in a text. The preset adds 'M', the text adds '5',
    // 'A', 'B' and 't' and inherits '0'. A new shared id must avoid them all, because a repeated
    // id replaces the earlier binding without an error.
    Style<&P::color>(type, '1', "color", WHITE);
    Style<&P::useGradient>(type, '2', "use_gradient");
    Style<&P::gradient>(type, '3', "gradient", NO_GRADIENT);
    Style<&P::size>(type, '6', "size", "32");
    Style<&P::autoSize>(type, '7', "auto_size");
    Style<&P::minSize>(type, '8', "min_size", "10");
    Style<&P::maxSize>(type, '9', "max_size", "100");
    Style<&P::weight>(type, 'a', "weight");
    Style<&P::horizontalAlignment>(type, 'b', "horizontal_alignment");
    Style<&P::verticalAlignment>(type, 'c', "vertical_alignment");
    Style<&P::lineSpace>(type, 'd', "line_space");
    Style<&P::characterSpace>(type, 'e', "character_space");
    Style<&P::wordSpace>(type, 'f', "word_space");
    Style<&P::outlineWidth>(type, 'h', "outline_width");
    Style<&P::outlineColor>(type, 'i', "outline_color", BLACK);
    Style<&P::underlayEnabled>(type, 'k', "underlay_enabled");
    Style<&P::underlayOffset>(type, 'l', "underlay_offset");
    Style<&P::underlayScale>(type, 'm', "underlay_scale", "1,1");
    Style<&P::underlayColor>(type, 'n', "underlay_color", BLACK);
    Style<&P::font>(type, 'o', "font", "default");
    Style<&P::wrapping>(type, 'p', "wrapping");
    Style<&P::horizontalOverflow>(type, 'q', "horizontal_overflow");
    Style<&P::verticalOverflow>(type, 'r', "vertical_overflow");
    Style<&P::tagsEnabled>(type, 's', "tags_enabled", "1");
    Style<&P::letterMonospace>(type, 'u', "letter_monospace");
    Style<&P::digitMonospace>(type, 'v', "digit_monospace");
    Style<&P::otherMonospace>(type, 'w', "other_monospace");
    Style<&P::underlaySoftness>(type, 'x', "underlay_softness");
    Style<&P::underlayWeight>(type, 'y', "underlay_weight");
    Style<&P::caseConversion>(type, 'z', "case_conversion");
}

void DeclareTexts(TypeTable& types) {
    // With no id or editor name, a preset gets bindings but cannot be made through the table.
    TypeBuilder<TextStyle> style(types);
    DeclareStyleProperties(style);
    style.Property('M', "Master", ACCESSORS(GetMasterGuid, SetMasterGuid), "default");

    TypeBuilder<Text, Graphics> text(types, 'T', "text");
    DeclareStyleProperties(text);
    text.Property('5', "default_content", ACCESSORS(GetDefaultContent, SetDefaultContent))
        .Property('A', "text_style_preset", ACCESSORS(GetStylePresetGuid, SetStylePreset))
        .Property('B', "resolve_localized_font", ACCESSORS(GetResolveLocalizedFont, SetResolveLocalizedFont), "1")
        .Property('t', "localization_id", ACCESSORS(GetLocalizationId, SetLocalizationId));
}

void DeclarePictures(TypeTable& types) {
    // A graphics may have no gradient, yet the getter has to answer a value, so a black and white
    // one stands in. The declared default is separate and is parsed from `NO_GRADIENT`.
    const auto getGradient = [](TintedGraphics& graphics) {
        return graphics.Gradient() ? *graphics.Gradient() : LinearGradient::VerticalBlackWhite();
    };
    const auto setGradient = [](TintedGraphics& graphics, const LinearGradient& value) { graphics.SetGradient(value); };
    // This comes before its subclasses because a builder copies the bindings of its base when it
    // is constructed. A property added to the base later would not reach them.
    TypeBuilder<TintedGraphics, Graphics>(types)
        .Property('1', "color", ACCESSORS(GetColor, SetColor), WHITE)
        .Property('2', "use_gradient", ACCESSORS(GetUseGradient, SetUseGradient))
        .Property('3', "gradient", getGradient, setGradient, NO_GRADIENT);

    TypeBuilder<Geometry, TintedGraphics>(types, 'G', "geometry");
    TypeBuilder<Image, TintedGraphics>(types, 'S', "image")
        .Property('5', "frame", ACCESSORS(GetFrameName, SetFrame))
        .Property('6', "mode", ACCESSORS(GetMode, SetMode))
        .Property('7', "seams", ACCESSORS(GetSeams, SetSeams))
        .Property('8', "only_edges", ACCESSORS(GetOnlyEdges, SetOnlyEdges))
        .Property('9', "clip", ACCESSORS(GetClipping, SetClipping))
        .Property('a', "frame_rotation", ACCESSORS(GetFrameRotation, SetFrameRotation))
        .Property('b', "pixel_scale", ACCESSORS(GetPixelScale, SetPixelScale), "1,1")
        .Property('c', "alignment", ACCESSORS(GetAlignment, SetAlignment), "0.5,0.5")
        .Property('d', "pivot", ACCESSORS(GetPivot, SetPivot), "0.5,0.5")
        .Property('e', "fill_mode", ACCESSORS(GetFillMode, SetFillMode))
        .Property('f', "fill_angle", ACCESSORS(GetFillAngle, SetFillAngle))
        .Property('g', "fill_amount", ACCESSORS(GetFillAmount, SetFillAmount), "1")
        .Property('h', "use_texture_atlas", ACCESSORS(GetUseTextureAtlas, SetUseTextureAtlas), "1");
    // Pattern starts with a copy of Image's bindings and then reuses 'f', 'g' and 'h'. Here 'g' is
    // "pattern_offset", no longer "fill_amount", and the default "1" goes with the old binding;
    // Image keeps its own. `Hidden` only drops the class from `GetAssignables`, so the id 'N'
    // still finds it.
    TypeBuilder<Pattern, Image>(types, 'N', "pattern")
        .Hidden()
        .Property('f', "pattern_frame", ACCESSORS(GetPatternFrameName, SetPatternFrame))
        .Property('g', "pattern_offset", ACCESSORS(GetPatternOffset, SetPatternOffset))
        .Property('h', "pattern_scale", ACCESSORS(GetPatternScale, SetPatternScale))
        .Property('i', "pattern_align", ACCESSORS(GetPatternAlign, SetPatternAlign))
        .Property('j', "pattern_rotation", ACCESSORS(GetPatternRotation, SetPatternRotation));
    // Its base is Graphics, so it declares "color" itself and has no gradient bindings.
    TypeBuilder<RawImage, Graphics>(types, 'U', "raw_image")
        .Property('1', "color", ACCESSORS(GetColor, SetColor), WHITE)
        .Property('5', "texture", ACCESSORS(GetTextureName, SetTexture))
        .Property('6', "use_alpha", ACCESSORS(GetUseAlpha, SetUseAlpha));
}

}  // namespace

void DeclareGraphicsTypes(TypeTable& types) {
    // Goes first: if the base is not in the table yet, a builder starts with no base and no
    // inherited bindings, and reports nothing.
    TypeBuilder<Graphics>(types).Property('0', "visible", ACCESSORS(GetVisibility, SetVisibility), "1");
    DeclarePictures(types);
    DeclareTexts(types);
}

}  // namespace Pravix
