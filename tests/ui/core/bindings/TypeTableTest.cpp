/*
 * Checks the tables that describe types, their bindings and their written forms. The first test
 * walks the parts an element can have, makes them for the assignable types, and sends stored
 * defaults through setter and getter. Other tests look up single accessors by type and
 * one-character id, or turn types and values into text and back. Two tests fill tables of their
 * own, which keeps their made-up entries out of the shared default table.
 */
#include "foundation/util/TypeName.h"
#include "support/ui/GraphicsFixture.h"
#include "ui/core/bindings/DocumentEnums.h"
#include "ui/core/bindings/TypeTable.h"
#include "ui/core/bindings/ValueText.h"
#include "ui/core/config/LayoutParameters.h"
#include "ui/elements/controllers/Controller.h"
#include "ui/elements/layout/AnchoredPoint.h"
#include "ui/elements/layout/Ruler.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/text/TextStyle.h"

namespace Pravix {
namespace {

using namespace SerializeUtils;
using TypeTableTest = GraphicsFixture;

TEST_F(TypeTableTest, EveryPropertyOfEveryPartOfAnElementKeepsItsDefault) {
    int checked = 0;
    const auto check = [&](std::type_index type, const BindingTarget& target) {
        for (const auto& [id, binding] : TypeFeatures::GetBindings(type)) {
            // Bindings without a stored default have nothing to compare, and "gradient" is left
            // out by name.
            if (!binding.defaultValue || binding.name == "gradient") continue;
            const std::any value = TypeFeatures::GetDefaultValue(type, id);
            binding.setter.Set(value, target);
            // std::any has no comparison of its own, so both values are compared by their written
            // form.
            EXPECT_EQ(SerializeValue(binding.getter.Get(target)), SerializeValue(value)) << binding.name;
            ++checked;
        }
    };
    for (const auto& [id, part] : TypeFeatures::GetBindings(typeid(UIElement))) {
        // A part is made through `create` where it has one, otherwise through `change`; a part
        // with neither is passed over.
        const ReflectionMethod& make = part.create.IsValid() ? part.create : part.change;
        if (!make.IsValid()) continue;
        for (const TypeInfo* type : TypeTable::Default().GetAssignables(*make.generic)) {
            SCOPED_TRACE(type->fullName);
            // A new element for each type keeps parts made earlier from affecting the one under
            // test.
            const UIElement element = Box(10, 10);
            if (type->editorName == "input_field") element.CreateGraphics<Text>();
            const BindingTarget made = make.Invoke(element, type);
            // `create` returns the new part itself. After `change` the part has to be read back
            // from the element.
            check(type->type, part.create.IsValid() ? made : part.getter.Get<BindingTarget>(element));
            if (!part.remove.IsValid()) continue;
            // Removal must be told which part is meant: an empty argument list is refused, and
            // naming the part takes it out of the element's list.
            EXPECT_THROW(part.remove.Invoke(element, {}), std::invalid_argument);
            part.remove.Invoke(element, std::array{made});
            EXPECT_EQ(std::ranges::count(part.getter.Get<std::vector<BindingTarget>>(element), made), 0);
        }
    }
    check(typeid(UIElement), Box(10, 10));
    // Guards against a pass in which the loops found little or nothing to check.
    EXPECT_GT(checked, 80);
    EXPECT_EQ(log.Text(engine::LogLevel::WARNING), "");
}

TEST_F(TypeTableTest, AccessorsConvertValuesAndRefuseOtherTargets) {
    const auto style = New<TextStyle>();
    const ReflectionSetter& size = *TypeFeatures::GetSetter(typeid(TextStyle), '6');
    // The setter accepts an int for this property, but a Float2 has no conversion and throws.
    size.Set(12, style.Get());
    EXPECT_EQ(style->Get(&TextProperties::size), 12);
    EXPECT_THROW(size.Set(Float2(1, 2), style.Get()), std::invalid_argument);
    TypeFeatures::GetOverride(typeid(TextStyle), '6')->Set(false, style.Get());
    EXPECT_FALSE(style->Overrides(&TextProperties::size));
    EXPECT_FALSE(TypeFeatures::GetOverride(typeid(TextStyle), 'M'));

    // A getter handed the wrong kind of target doesn't throw as the setter did for a wrong value:
    // it logs the mismatch and returns 0.
    EXPECT_EQ(TypeFeatures::GetGetter(typeid(TextStyle), '6')->Get<float>(ui.Screen()), 0);
    EXPECT_TRUE(log.Contains("Failed to get value: Type UIElement is not compatible with type TextStyle."));
    EXPECT_EQ(std::any_cast<int>(TypeFeatures::GetDefaultValue(typeid(UIElement), '5')), 0);

    const auto number = New<NumberParameter>();
    TypeFeatures::GetSetter(typeid(NumberParameter), '1')->Set(std::string("2.5"), number.Get());
    EXPECT_EQ(number->DefaultValue(), 2.5f);
}

TEST_F(TypeTableTest, TypesAndValuesHaveWrittenForms) {
    for (const TypeInfo& type : TypeTable::Default().TypeList()) {
        // Compares addresses, so parsing must return the table's own entry and not an equal copy.
        EXPECT_EQ(ParseType(SerializeType(type)), &type) << type.fullName;
    }
    EXPECT_EQ(SerializeType(*TypeTable::Default().Find(typeid(EnumParameter<Axle>))), "[e<[Pravix.Axle]>]");
    EXPECT_FALSE(ParseType("Q"));
    // Two of these values have a one-character id; the third is written as its name in brackets,
    // so the joined text needs no separators.
    EXPECT_EQ(SID(Ease::IN_OUT_BOUNCE) + SID(Alignment::MIN) + SID(InheritColor::ADD), "eN[ADD]");
    EXPECT_EQ(SerializeValue(DeserializeValue(typeid(AnchoredPoint), "0.5,1|2,3")), "0.5,1|2,3");
    EXPECT_EQ(SerializeValue(Dictionary{{"a", "b\tc"}}), "{\na:b\\tc\n}");
    EXPECT_EQ(CharToNumber(NumberToChar(36)), 36);
    EXPECT_THROW(CharToNumber('-'), FormatError);
}

TEST_F(TypeTableTest, NestedTemplateArgumentsAreReadWhole) {
    // These empty structs merely supply distinct type keys; what the entries describe is filled in
    // by hand below.
    struct PairTemplate {};
    struct PairOfImages {};
    struct PairOfPairs {};
    TypeTable types;
    // The references are held across later calls to Add, and the generic entries store their
    // addresses, so entries must stay in place as the table grows.
    TypeInfo& image = types.Add(typeid(Image));
    TypeInfo& pair = types.Add(typeid(PairTemplate));
    // The suffix with the number of arguments belongs to the stored name and is absent from the
    // written form.
    pair.fullName = "Pravix.Pair`2";
    TypeInfo& images = types.Add(typeid(PairOfImages));
    images.genericDefinition = &pair;
    images.genericArguments = {&image, &image};
    TypeInfo& pairs = types.Add(typeid(PairOfPairs));
    pairs.genericDefinition = &pair;
    pairs.genericArguments = {&images, &image};

    const std::string written = SerializeType(pairs);
    // The first argument contains a comma and brackets itself. Cutting at the first comma would
    // leave "[Pravix.Pair<[Pravix.Image]", so the reader has to follow the nesting.
    EXPECT_EQ(written, "[Pravix.Pair<[Pravix.Pair<[Pravix.Image],[Pravix.Image]>],[Pravix.Image]>]");
    EXPECT_EQ(ParseType(written, types), &pairs);
    EXPECT_EQ(ParseType(SerializeType(images), types), &images);
}

TEST_F(TypeTableTest, AValueOfAKnownTypeIsWrittenByThatType) {
    // An empty value is written as the type's default, here "HORIZONTAL" and further down "0" for
    // a float.
    EXPECT_EQ(SerializeValue(typeid(LinearGradient), {}), "HORIZONTAL");
    EXPECT_EQ(SerializeValue(typeid(LinearGradient), LinearGradient(Color::Red, Color::Blue, Axle::VERTICAL)),
              LinearGradient(Color::Red, Color::Blue, Axle::VERTICAL).ToString());
    EXPECT_EQ(SerializeValue(typeid(Axle), Axle::VERTICAL), "VERTICAL");
    EXPECT_EQ(SerializeValue(typeid(float), {}), "0");
    // A type with no parser falls back to its type name and leaves a log entry.
    EXPECT_EQ(SerializeValue(typeid(Ruler), {}), TypeName(typeid(Ruler)));
    EXPECT_TRUE(log.Contains("No parser for type: " + TypeName(typeid(Ruler))));
}

TEST_F(TypeTableTest, AnIdStaysWithItsFirstTypeAndHiddenTypesAreNotOffered) {
    TypeTable types;
    types.SetSid(types.Add(typeid(Image)), 'S');
    // The second claim on an id changes nothing but the log, which names the newcomer before the
    // holder.
    types.SetSid(types.Add(typeid(Grid)), 'S');
    EXPECT_EQ(types.SidToType('S')->fullName, "Pravix.Image");
    EXPECT_TRUE(log.Contains("Two types with same Serialize id: S -> Grid : Image"));

    // Both counts are exact, so adding a hidden type or an assignable controller to the default
    // table means updating them.
    EXPECT_EQ(TypeTable::Default().FindTypesWithAttribute(&TypeInfo::hidden).size(), 5u);
    EXPECT_EQ(TypeTable::Default().GetAssignables(typeid(Controller)).size(), 6u);
}

}  // namespace
}  // namespace Pravix
