// How documents name enumerations and the parameters of a layout.

#include "ui/core/bindings/DocumentEnums.h"
#include "ui/core/bindings/TypeBuilder.h"
#include "ui/core/config/LayoutParameters.h"

namespace Pravix {

namespace {

/// Stands for the template `EnumParameter` itself.
struct EnumParameterTemplate {};

// Shared by plain and enumeration parameters. Order 2 puts the value after "Id", which has order 1
// in the base.
template <class Param>
void DeclareDefaultValue(TypeBuilder<Param, AssemblyParamBase>& type) {
    type.Property('1', "Default Value", ACCESSORS(DefaultValue, SetDefaultValue)).Order(2);
}

template <class Param>
void DeclareParameter(TypeTable& types, char sid, std::string_view editorName) {
    TypeBuilder<Param, AssemblyParamBase> type(types, sid, editorName);
    DeclareDefaultValue(type);
}

template <class Enum>
TypeInfo& DeclareEnum(TypeTable& types, std::string_view sids = {}) {
    TypeInfo& type = types.Add(typeid(Enum));
    // These conversions let code that holds only a number or a `std::any` handle the enumeration.
    // `toNumber` needs an `any` that holds exactly this `Enum`; even a plain `int` throws
    // `std::bad_any_cast`.
    type.enumeration = {&EnumTableOf(Enum()), sids, [](int64_t number) { return std::any(static_cast<Enum>(number)); },
                        [](const std::any& value) { return static_cast<int64_t>(std::any_cast<Enum>(value)); }};
    return type;
}

/// An enumeration that can be the type of a parameter.
template <class Enum>
void DeclareParameterEnum(TypeTable& types, std::string_view editorName, std::string_view sids = {}) {
    // The reference stays good while the parameter is added below, because entries of the table
    // never move. `genericArguments` relies on that too.
    TypeInfo& enumeration = DeclareEnum<Enum>(types, sids);
    enumeration.editorName = editorName;

    TypeBuilder<EnumParameter<Enum>, AssemblyParamBase> parameter(types);
    // This builder was given no id, so it has to be made creatable explicitly. The parameter is
    // tied to the template, which has the id 'e', and to its enumeration by the two generic
    // fields.
    DeclareDefaultValue(parameter.Creatable());
    parameter.Info().genericDefinition = types.Find(typeid(EnumParameterTemplate));
    parameter.Info().genericArguments = {&enumeration};
}

}  // namespace

void DeclareParameterTypes(TypeTable& types) {
    TypeBuilder<AssemblyParamBase>(types).Property('0', "Id", ACCESSORS(Name, SetName)).Order(1);
    // All types share one set of ids, and case matters: 's' is the string parameter, while 'S' is
    // an image.
    DeclareParameter<BooleanParameter>(types, 'b', "boolean");
    DeclareParameter<ColorParameter>(types, 'c', "color");
    DeclareParameter<LinearGradientParameter>(types, 'l', "linear_gradient");
    DeclareParameter<NumberParameter>(types, 'n', "number");
    DeclareParameter<BoundsParameter>(types, 'o', "bounds");
    DeclareParameter<StringParameter>(types, 's', "string");
    DeclareParameter<Vector2Parameter>(types, 'v', "vector2");

    // Must be added before the enumeration parameters, which look it up and would otherwise store
    // a null definition. The name is set by hand, in the .NET notation for a generic type with one
    // argument, since the placeholder's own name would not match it.
    TypeInfo& enumParameter = types.Add(typeid(EnumParameterTemplate));
    enumParameter.fullName = "Pravix.EnumParameter`1";
    types.SetSid(enumParameter, 'e');

    // Ids go by position in the enumeration's table: 'N' is the first member, 'C' the second, 'X'
    // the third. Reordering members there changes what existing documents mean.
    DeclareParameterEnum<Alignment>(types, "alignment_enum", "NCX");
    DeclareParameterEnum<Axle>(types, "axle_enum", "HV");
    DeclareParameterEnum<Ease>(types, "ease_enum", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");
    DeclareParameterEnum<FillMode>(types, "fill_mode_enum", "AB");
    DeclareParameterEnum<HorizontalAlignment>(types, "horizontal_alignment_enum", "LCR");
    DeclareParameterEnum<Image::Mode>(types, "image_mode_enum", "ABCDE");
    DeclareParameterEnum<Image::Rotation>(types, "image_rotation_enum", "ABCD");
    DeclareParameterEnum<InheritColor>(types, "inherit_color_enum");
    DeclareParameterEnum<LayerOrigin>(types, "layer_origin_enum");
    DeclareParameterEnum<ScreenOrientation>(types, "screen_orientation_enum", "LRPU");
    DeclareParameterEnum<TextHorizontalAlignment>(types, "text_horizontal_alignment_enum", "LCR");
    DeclareParameterEnum<TextOverflow>(types, "text_overflow_enum", "OTC");
    DeclareParameterEnum<TextVerticalAlignment>(types, "text_vertical_alignment_enum", "TMB");
    DeclareParameterEnum<TextWrapMode>(types, "text_wrap_mode_enum", "ABC");
    DeclareParameterEnum<VerticalAlignment>(types, "vertical_alignment_enum", "TMB");

    // The enumerations from here on get no editor name and no parameter type.
    DeclareEnum<CaseConversion>(types, "OUL");
    DeclareEnum<GridOverflow>(types);
    DeclareEnum<Origin>(types);
    DeclareEnum<PixelSnapMode>(types, "ORFC");
    DeclareEnum<Space>(types, "LG");
    DeclareEnum<ViewportMode>(types, "OI");
}

}  // namespace Pravix
