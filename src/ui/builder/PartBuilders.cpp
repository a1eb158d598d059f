/*
 * Turns each chained call into one `Set` on the part: the address of the part's setter goes in
 * together with a `Setting`, and the builder comes back by value for the next call. Shorthands
 * such as `Stretch`, `Left` or `Uppercase` store nothing of their own and end in the same setters.
 * Calls take effect in the order of the chain, so of two literals for one property the later wins.
 * A property bound with `Use` is written again whenever its parameter is set, even over a literal
 * that came later in the chain.
 */
#include "ui/builder/PartBuilders.h"

namespace Pravix {

ImageBuilder ImageBuilder::Color(Setting<Kandrel::Color> value) const {
    return Set(&Image::SetColor, value);
}

ImageBuilder ImageBuilder::Visible(Setting<bool> value) const {
    return Set(&Image::SetVisibility, value);
}

ImageBuilder ImageBuilder::Mode(Setting<Image::Mode> value) const {
    return Set(&Image::SetMode, value);
}

ImageBuilder ImageBuilder::Stretch() const {
    return Mode(Image::Mode::STRETCH);
}

// The mode is a fixed literal and only the seams come from the argument. With a setting from
// `Use`, a change of the parameter writes the seams again and leaves the mode alone.
ImageBuilder ImageBuilder::Stretch(Setting<Bounds> seams) const {
    return Stretch().Seams(seams);
}

// A plain number lands here and not in the `Setting<Bounds>` overload, because int to float is a
// standard conversion and a `Setting` needs a user-defined one. `Stretch(8)` becomes
// `Mode(STRETCH)` and then `Seams(Bounds(8))`.
ImageBuilder ImageBuilder::Stretch(float seams) const {
    return Stretch().Seams(seams);
}

ImageBuilder ImageBuilder::Fill() const {
    return Mode(Image::Mode::FILL);
}

// Does not call `Mode`, so seams given this way leave the mode as the chain has set it; the
// `Stretch` overloads do both.
ImageBuilder ImageBuilder::Seams(Setting<Bounds> value) const {
    // The template arguments name the setter's own argument type, a reference here, while the
    // setting carries the plain `Bounds`.
    return Set<Image, const Bounds&>(&Image::SetSeams, value);
}

// For literals only: a `Setting<float>` does not convert to float. To follow a number, make the
// bounds in the lambda, as in `Use(p.m_seam, [](float side) { return Bounds(side); })`.
ImageBuilder ImageBuilder::Seams(float allSides) const {
    return Seams(Bounds(allSides));
}

ImageBuilder ImageBuilder::OnlyEdges(Setting<bool> value) const {
    return Set(&Image::SetOnlyEdges, value);
}

ImageBuilder ImageBuilder::Clipping(Setting<bool> value) const {
    return Set(&Image::SetClipping, value);
}

ImageBuilder ImageBuilder::UseAtlas(Setting<bool> value) const {
    return Set(&Image::SetUseTextureAtlas, value);
}

ImageBuilder ImageBuilder::Rotation(Setting<Image::Rotation> value) const {
    return Set(&Image::SetFrameRotation, value);
}

ImageBuilder ImageBuilder::PixelScale(Setting<Float2> value) const {
    return Set<Image, Float2>(&Image::SetPixelScale, value);
}

ImageBuilder ImageBuilder::Pivot(Setting<Float2> value) const {
    return Set(&Image::SetPivot, value);
}

ImageBuilder ImageBuilder::Alignment(Setting<Float2> value) const {
    return Set(&Image::SetAlignment, value);
}

// Calls `SetFillMode` and not `Mode`, as do the setters of the amount and the angle with theirs.
// Chain `Fill()` as well to choose the mode `FILL`.
ImageBuilder ImageBuilder::FillMode(Setting<Pravix::FillMode> value) const {
    return Set(&Image::SetFillMode, value);
}

ImageBuilder ImageBuilder::FillAmount(Setting<float> value) const {
    return Set(&Image::SetFillAmount, value);
}

ImageBuilder ImageBuilder::FillAngle(Setting<float> value) const {
    return Set(&Image::SetFillAngle, value);
}

// Packs the three values into one literal, so neither the colours nor the axle follow a parameter.
ImageBuilder ImageBuilder::Gradient(Kandrel::Color min, Kandrel::Color max, Axle axle) const {
    return Gradient(LinearGradient(min, max, axle));
}

ImageBuilder ImageBuilder::Gradient(Setting<LinearGradient> value) const {
    return Set(&Image::SetGradient, value);
}

// Kept apart from `Gradient` so that a layout can store the gradient once and bind just the switch
// to a bool parameter.
ImageBuilder ImageBuilder::UseGradient(Setting<bool> value) const {
    return Set(&Image::SetUseGradient, value);
}

GeometryBuilder GeometryBuilder::Color(Setting<Kandrel::Color> value) const {
    return Set(&Geometry::SetColor, value);
}

GeometryBuilder GeometryBuilder::Visible(Setting<bool> value) const {
    return Set(&Geometry::SetVisibility, value);
}

// To let one colour follow a parameter, use the other overload with a lambda that builds the whole
// `LinearGradient` from that colour. The lambda may capture nothing, so the other colour has to be
// a constant in it.
GeometryBuilder GeometryBuilder::Gradient(Kandrel::Color min, Kandrel::Color max, Axle axle) const {
    return Gradient(LinearGradient(min, max, axle));
}

GeometryBuilder GeometryBuilder::Gradient(Setting<LinearGradient> value) const {
    return Set(&Geometry::SetGradient, value);
}

GeometryBuilder GeometryBuilder::UseGradient(Setting<bool> value) const {
    return Set(&Geometry::SetUseGradient, value);
}

TextBuilder TextBuilder::Color(Setting<Kandrel::Color> value) const {
    return Set(&Text::SetColor, value);
}

TextBuilder TextBuilder::Visible(Setting<bool> value) const {
    return Set(&Text::SetVisibility, value);
}

TextBuilder TextBuilder::TextId(Setting<std::string> value) const {
    return Set(&Text::SetLocalizationId, value);
}

// `SetFont` takes a view, but a setting for text is a `Setting<std::string>`, the pairing that
// `SettingFor` makes. This is why the argument type is spelled out in the call.
TextBuilder TextBuilder::Font(Setting<std::string> value) const {
    return Set<Text, std::string_view>(&Text::SetFont, value);
}

TextBuilder TextBuilder::LocalizedFont(Setting<bool> value) const {
    return Set(&Text::SetResolveLocalizedFont, value);
}

TextBuilder TextBuilder::Preset(Setting<std::string> value) const {
    return Set<Text, std::string_view>(&Text::SetStylePreset, value);
}

TextBuilder TextBuilder::Size(Setting<float> value) const {
    return Set(&Text::SetSize, value);
}

TextBuilder TextBuilder::Weight(Setting<float> value) const {
    return Set(&Text::SetWeight, value);
}

// Only the switch. `AutoSizeMin` and `AutoSizeMax` call their own setters and not this one, so a
// chain that gives limits names `AutoSize` too.
TextBuilder TextBuilder::AutoSize(Setting<bool> value) const {
    return Set(&Text::SetAutoSizeEnabled, value);
}

TextBuilder TextBuilder::AutoSizeMin(Setting<float> value) const {
    return Set(&Text::SetAutoSizeMin, value);
}

TextBuilder TextBuilder::AutoSizeMax(Setting<float> value) const {
    return Set(&Text::SetAutoSizeMax, value);
}

TextBuilder TextBuilder::AlignH(Setting<Text::HorizontalAlignment> value) const {
    return Set(&Text::SetHorizontalAlignment, value);
}

TextBuilder TextBuilder::AlignV(Setting<Text::VerticalAlignment> value) const {
    return Set(&Text::SetVerticalAlignment, value);
}

// This and the next two write the same property through `AlignH`, so `Left().Right()` ends as
// `RIGHT`.
TextBuilder TextBuilder::Left() const {
    return AlignH(Text::HorizontalAlignment::LEFT);
}

TextBuilder TextBuilder::Center() const {
    return AlignH(Text::HorizontalAlignment::CENTER);
}

TextBuilder TextBuilder::Right() const {
    return AlignH(Text::HorizontalAlignment::RIGHT);
}

// The vertical three go through `AlignV` and do not disturb the horizontal choice:
// `Center().Middle()` sets one property on each axis.
TextBuilder TextBuilder::Top() const {
    return AlignV(Text::VerticalAlignment::TOP);
}

TextBuilder TextBuilder::Middle() const {
    return AlignV(Text::VerticalAlignment::MIDDLE);
}

TextBuilder TextBuilder::Bottom() const {
    return AlignV(Text::VerticalAlignment::BOTTOM);
}

TextBuilder TextBuilder::Wrap(Setting<Text::WrapMode> value) const {
    return Set(&Text::SetWrapping, value);
}

TextBuilder TextBuilder::Case(Setting<CaseConversion> value) const {
    return Set(&Text::SetCaseConversion, value);
}

// A fixed choice. For a bool parameter that picks the case, give `Case` a setting whose lambda
// returns a `CaseConversion`.
TextBuilder TextBuilder::Uppercase() const {
    return Case(CaseConversion::UPPERCASE);
}

TextBuilder TextBuilder::LineSpace(Setting<float> value) const {
    return Set(&Text::SetLineSpace, value);
}

TextBuilder TextBuilder::CharacterSpace(Setting<float> value) const {
    return Set(&Text::SetCharacterSpace, value);
}

TextBuilder TextBuilder::DigitMonospace(Setting<float> value) const {
    return Set(&Text::SetDigitMonospace, value);
}

TextBuilder TextBuilder::OtherMonospace(Setting<float> value) const {
    return Set(&Text::SetOtherMonospace, value);
}

// Sets the width alone; the colour has its own setter, and each can follow a different parameter.
TextBuilder TextBuilder::OutlineWidth(Setting<float> value) const {
    return Set(&Text::SetOutlineWidth, value);
}

TextBuilder TextBuilder::OutlineColor(Setting<Kandrel::Color> value) const {
    return Set(&Text::SetOutlineColor, value);
}

// Only the switch, like `AutoSize`: the weight, colour, softness, offset and scale below do not
// call it.
TextBuilder TextBuilder::Underlay(Setting<bool> value) const {
    return Set(&Text::SetUnderlayEnabled, value);
}

TextBuilder TextBuilder::UnderlayWeight(Setting<float> value) const {
    return Set(&Text::SetUnderlayWeight, value);
}

TextBuilder TextBuilder::UnderlayColor(Setting<Kandrel::Color> value) const {
    return Set(&Text::SetUnderlayColor, value);
}

TextBuilder TextBuilder::UnderlaySoftness(Setting<float> value) const {
    return Set(&Text::SetUnderlaySoftness, value);
}

TextBuilder TextBuilder::UnderlayOffset(Setting<Float2> value) const {
    return Set(&Text::SetUnderlayOffset, value);
}

TextBuilder TextBuilder::UnderlayScale(Setting<Float2> value) const {
    return Set<Text, Float2>(&Text::SetUnderlayScale, value);
}

// Goes through the overload below as a literal, and does not call `UseGradient`.
TextBuilder TextBuilder::Gradient(Kandrel::Color min, Kandrel::Color max, Axle axle) const {
    return Gradient(LinearGradient(min, max, axle));
}

TextBuilder TextBuilder::Gradient(Setting<LinearGradient> value) const {
    return Set(&Text::SetGradient, value);
}

TextBuilder TextBuilder::UseGradient(Setting<bool> value) const {
    return Set(&Text::SetUseGradient, value);
}

TransformBuilder TransformBuilder::Enabled(Setting<bool> value) const {
    return Set(&TransformModifier::SetEnabled, value);
}

TransformBuilder TransformBuilder::Shear(Setting<Float2> value) const {
    return Set(&TransformModifier::SetShear, value);
}

TransformBuilder TransformBuilder::Rotation(Setting<float> value) const {
    return Set(&TransformModifier::SetRotation, value);
}

// Takes both axes as one `Float2`. A single float parameter can drive them through a lambda that
// returns `Float2(value, value)`.
TransformBuilder TransformBuilder::Scale(Setting<Float2> value) const {
    return Set<TransformModifier, Float2>(&TransformModifier::SetScale, value);
}

TransformBuilder TransformBuilder::Offset(Setting<Float2> value) const {
    return Set(&TransformModifier::SetOffset, value);
}

TransformBuilder TransformBuilder::Pivot(Setting<Float2> value) const {
    return Set(&TransformModifier::SetPivot, value);
}

// A parameter of the opposite sense fits through a lambda: with a field `m_locked` that is true,
// `[](bool locked) { return !locked; }` hands false to `SetEnabled`.
ButtonBuilder ButtonBuilder::Enabled(Setting<bool> value) const {
    return Set(&Button::SetEnabled, value);
}

ScrollerBuilder ScrollerBuilder::Enabled(Setting<bool> value) const {
    return Set(&Scroller::SetEnabled, value);
}

// Inside this class `Axle` names the method, so the type needs its namespace in front, here and in
// `Horizontal`.
ScrollerBuilder ScrollerBuilder::Axle(Setting<Pravix::Axle> value) const {
    return Set(&Scroller::SetAxle, value);
}

ScrollerBuilder ScrollerBuilder::Horizontal() const {
    return Axle(Pravix::Axle::HORIZONTAL);
}

ScrollerBuilder ScrollerBuilder::AlignH(Setting<HorizontalAlignment> value) const {
    return Set(&Scroller::SetHorizontalAlignment, value);
}

ScrollerBuilder ScrollerBuilder::AlignV(Setting<VerticalAlignment> value) const {
    return Set(&Scroller::SetVerticalAlignment, value);
}

}  // namespace Pravix
