/*
 * Gives each common kind of part a chainable builder, derived from `PartBuilderBase` with itself
 * as the first argument so that shared calls can return the derived type. Setters take a
 * `Setting`, which accepts either a literal or a parameter through `Use`, and they are const
 * because they change the part and not the builder. Overloads with plain floats or colours only
 * pack their arguments into one value and pass it on as a literal.
 */
#pragma once

#include "ui/builder/ElementBuilder.h"
#include "ui/elements/controllers/Button.h"
#include "ui/elements/controllers/Scroller.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/text/Text.h"

// The builders of the common kinds of part. Their setters are compiled once, here, and not in every layout.

namespace Pravix {

/// Starts white, in the mode `FIT`.
class ImageBuilder : public PartBuilderBase<ImageBuilder, Image> {
public:
    using PartBuilderBase::PartBuilderBase;

    ImageBuilder Color(Setting<Kandrel::Color> value) const;
    ImageBuilder Visible(Setting<bool> value) const;
    ImageBuilder Mode(Setting<Image::Mode> value) const;
    /// `STRETCH`, with or without the seams of a nine-slice.
    ImageBuilder Stretch() const;
    // Accepts a `Bounds` value, or a `Bounds` field through `Use`.
    ImageBuilder Stretch(Setting<Bounds> seams) const;
    // One literal width for all four sides.
    ImageBuilder Stretch(float seams) const;
    ImageBuilder Fill() const;
    ImageBuilder Seams(Setting<Bounds> value) const;
    ImageBuilder Seams(float allSides) const;
    // Without an argument it switches on, so `OnlyEdges()` reads as a flag. Setters with no
    // default, such as `Visible` and `UseAtlas`, must be told the value.
    ImageBuilder OnlyEdges(Setting<bool> value = true) const;
    ImageBuilder Clipping(Setting<bool> value = true) const;
    ImageBuilder UseAtlas(Setting<bool> value) const;
    ImageBuilder Rotation(Setting<Image::Rotation> value) const;
    ImageBuilder PixelScale(Setting<Float2> value) const;
    // Reads both numbers once. A parameter's field passed here without `Use` is a literal and is
    // not followed; to follow one, bind a `Float2` to the overload above.
    ImageBuilder PixelScale(float x, float y) const { return PixelScale(Float2(x, y)); }
    ImageBuilder Pivot(Setting<Float2> value) const;
    ImageBuilder Pivot(float x, float y) const { return Pivot(Float2(x, y)); }
    ImageBuilder Alignment(Setting<Float2> value) const;
    ImageBuilder Alignment(float x, float y) const { return Alignment(Float2(x, y)); }
    // The type carries its namespace because `FillMode` means this method within the class.
    ImageBuilder FillMode(Setting<Pravix::FillMode> value) const;
    ImageBuilder FillAmount(Setting<float> value) const;
    ImageBuilder FillAngle(Setting<float> value) const;
    /// A gradient is only stored until `UseGradient` switches it on.
    ImageBuilder Gradient(Kandrel::Color min, Kandrel::Color max, Axle axle) const;
    // Follows a whole `LinearGradient` field when given `Use`; the overload above takes fixed
    // colours.
    ImageBuilder Gradient(Setting<LinearGradient> value) const;
    ImageBuilder UseGradient(Setting<bool> value = true) const;
};

// Has the colour, visibility and gradient setters of `ImageBuilder`, without those for modes,
// seams and fills.
class GeometryBuilder : public PartBuilderBase<GeometryBuilder, Geometry> {
public:
    using PartBuilderBase::PartBuilderBase;

    GeometryBuilder Color(Setting<Kandrel::Color> value) const;
    GeometryBuilder Visible(Setting<bool> value) const;
    /// A gradient is only stored until `UseGradient` switches it on.
    GeometryBuilder Gradient(Kandrel::Color min, Kandrel::Color max, Axle axle) const;
    GeometryBuilder Gradient(Setting<LinearGradient> value) const;
    GeometryBuilder UseGradient(Setting<bool> value = true) const;
};

// Settings of text type take a string literal without copying it, and `Value` makes the
// `std::string` when the setting is applied. The setting must therefore be used within the
// expression that creates it.
class TextBuilder : public PartBuilderBase<TextBuilder, Text> {
public:
    using PartBuilderBase::PartBuilderBase;

