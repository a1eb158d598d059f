/*
 * Checks text from its style and markup down to the rows, quads and pixels that come out. The
 * Texts fixture runs a UI with a small translation source, and TextOn gives an element a text of
 * size 20, whose round character measures let expected widths and positions be worked out by hand.
 * Queries such as row count, character position and current size are made straight after a setter,
 * while quads, mesh and pixels are read after a step. Styles pass values from a master to the
 * styles below it, and texts follow the presets they name.
 */
#include "support/ui/CountingGraphics.h"
#include "support/ui/GraphicsFixture.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/resources/LocalizationManager.h"
#include "ui/core/resources/ResourceManager.h"
#include "ui/core/resources/TextCatalogue.h"
#include "ui/core/resources/TextStyleManager.h"
#include "ui/core/resources/TextureAtlas.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/text/TextStyle.h"
#include "ui/elements/text/TextTags.h"
#include "ui/elements/tree/UIRect.h"

namespace Pravix {
namespace {

using P = TextProperties;

/// At this size a character is 10 wide and a row 24 high.
Text& TextOn(UIElement element, std::string_view content) {
    auto& text = element.CreateGraphics<Text>();
    text.SetSize(20);
    text.SetContent(content);
    return text;
}

// A style reads a property from its master until it overrides it. Two changes in the master with
// no read between them raise the style's version by one.
TEST(TextStyle, InheritsWhatItDoesNotOverrideAndRefusesCycles) {
    const auto preset = New<TextStyle>("preset");
    const auto style = New<TextStyle>("style");
    style->SetMaster(preset.Get());
    const int version = style->Version();
    preset->Set(&P::size, 40);
    preset->Set(&P::weight, 1);
    EXPECT_EQ(style->Get(&P::size), 40);
    EXPECT_EQ(style->Version(), version + 1);

    // Setting the value that is already inherited still counts as a change, since it creates an
    // override; only the second call changes nothing. That override keeps 40 when the master goes
    // back to its defaults, and dropping it reveals the master's 32.
    EXPECT_TRUE(style->Set(&P::size, 40));
    EXPECT_FALSE(style->Set(&P::size, 40));
    preset->Init();
    EXPECT_EQ(style->Get(&P::size), 40);
    style->SetOverride(&P::size, false);
    EXPECT_EQ(style->Get(&P::size), 32);

    EXPECT_FALSE(preset->SetMaster(style.Get()));
    EXPECT_FALSE(preset->SetMaster(preset.Get()));
}

// One object serves as translation provider and as catalogue. GetString hands back the id when it
// has no translation, so HasString is needed to tell a missing text from one that reads like its
// id.
struct Translations final : Object, ILocalizationProvider, ITextCatalogue {
    std::string GetCurrentLocale() const override { return "en"; }
    std::string GetString(const std::string& id, int) const override {
        if (id != "hello") return id;  // "BMX" reads the same in every language
        // The language is asked of the core in use at the moment of the call, so the same id gives
        // another text after a change of language. Require needs such a core to be there.
        return PravixCore::Require().Localizations().CurrentLanguage() == "en" ? "Hello" : "Hi";
    }
    bool HasString(const std::string& id) const override { return id == "hello" || id == "BMX"; }
};

struct Texts : GraphicsFixture {
    Texts() : GraphicsFixture(Translated()) {}

