/*
 * Covers small helpers for number texts, pooled strings, resource paths and the mouse position
 * within an element.
 */
#include "support/ui/GraphicsFixture.h"
#include "ui/core/config/LayoutParameters.h"
#include "ui/core/resources/Assets.h"
#include "ui/core/runtime/Utilities.h"
#include "ui/core/values/StringHash.h"

namespace Pravix {
namespace {

using UtilitiesTest = GraphicsFixture;

TEST_F(UtilitiesTest, NumbersAreWrittenIntoAnArrayThatIsReused) {
    std::vector<char> text;
    // The smallest int has no positive counterpart, so it cannot be written by simply changing its
    // sign.
    EXPECT_EQ(Extensions::ToCharArray(std::numeric_limits<int>::min(), text), 11);
    EXPECT_EQ(std::string(text.begin(), text.end()), "-2147483648");
    EXPECT_EQ(Extensions::ToCharArray(1234567, text, ','), 9);
    // The array never shrinks: it still has 11 places, the last two zeroed. Callers must go by the
    // returned length, here 9.
    EXPECT_EQ(std::string(text.begin(), text.end()), std::string("1,234,567\0\0", 11));
    EXPECT_EQ(Extensions::Length(-120, true), 4);
}

TEST_F(UtilitiesTest, TextsArePooledWithoutLimitButTheirLength) {
    const StringHash first = StringHash::ToHash("Play");
    // About 100,000 characters go into the pool, and "Play" must still be found in it afterwards.
    // A single text of 65536 is too long.
    for (int i = 0; i < 5; ++i) StringHash::ToHash(std::string(20000 + i, 'x'));
    EXPECT_EQ(first, StringHash::ToHash("Play"));
    EXPECT_NE(first, StringHash::ToHash("play"));
    EXPECT_THROW(StringHash::ToHash(std::string(65536, 'x')), std::invalid_argument);
}

TEST_F(UtilitiesTest, PathsAndReferences) {
    // The first "res" folder counts, and both kinds of slash separate folders. "resources" merely
    // starts with the name and does not match.
    EXPECT_EQ(Utils::RelativePath("res\\a/res/b", "res"), "a/res/b");
    EXPECT_EQ(Utils::RelativePath("x\\res\\a", "res"), "a");
    EXPECT_EQ(Utils::RelativePath("resources/a", "res"), std::nullopt);
    // Spaces are dropped everywhere, and a leading @ marks the path as relative. Nothing but
    // spaces gives no parameter at all.
    EXPECT_EQ(ParameterInput::Parse(" @ a b")->ParameterPath(), "@ab");
    EXPECT_TRUE(ParameterInput::Parse(" @a")->Relative());
    EXPECT_FALSE(ParameterInput::Parse("  "));
    EXPECT_TRUE(Assets(New<Testing::TestResources>()).LoadTexture("4x4"));
}

TEST_F(UtilitiesTest, TheMouseIsMeasuredFromTheElement) {
    const UIElement box = Box(50, 50, {100, 200});
    ui.MoveTo({110, 230});
    // 110 - 100 and 230 - 200.
    EXPECT_EQ(ElementExtensions::MousePosition(box), Float2(10, 30));
}

}  // namespace
}  // namespace Pravix