    TextBuilder Color(Setting<Kandrel::Color> value) const;
    TextBuilder Visible(Setting<bool> value) const;
    TextBuilder TextId(Setting<std::string> value) const;
    TextBuilder Font(Setting<std::string> value) const;
    TextBuilder LocalizedFont(Setting<bool> value) const;
    TextBuilder Preset(Setting<std::string> value) const;
    // A literal may be any type that converts to float, so `Size(24)` stores 24.0f. A parameter
    // must match exactly: an int field gives a `Setting<int>`, which does not convert, and needs
    // `Use` with a lambda that returns a float.
    TextBuilder Size(Setting<float> value) const;
    TextBuilder Weight(Setting<float> value) const;
    TextBuilder AutoSize(Setting<bool> value = true) const;
    TextBuilder AutoSizeMin(Setting<float> value) const;
    TextBuilder AutoSizeMax(Setting<float> value) const;
    // Takes the alignment nested in `Text`, unlike `ScrollerBuilder::AlignH`, which takes the one
    // of the namespace.
    TextBuilder AlignH(Setting<Text::HorizontalAlignment> value) const;
    TextBuilder AlignV(Setting<Text::VerticalAlignment> value) const;
    TextBuilder Left() const;
    TextBuilder Center() const;
    TextBuilder Right() const;
    TextBuilder Top() const;
    TextBuilder Middle() const;
    TextBuilder Bottom() const;
    // `Wrap()` alone asks for `WRAP`; any other mode has to be named.
    TextBuilder Wrap(Setting<Text::WrapMode> value = Text::WrapMode::WRAP) const;
    TextBuilder Case(Setting<CaseConversion> value) const;
    TextBuilder Uppercase() const;
    TextBuilder LineSpace(Setting<float> value) const;
    TextBuilder CharacterSpace(Setting<float> value) const;
    TextBuilder DigitMonospace(Setting<float> value) const;
    TextBuilder OtherMonospace(Setting<float> value) const;
    TextBuilder OutlineWidth(Setting<float> value) const;
    TextBuilder OutlineColor(Setting<Kandrel::Color> value) const;
    // Defaults to on, so `Underlay()` can open a run of the underlay setters that follow.
    TextBuilder Underlay(Setting<bool> value = true) const;
    TextBuilder UnderlayWeight(Setting<float> value) const;
    TextBuilder UnderlayColor(Setting<Kandrel::Color> value) const;
    TextBuilder UnderlaySoftness(Setting<float> value) const;
    TextBuilder UnderlayOffset(Setting<Float2> value) const;
    TextBuilder UnderlayOffset(float x, float y) const { return UnderlayOffset(Float2(x, y)); }
    TextBuilder UnderlayScale(Setting<Float2> value) const;
    TextBuilder UnderlayScale(float x, float y) const { return UnderlayScale(Float2(x, y)); }
    /// A gradient is only stored until `UseGradient` switches it on.
    TextBuilder Gradient(Kandrel::Color min, Kandrel::Color max, Axle axle) const;
    TextBuilder Gradient(Setting<LinearGradient> value) const;
    TextBuilder UseGradient(Setting<bool> value = true) const;
};

// Builds a `TransformModifier`. The pairs of floats are fixed values, and the `Float2` settings
// are the ones that can follow a parameter.
class TransformBuilder : public PartBuilderBase<TransformBuilder, TransformModifier> {
public:
    using PartBuilderBase::PartBuilderBase;

    TransformBuilder Enabled(Setting<bool> value) const;
    TransformBuilder Shear(Setting<Float2> value) const;
    TransformBuilder Shear(float x, float y) const { return Shear(Float2(x, y)); }
    // One float, unlike `ImageBuilder::Rotation`, which picks a value of `Image::Rotation`.
    TransformBuilder Rotation(Setting<float> value) const;
    TransformBuilder Scale(Setting<Float2> value) const;
    TransformBuilder Scale(float x, float y) const { return Scale(Float2(x, y)); }
    TransformBuilder Offset(Setting<Float2> value) const;
    TransformBuilder Offset(float x, float y) const { return Offset(Float2(x, y)); }
    TransformBuilder Pivot(Setting<Float2> value) const;
    TransformBuilder Pivot(float x, float y) const { return Pivot(Float2(x, y)); }
};

// Its one setter of its own is the switch; the rest comes from the base.
class ButtonBuilder : public PartBuilderBase<ButtonBuilder, Button> {
public:
    using PartBuilderBase::PartBuilderBase;

    ButtonBuilder Enabled(Setting<bool> value) const;
};

// The direction and the two alignments are separate properties, and setting one here does not call
// the setters of the others.
class ScrollerBuilder : public PartBuilderBase<ScrollerBuilder, Scroller> {
public:
    using PartBuilderBase::PartBuilderBase;

    ScrollerBuilder Enabled(Setting<bool> value) const;
    // Also takes a parameter, for a layout whose direction can change after building; `Horizontal`
    // is the fixed form.
    ScrollerBuilder Axle(Setting<Pravix::Axle> value) const;
    ScrollerBuilder Horizontal() const;
    ScrollerBuilder AlignH(Setting<HorizontalAlignment> value) const;
    ScrollerBuilder AlignV(Setting<VerticalAlignment> value) const;
};

}  // namespace Pravix