    // Static, because it runs before the base it supplies with options has been constructed.
    static Testing::UITestContext::Options Translated() {
        auto options = Testing::TestResources::Options();
        // The old configure function is copied into the new one before being replaced, and runs
        // first, so that the provider set here is the one that stays.
        options.configure = [configure = options.configure](PravixBuilder& builder) {
            configure(builder);
            builder.localizationProvider = New<Translations>();
        };
        return options;
    }
};

TEST_F(Texts, TagsAreReadAndEverythingElseIsShown) {
    // Widths follow from 10 per character shown. Tag names ignore case and may have spaces around
    // them, but "<br/>" and "<x=1>" are no tags and count as 6 and 5 characters. The 20x10 picture
    // is scaled to the text size, 40 by 20, and two digits make it 60. Spaces at the end of a row
    // add no width, and "\r\n" is a single break.
    const struct {
        std::string content;
        float width;
        int rows;
    } cases[]{{"a<b>c</B>", 20, 1}, {"a < b", 50, 1},       {"a< br >b</br>c", 10, 3},
              {"a<br/>", 60, 1},    {"<x=1>", 50, 1},       {"<s=20x10>10", 60, 1},
              {"ab  \r\nc", 20, 2}, {"é\U0001F600", 30, 1}, {EscapeTags("<s=20x10>"), 90, 1}};

    Text& text = TextOn(Box(500, 500), "");
    for (const auto& [content, width, rows] : cases) {
        text.SetContent(content);
        EXPECT_FLOAT_EQ(text.GraphicsSize(Axle::HORIZONTAL, false, 0, 0), width) << content;
        EXPECT_EQ(text.GetRowCount(), rows) << content;
    }

    // With tags off, the seven characters become seven quads, and the picture named in the tag is
    // not even requested from the atlas.
    text.SetTagsEnabled(false);
    text.SetContent("<s=3x3>");
    ui.Step();
    EXPECT_EQ(text.Quads().size(), 7u);
    EXPECT_FALSE(ui.Core().UI().DefaultTextureAtlas().HasFrame("3x3"));
}

TEST_F(Texts, WritesNumbers) {
    Text& text = TextOn(Box(10, 10), "");
    text.SetContent(1234567, ',');
    EXPECT_EQ(text.ContentString(), "1,234,567");
    text.SetContent(2.5f);
    EXPECT_EQ(text.ContentString(), "2.5");
    // The type of the second argument picks the meaning: an integer is the number of decimals, so
    // 2.75 rounds to 3, while a character separates the thousands and drops the fraction, as with
    // 1234.25 below.
    text.SetContent(2.75f, 0);
    EXPECT_EQ(text.ContentString(), "3");
    text.SetContent(1234.25f, '.');
    EXPECT_EQ(text.ContentString(), "1.234");
}

TEST_F(Texts, WrapsAlignsAndJustifies) {
    Text& text = TextOn(Box(60, 100), "aa bb cc\nlongerthanarow");
    text.SetWrapping(Text::WrapMode::WRAP);
    text.SetHorizontalAlignment(Text::HorizontalAlignment::RIGHT);
    // "aa bb" is 50 wide and fits in 60, "cc" moves to a second row, and the long word has the
    // third to itself. Aligned right, the rows start at 60 - 50 = 10 and 60 - 20 = 40.
    EXPECT_EQ(text.GetRowCount(), 3);
    EXPECT_EQ(text.GetCharacterPosition(0), Float2(10, 84));
    EXPECT_EQ(text.GetCharacterPosition(6), Float2(40, 60));
    EXPECT_EQ(text.FindClosestCharacter({55, 65}), 7);
    // The lines hold 8 and 14 characters and the break takes no index, so the last index is 21.
    EXPECT_FALSE(text.GetCharacterRect(22));
    EXPECT_FLOAT_EQ(text.GraphicsSize(Axle::VERTICAL, false, 60, 60), 72);
    // Line space is a share of the text size and goes between rows: two gaps of 0.1 * 20 add 4 to
    // 72.
    text.SetLineSpace(0.1f);
    EXPECT_FLOAT_EQ(text.GraphicsSize(Axle::VERTICAL, false, 60, 60), 76);
    text.SetLineSpace(0);

    text.SetWrapping(Text::WrapMode::JUSTIFY);
    // The 10 left over in the row widen its one space to 20, so "bb" starts at 40 and ends at the
    // edge.
    EXPECT_EQ(text.GetCharacterPosition(3), Float2(40, 84));
    text.SetContent("aaaa bbbb");
    EXPECT_EQ(text.GetBounds(), Lbrt(20, 56, 70, 104)) << "a row of one word has nothing to stretch";
}

TEST_F(Texts, AutosizeFillsTheElement) {
    // A character is half the size wide and a row 1.2 times the size high. Four characters in 100
    // give 50, and two rows in 72 give 30. Without a tighter limit the size stops at 100, and
    // without room at 10. In the last case 40 makes two rows of 48, which fill the 96.
    const struct {
        Float2 box;
        std::string content;
        Text::WrapMode wrapping;
        float size;
    } cases[]{{{100, 500}, "abcd", Text::WrapMode::OFF, 50},      {{500, 72}, "a\nb", Text::WrapMode::OFF, 30},
              {{900, 900}, "a", Text::WrapMode::OFF, 100},        {{0, 0}, " ", Text::WrapMode::OFF, 10},
              {{100, 500}, "abcd efg", Text::WrapMode::WRAP, 50}, {{100, 96}, "abcd efg", Text::WrapMode::WRAP, 40}};

    for (const auto& [box, content, wrapping, size] : cases) {
        Text& text = TextOn(Box(box.x, box.y), content);
        text.SetAutoSizeEnabled(true);
        text.SetWrapping(wrapping);
        EXPECT_NEAR(text.CurrentSize(), size, 0.1f) << content;
    }

    // The element takes its size from the text, so the room to fill is that of its parent. A
    // maximum of 0 lifts the cap, and four characters reach a width of 300 at size 150.
    const UIElement free = UIElement::Create(Box(300, 500), GraphicsSize(), GraphicsSize());
    Text& text = TextOn(free, "abcd");
    text.SetAutoSizeEnabled(true);
    text.SetAutoSizeMax(0);
    EXPECT_FLOAT_EQ(free.Data().Width(), 300);
}

TEST_F(Texts, PlacesTheBlockAndEachRowByTheAlignments) {
    using H = Text::HorizontalAlignment;
    using V = Text::VerticalAlignment;
    // Positions lie 8 above the bottom of a row. In the middle, the block of 48 has its top at 74,
    // so the first row gives 74 - 24 + 8 = 58. Index 3 is the "c", as the space where the row
    // wraps keeps its index.
    const struct {
        H horizontal;
        V vertical;
        Float2 firstRow;
        Float2 secondRow;
    } cases[]{{H::LEFT, V::TOP, {0, 84}, {0, 60}},
              {H::CENTER, V::MIDDLE, {5, 58}, {10, 34}},
              {H::RIGHT, V::BOTTOM, {10, 32}, {20, 8}}};

    // Rows of 20 and 10 wide, 48 high together, in a box of 30 by 100.
    Text& text = TextOn(Box(30, 100), "ab c");
    text.SetWrapping(Text::WrapMode::WRAP);
    for (const auto& [horizontal, vertical, firstRow, secondRow] : cases) {
        text.SetAlignment(horizontal, vertical);
        EXPECT_EQ(text.GetCharacterPosition(0), firstRow) << static_cast<int>(vertical);
        EXPECT_EQ(text.GetCharacterPosition(3), secondRow) << static_cast<int>(vertical);
    }

    // Five rows of 24 in 100: the last one lies below the element.
    text.SetAlignment(H::LEFT, V::TOP);
    text.SetContent("a\nb\nc\nd\ne");
    text.SetVerticalOverflow(Text::Overflow::TRUNCATE);
    ui.Step();
    // Four rows take 96 of the 100. The quad of the fifth stays in the list and is only marked
    // invisible.
    EXPECT_EQ(std::ranges::count(text.Quads(), true, &Quad::isVisible), 4);
}

TEST_F(Texts, QuadsCarryTheStyle) {
    Text& text = TextOn(Box(15, 100), "a<c=#FF0000><b>b</b></c>c");
    text.SetOutline(0.5f, Color::Blue);
    text.SetUnderlayEnabled(true);
    text.SetUnderlayOffset(0.1f, 0);
    text.SetHorizontalOverflow(Text::Overflow::CLIP);
    ui.Step();

    const auto quads = text.Quads();
    // The underlays of the three characters come first and their faces after them, so quads 0 and
    // 3 both belong to "a". The underlay is moved right by 0.1 * 20 = 2.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_TRUE(Covers(quads[0], Lbrt(1, 82, 13, 98)));
    // The face of "b" would run from 9 to 21 and is cut at the element's edge, 15; "c" starts
    // beyond that edge and is hidden.
    EXPECT_TRUE(Covers(quads[4], Lbrt(9, 82, 15, 98)));
    EXPECT_FALSE(quads[5].isVisible);

    const VertexData plain = quads[3].Data(0);
    EXPECT_FLOAT_EQ(plain.sdf2, 0.25f);
    // This comparison is exact, so the expected value must keep its order of float operations;
    // another order may differ in the last bit.
    EXPECT_EQ(plain.sdf1, (1 - 0.75f) * (0.9f - 0.1f) + 0.1f - 0.25f * 0.333f);
    EXPECT_NEAR(plain.sdf3, plain.sdf1 + 0.4f, 1e-6f);
    EXPECT_EQ(plain.rgba1, Color256::Blue);
    EXPECT_EQ(quads[4].Data(0).rgba0, Color256::Red);
    EXPECT_NEAR(quads[4].Data(0).sdf1, plain.sdf1 - 0.185f * 0.4f, 1e-6f);

    text.SetHorizontalOverflow(Text::Overflow::TRUNCATE);
    ui.Step();
    // Truncation drops characters that do not fit whole. Only "a" is left, with an underlay and a
    // face of six indices each.
    EXPECT_EQ(text.MeshData().IndexCount(), 2 * 6);
}

TEST_F(Texts, ResolvesEverythingOnceAttachedAndFollowsChanges) {
    const auto preset = New<TextStyle>("title");
    preset->Set(&P::size, 40);
    preset->Set(&P::font, "boxes");
    ui.Core().TextStyleManager().AddTextStyle(preset);

    // With no core in use, the preset, font and translation cannot be looked up yet, so the text
    // has to keep the names until it is attached. Use() below is paired with EndUse() at the end.
    PravixCore::Reset();
    const UIElement element = UIElement::Create({}, GraphicsSize(), GraphicsSize());
    auto& text = element.CreateGraphics<Text>();
    text.SetStylePreset("title");
    text.SetDefaultContent("x");
    text.SetLocalizationId("hello");
    ui.Core().Use();

    ui.Screen().Data().AttachChild(element.Data(), 0);
    ui.Step();
    EXPECT_EQ(text.FontName(), "boxes");
    // "Hello" at size 40 is 5 * 20 = 100 wide. After both changes, "Hi" at size 10 is 2 * 5 = 10.
    EXPECT_FLOAT_EQ(element.Data().Width(), 100);

    ui.Core().Localizations().ChangeLanguage("de");
    preset->Set(&P::size, 10);
    ui.Step();
    EXPECT_EQ(text.ContentString(), "Hi");
    EXPECT_FLOAT_EQ(element.Data().Width(), 10);
    ui.Core().EndUse();
}

using CountingText = CountingGraphics<Text>;

TEST_F(Texts, SettersScheduleWhatTheyChange) {
    const auto preset = New<TextStyle>("title");
    ui.Core().TextStyleManager().AddTextStyle(preset);
    // The cases run in order on one text, and each builds on the state left by those before it: a
    // colour set under a gradient redraws nothing only because the gradient was switched on
    // earlier. Moving or removing a case can change what later ones should expect.
    const struct {
        std::string what;
        std::function<void(Text&)> set;
        bool measured;
        bool redrawn;
    } cases[]{
        {"size", [](Text& t) { t.SetSize(30); }, true, true},
        {"autosize", [](Text& t) { t.SetAutoSizeEnabled(true); }, true, true},
        {"size under autosize", [](Text& t) { t.SetSize(40); }, false, false},
        {"min size under autosize", [](Text& t) { t.SetAutoSizeMin(12); }, true, true},
        {"no autosize", [](Text& t) { t.SetAutoSizeEnabled(false); }, true, true},
        {"max size without autosize", [](Text& t) { t.SetAutoSizeMax(50); }, false, false},
        {"colour", [](Text& t) { t.SetColor(Color::Red); }, false, true},
        {"gradient without its use", [](Text& t) { t.SetGradient(Color::Red, Color::Blue, Axle::VERTICAL); }, false,
         false},
        {"use of the gradient", [](Text& t) { t.SetUseGradient(true); }, false, true},
        {"colour under a gradient", [](Text& t) { t.SetColor(Color::Green); }, false, false},
        {"gradient", [](Text& t) { t.SetGradient(Color::Red, Color::Green, Axle::VERTICAL); }, false, true},
        {"a new gradient of the same colours", [](Text& t) { t.SetGradient(Color::Red, Color::Green, Axle::VERTICAL); },
         false, true},
        {"the same outline colour", [](Text& t) { t.SetOutlineColor(Color::Black); }, false, true},
        {"the same underlay", [](Text& t) { t.SetUnderlay(Color::Black, 0, 0); }, false, true},
        {"the same underlay scale", [](Text& t) { t.SetUnderlayScale(1); }, false, true},
        {"preset", [](Text& t) { t.SetStylePreset("title"); }, true, true},
        {"the same preset", [](Text& t) { t.SetStylePreset("title"); }, false, false},
    };

    const UIElement element = UIElement::Create(ui.Screen(), GraphicsSize(), GraphicsSize());
    auto& text = element.CreateGraphics<CountingText>();
    text.SetContent("ab");
    for (const auto& [what, set, measured, redrawn] : cases) {
        // This step settles what the previous case left pending, so that the counters, cleared
        // next, record the work of one setter alone.
        ui.Step();
        text.measures = text.recalculations = 0;
        set(text);
        ui.Step();
        EXPECT_EQ(text.measures > 0, measured) << what;
        EXPECT_EQ(text.recalculations > 0, redrawn) << what;
    }
    EXPECT_FLOAT_EQ(text.CurrentSize(), 40) << "the size set under autosize";

    text.SetTextOffset(1, 0);
    EXPECT_TRUE(text.IsDirty());
}

TEST_F(Texts, AutosizeCapsOnlyAtAMaximumThatCounts) {
    Text& text = TextOn(Box(100, 500), "abcd");
    text.SetAutoSizeEnabled(true);
    // So small a maximum counts as none, and the width alone decides: 100 / (4 * 0.5) = 50. Empty
    // text has nothing to fit and takes the maximum itself, or 0 where there is none.
    text.SetAutoSizeMax(0.00005f);
    EXPECT_NEAR(text.CurrentSize(), 50, 0.1f);
    text.SetContent("");
    EXPECT_EQ(text.CurrentSize(), 0);
    text.SetAutoSizeMax(30);
    EXPECT_EQ(text.CurrentSize(), 30);
}

TEST_F(Texts, DigitsOfEveryScriptTakeTheDigitAdvance) {
    Text& text = TextOn(Box(500, 500), "");
    text.SetDigitMonospace(2);
    for (const std::string digit : {"7", "\u0967", "\u0E53", "\uFF15"}) {
        text.SetContent(digit);
        // The advance is a multiple of the text size, 2 * 20 = 40, whichever script the digit
        // belongs to.
        EXPECT_FLOAT_EQ(text.GraphicsSize(Axle::HORIZONTAL, false, 0, 0), 40) << digit;
    }

    // Each digit's ink sits in the middle of its cell, whatever side bearing the font gives it.
    text.SetContent("17");
    ui.Step();
    const auto quads = text.Quads();
    ASSERT_EQ(quads.size(), 2u);
    for (int index = 0; index < 2; ++index) {
        const float ink = (quads[index].VertexPosition(0).x + quads[index].VertexPosition(2).x) / 2;
        EXPECT_NEAR(ink, text.GetCharacterRect(index)->Center().x, 0.01f) << index;
    }
}

TEST_F(Texts, AWordWiderThanItsRowIsReported) {
    // The flag is static and so outlives the test. It has to be set back after GetRowCount, the
    // call that lays out the rows and meets the wide word.
    D::disabledTodos = false;
    Text& text = TextOn(Box(30, 100), "abcdef gh");
    text.SetWrapping(Text::WrapMode::WRAP);
    EXPECT_EQ(text.GetRowCount(), 2);
    D::disabledTodos = true;
    EXPECT_TRUE(log.Contains("TODO: Wrap word!"));
}

TEST_F(Texts, WhatIsMissingIsReportedOnce) {
    std::vector<std::string> missing;
    const auto token = ui.Core().Resources().OnMissing.Subscribe(
        [&](const MissingResource& resource) { missing.push_back(resource.ToString()); });
    for (int i = 0; i < 2; ++i) {
        Text& text = TextOn(Box(10, 10), "");
        text.SetStylePreset("s");
        text.SetLocalizationId("t");
        TextOn(Box(10, 10), "").SetLocalizationId("BMX");  // held, and only translated to itself
        text.SetFont("f");
        Box(10, 10).CreateGraphics<Image>().SetFrame("p");
    }
    ui.Step(2);
    // Both rounds name the same four things, yet each appears once, in the order of the setters
    // above.
    EXPECT_EQ(missing, (std::vector<std::string>{"text style \"s\"", "text \"t\"", "font \"f\"", "picture \"p\""}));
}

struct TextOnSmallPages : GraphicsFixture {
    TextOnSmallPages() : GraphicsFixture(Testing::TestResources::Options(70)) {}
};

TEST_F(TextOnSmallPages, DrawsEachGlyphFromItsOwnPage) {
    // This picture takes up room in the atlas before the glyphs arrive, which spreads them over
    // several pages. The check for more than one run makes sure of that, since on a single page
    // the colours below would prove little.
    ui.Core().UI().GetFrame("66x66");
    // The closing "a" repeats the first glyph, so drawing must return to a page it has already
    // left.
    Text& text = TextOn(Box(800, 100), "abcdefa");
    text.SetSize(100);
    text.SetColor(Color::Green);
    ui.Step();
    EXPECT_GT(text.TextureRuns().size(), 1u);
    for (int i = 0; i < 7; ++i) {
        // At size 100 a character takes 50, so the first sample hits its middle and the second the
        // gap before the next one.
        EXPECT_EQ(ColorAt(25 + 50 * i, 50), 'G') << i;
        EXPECT_EQ(ColorAt(50 + 50 * i, 50), '.') << i;
    }
}

}  // namespace
}  // namespace Pravix
