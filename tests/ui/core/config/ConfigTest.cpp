/*
 * Checks the settings store of the UI, its text conversion and its pooled native memory. The store
 * tests get a fresh manager each and follow parameters from dotted path to alternatives, listeners
 * and renames. Faulty input is judged by the logged message as well as by the result, so the
 * message texts matter here. The pool tests need no manager and work with handles, whose index and
 * version decide whether they still reach a slot.
 */
#include <gtest/gtest.h>

#include "support/common/LeakCheck.h"
#include "support/engine/LogCapture.h"
#include "support/ui/UITestContext.h"
#include "ui/core/config/AssemblyParam.h"
#include "ui/core/config/ConfigManager.h"
#include "ui/core/config/NativePool.h"
#include "ui/core/config/SerializeUtils.h"

namespace Pravix {
namespace {

// The value 0 is not listed first, which lets the conversion test tell a default of value 0
// (CENTER) from the first name (RIGHT).
enum class Place { RIGHT = 2, CENTER = 0, BEHIND = -1 };
ENUM_NAMES(Place, RIGHT, CENTER, BEHIND)

struct ConfigTest : testing::Test {
    Testing::LeakCheck leaks;
    Testing::LogCapture log;
    Ptr<ConfigManager> configs = New<ConfigManager>();
};

TEST_F(ConfigTest, PathsAreLowerCasedAndChecked) {
    ParameterInt* parameter = configs->CreateParameter<int>("@A.b.C.d", 3);
    // The stored path splits at its first and last dot: @A.b.C.d becomes config a, collection b.c
    // and name d. Get compares these parts as given, without lower-casing them.
    EXPECT_EQ(configs->Get<int>({"a", "b.c", "d"}), parameter);
    EXPECT_EQ(configs->Get<int>({"A", "b.c", "d"}), nullptr);
    EXPECT_EQ(configs->GetParam<int>(parameter->Id()), parameter);
    // A path needs a config, a collection and a name, none of them empty: a.b has too few parts
    // and a..b an empty one.
    for (const char* path : {"a.b", "a..b", ".a.b", "a.b.", "@"}) EXPECT_EQ(configs->SetInt(path, 1), nullptr);
    EXPECT_EQ(log.Count("Invalid UIConfig path: "), 5);
    EXPECT_EQ(configs->SetFloat("a.b.c.d", 1), nullptr);
    EXPECT_TRUE(log.Contains("Parameter already exists: a.b.c.d"));
}

TEST_F(ConfigTest, ListenersFollowTheFirstActiveAlternative) {
    ParameterFloat& size = *configs->SetFloat("ui.text.size", 1);
    std::vector<float> heard;
    size.AddListener(configs.Get(), [&](float value) { heard.push_back(value); });
    size.SetValue(2, "tablet");
    configs->AddKey("large", "ui");
    size.SetValue(3, "large");
    // The order of the values decides, not that of the keys: tablet got its value before large, so
    // 2 replaces 3 although its key is added later.
    configs->AddKey("tablet", "ui");
    // This changes the DEFAULT value, which stays unheard until both alternatives are gone.
    configs->SetFloat("ui.text.size", 4);
    size.RemoveValue("tablet");
    configs->RemoveKey("large", "ui");
    EXPECT_EQ(heard, (std::vector<float>{1, 3, 2, 3, 4}));
    EXPECT_EQ(size.GetValue("DEFAULT"), Boxed(4.0f));
}

TEST_F(ConfigTest, RenamingAndRemovalKeepPathsAndIdsTrue) {
    const Ptr<ParameterString> parameter = configs->SetString("a.b.c", "text");
    configs->CreateConfig("taken");
    EXPECT_FALSE(configs->ChangeConfigName("a", "taken"));
    EXPECT_TRUE(configs->ChangeConfigName("a", "x") && configs->ChangeParameterName("x.b.c", "z"));
    EXPECT_EQ(configs->GetString(parameter->GetPath()), "text");
    configs->RemoveCollection("x", "b");
    EXPECT_FALSE(configs->HasParamWithId(parameter->Id()));
}

TEST_F(ConfigTest, MalformedTextIsNotConverted) {
    using namespace SerializeUtils;
    EXPECT_EQ(TryDeserialize<float>("1.5"), 1.5f);
    EXPECT_FALSE(TryDeserialize<float>("1,5"));
    EXPECT_FALSE(TryDeserialize<int8_t>("200"));
    EXPECT_FALSE(TryDeserialize<long double>("1"));
    EXPECT_EQ(log.Count("Could not parse"), 2);
    EXPECT_TRUE(log.Contains("No parser for type: long double"));

    EXPECT_EQ(Deserialize<Bounds>(Serialize(Lrtb(1, 2, 3, 4))), Lrtb(1, 2, 3, 4));
    EXPECT_EQ(Serialize(std::string("a\r\n\tb")), "a\\n\\tb");
    EXPECT_EQ(Deserialize<Place>("right"), Place::RIGHT);
    EXPECT_THROW(Deserialize<Place>("left"), FormatError);
    // Only the first colon splits, so c holds d:e. An empty value is kept, an empty key is
    // skipped, and the closing brace ends the reading before f.
    EXPECT_EQ(Deserialize<Dictionary>("a:1\nb:\n:x\nc:d:e\n}\nf:2"), (Dictionary{{"a", "1"}, {"b", ""}, {"c", "d:e"}}));
    EXPECT_EQ(New<EnumParameter<Place>>()->DefaultValue(), Place::CENTER);
}

TEST_F(ConfigTest, AnIntegerTakesOneSignAndAValueWithoutACodecIsWrittenAsItsOwnText) {
    using namespace SerializeUtils;
    EXPECT_EQ(TryDeserialize<int>(" +5 "), 5);
    EXPECT_EQ(TryDeserialize<int16_t>("-5"), -5);
    for (const char* text : {"+-5", "++5", "-+5", "+"}) EXPECT_FALSE(TryDeserialize<int>(text)) << text;
    EXPECT_FALSE(TryDeserialize<uint32_t>("+-5"));
    EXPECT_TRUE(log.Contains("Could not parse int: +-5"));

    struct Unwritable {
        std::string ToString() const { return "own text"; }
    };
    EXPECT_EQ(Serialize(Unwritable()), "own text");
    EXPECT_TRUE(log.Contains("No serializer for type: "));
    EXPECT_FALSE(log.Contains("No parser for type: "));
}

TEST(NativePoolTest, AReusedSlotIsClearedAndItsOldHandlesAreNull) {
    Unsafe::NativePool<Unsafe::UIElement2::Data> pool;
    const auto first = pool.From();
    Unsafe::UIElement2(first).SetValue(7);
    EXPECT_EQ(first.Ref().value, 7);
    EXPECT_EQ(pool.From().index, 1);
    pool.To(first);
    EXPECT_THROW(pool.To(first), InvalidOperationError);
    const auto again = pool.From();
    // Slot 0 is handed out again with its value cleared from 7 to 0. Its version is now 2, which
    // is why the first handle reads as null.
    EXPECT_EQ(std::tuple(again.index, again.version, again.Ref().value), std::tuple(0, 2, 0));
    EXPECT_TRUE(first.IsNull());
}

TEST(NativePoolTest, BlocksAndViewsCheckTheirBounds) {
    Testing::UITestContext ui;
    Unsafe::MemoryManager<int> block(ui.Core(), 1);
    Unsafe::PointerList<int>::Data data{1, {&block.Get()}};
    EXPECT_THROW(block.Get(), std::out_of_range);
    const Unsafe::PointerList<int> view(data);
    EXPECT_THROW(view[1], std::out_of_range);
    // A view made before the instance number changed refuses even Length().
    ++data.instance;
    EXPECT_THROW(view.Length(), InvalidOperationError);
}

}  // namespace
}  // namespace Pravix
