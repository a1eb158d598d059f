/*
 * Feeds layout documents and text style presets as plain text to their managers and checks the
 * element trees and styles that come out. A document is registered under the id in its header,
 * parsed into a flat list of entries with levels, and built into elements under the screen. Its
 * references to other documents and parameters are filled in when an instance is made. Faults are
 * logged and the rest is still built, so many tests check both the tree and the log. The last test
 * runs the same path from files on disk.
 */
#include "engine/files/Files.h"
#include "support/common/TempFolder.h"
#include "support/ui/GraphicsFixture.h"
#include "ui/core/animation/ElementAnimation.h"
#include "ui/core/assemblies/AssemblyData.h"
#include "ui/core/assemblies/AssemblyManager.h"
#include "ui/core/assemblies/LayoutRegistry.h"
#include "ui/core/assemblies/UIInstance.h"
#include "ui/core/documents/RuntimeDeserializer.h"
#include "ui/core/resources/TextStyleManager.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/images/Image.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/text/Text.h"
#include "ui/elements/text/TextStyle.h"

namespace Pravix {
namespace {

// One document with many features of the format. The header gives version 8, metadata, id card,
// revision 3 and a name; the a and p lines declare a reference B to the badge and the parameters T
// and A, which later lines use as @ B, @pT and @pA. Each > or < before an element moves one level
// down or up. The nameless =nothing line and the surplus < at the end are there to be ignored.
constexpr std::string_view CARD = R"(~8/file
company=Us
=nothing
$card/3/Player Card
aBbadge
cSmargins
pTsTitle Text=Hello
pA[e<[Pravix.Axle]>]Direction=VERTICAL
!XXI0 g1/base
HX{
8:200
}
LI{
4@pA
}
G[
S
5:20x20
6:stretch
}
]
M[
[Kandrel.DistortionModifier]
5:0.5
}
]
A[
a
3:pulse
}
]
>!FFL0 /title
d:1,1,1,0.5
G[
T
5@pT
6:48
}
]
>!FFL2 g3/ignored
>!FFL0 g4/inside
<!FFL0 g5/deep
<!@ B0 g6/embedded
(
Label@pT
)
<!FFL0 g7/x
<
)";

// An older version with CRLF line ends, no revision and no element ids. Its graphics list also
// holds two entries, X and 0, that are not graphics.
constexpr std::string_view BADGE =
    "~6\r\n$badge/Badge\r\npLslabel=none\r\n!FFL0badge\r\nG[\r\nT\r\n5@pL\r\n}\r\nX\r\n8:1\r\n}\r\n0\r\n}\r\n]";

class DocumentsTest : public GraphicsFixture {
protected:
    AssemblyManager& Documents() { return ui.Core().AssemblyManager(); }
    TextStyleManager& Styles() { return ui.Core().TextStyleManager(); }
    static std::string TextOf(UIElement element) { return element.Graphics().Find<Text>()->GetDefaultContent(); }
};

TEST(LayoutRegistryTest, ARepeatedNameOrIdStopsTheStart) {
    struct Plate final : UIAssembly {
        explicit Plate(UIElement) {}
    };
    // The registry is static and keeps its entries after the test, so the names and ids used here
    // must not occur elsewhere in the program.
    EXPECT_TRUE(LayoutRegistry::Register<Plate>("Testing.Plate", "plate-design"));
    EXPECT_THROW(LayoutRegistry::Register<Plate>("Testing.OtherPlate", "plate-design"), InvalidOperationError);
    EXPECT_THROW(LayoutRegistry::Register<Plate>("Testing.Plate", "other-design"), InvalidOperationError);
    EXPECT_EQ(LayoutRegistry::FindById("plate-design")->name, "Testing.Plate");
}

TEST(LayoutRegistryTest, ASecondClassOfOneDocumentCarriesItsIdWithoutTakingIt) {
    struct Grid final : UIAssembly {
        explicit Grid(UIElement) {}
    };
    // The sharer may come first: registration order across files is not fixed.
    EXPECT_TRUE(LayoutRegistry::Register<Grid>("Testing.WideGrid", "grid-design", DesignId::SHARED));
    EXPECT_TRUE(LayoutRegistry::Register<Grid>("Testing.Grid", "grid-design"));
    // SHARED left the id free for Testing.Grid. Now that it is owned, a second class that claims
    // it without SHARED is refused.
    EXPECT_THROW(LayoutRegistry::Register<Grid>("Testing.OtherGrid", "grid-design"), InvalidOperationError);
    EXPECT_EQ(LayoutRegistry::FindById("grid-design")->name, "Testing.Grid");
    EXPECT_EQ(LayoutRegistry::Classes().at("Testing.WideGrid").assemblyId.id, "grid-design");
}

TEST_F(DocumentsTest, BuildsTheTreeThatADocumentDescribes) {
    Documents().AddAssemblyData(std::string(CARD));
    Documents().AddAssemblyData(std::string(BADGE));
    // The lookup uses a lower-cased name with an underscore for the space in Player Card.
    AssemblyData& data = *Documents().FindAssemblyDataWithName("player_card");
    EXPECT_EQ(data.Deserialize().metadata, (std::map<std::string, std::string>{{"company", "Us"}}));
    std::string outline;
    for (const HierarchyData& entry : data.Deserialize().hierarchy)
        outline += fmt::format("{}{} ", entry.level, entry.name);
    // The entry marked L2 is left out together with its child, yet deep keeps level 2. The last
    // entry has an empty name because a single letter such as x is not kept as one.
    EXPECT_EQ(outline, "0base 1title 2deep 1embedded 0 ");
    // The title gives no id before its slash, so it receives a generated one of 15 characters.
    EXPECT_EQ(data.Deserialize().hierarchy[1].guid.size(), 15u);
    EXPECT_EQ(log.Text(engine::LogLevel::WARNING), "");

    const Ptr<UIInstance> card = data.CreateInstance(ui.Screen());
    const UIElement base = card->BaseElement();
    EXPECT_EQ(base.Size(), Float2(200, 100));
    EXPECT_EQ(base.Graphics().Find<Image>()->GetMode(), Image::Mode::STRETCH);
    EXPECT_EQ(base.Modifiers().Find<DistortionModifier>()->Effect(), 0.5f);
    EXPECT_TRUE(base.FindAnimation("pulse"));
    const UIElement title = card->FindElement("title");
    // The fixed base is 200 by 100 and its two filling children share the height: 100 / 2 = 50.
    EXPECT_EQ(title.Size(), Float2(200, 50));
    EXPECT_EQ(title.Color().a, 0.5f);
    EXPECT_EQ(title.Graphics().Find<Text>()->GetSize(), 48);
    EXPECT_EQ(TextOf(title), "Hello");
    // The badge's own default is none; the card passes its title text to the badge's label through
    // @pT.
    EXPECT_EQ(TextOf(base.GetChildAt(1)), "Hello");
    EXPECT_EQ(log.Count("is not compatible with type Pravix.Graphics"), 2);

    // The document has two entries at level 0, base and the nameless one. Destroying the instance
    // must remove both.
    EXPECT_EQ(ui.Screen().ChildCount(), 2);
    card->Destroy();
    EXPECT_EQ(ui.Screen().ChildCount(), 0);

    // Parameter names are given in lower case without spaces. A horizontal direction makes the
    // children share the width instead: 200 / 2 = 100, at the full height of 100.
    const UIElement other =
        data.CreateInstance(ui.Screen(), {{"titletext", "Bye"}, {"direction", "horizontal"}})->BaseElement();
    EXPECT_EQ(other.GetChildAt(0).Size(), Float2(100, 100));
    EXPECT_EQ(TextOf(other.GetChildAt(0)) + TextOf(other.GetChildAt(1)), "ByeBye");
}

TEST_F(DocumentsTest, TheHighestRevisionWinsAndTheFirstNameStays) {
    const auto add = [&](int revision, std::string_view name) {
        Documents().AddAssemblyData(fmt::format("~7\n$g/{0}/{1}\n!FFL0{1}", revision, name));
        return Documents().FindAssemblyDataWithId("g")->Deserialize().hierarchy.at(0).name;
    };
    EXPECT_EQ(add(2, "first"), "first");
    // Revision 1 is below the stored 2 and is ignored. An equal revision does replace the content,
    // as the next line shows, but the registered name stays that of the first document.
    EXPECT_EQ(add(1, "second"), "first");
    EXPECT_EQ(add(2, "third"), "third");
    EXPECT_EQ(Documents().FindAssemblyDataWithId("g")->Name(), "first");
    // In turn: no text, no id line, no version number, a version 8 header without a revision, and
    // no version line.
    for (const char* header : {"", "~8", "~/x\n$a/1/b", "~8\n$a/b", "$a/1/b"}) {
        EXPECT_FALSE(SerializeUtils::ParseAssemblyInfo(header)) << header;
    }
}

TEST_F(DocumentsTest, TheFormatSaysWhereARevisionAndAnElementsGuidStand) {
    const auto info = [](std::string_view text) { return SerializeUtils::ParseAssemblyInfo(text).value(); };
    EXPECT_EQ(info("~8/x\n$abcdefghijklmno/3/Main Menu").guid, "abcdefghijklmno");
    EXPECT_EQ(info("~8/x\n$abcdefghijklmno/3/Main Menu").version, 3);
    EXPECT_EQ(info("~8/x\n$abcdefghijklmno/3/Main Menu").name, "Main Menu");
    // Version 6 has no revision field, so it reads as 0 and the digit stays part of the name.
    EXPECT_EQ(info("~6/x\n$abcdefghijklmno/3/Main Menu").version, 0);
    EXPECT_EQ(info("~6/x\n$abcdefghijklmno/3/Main Menu").name, "3/Main Menu");

    const AssemblyModel model = RuntimeDeserializer::Deserialize("~8\n$g/1/n\n!FFL0 /abcdef\n!FFL0 /a\n!FFL0 id/named");
    ASSERT_EQ(model.hierarchy.size(), 3u);
    EXPECT_EQ(model.hierarchy[0].name, "abcdef");
    EXPECT_EQ(model.hierarchy[0].guid.size(), 15u);
    EXPECT_EQ(model.hierarchy[1].name, "");
    EXPECT_EQ(model.hierarchy[2].guid, "id");
    EXPECT_EQ(model.hierarchy[2].name, "named");
}

TEST_F(DocumentsTest, ATextThatCannotBeReadNeverReplacesOneThatCan) {
    Documents().AddAssemblyData("~8\n$g/1/n\n!FFL0 /kept");
    // Both texts carry revision 2 and would win over revision 1 by number alone. They fail on an
    // unsupported version and on a blank line before the header.
    for (const char* damaged : {"~9\n$g/2/n\n!FFL0 /lost", "\n~8\n$g/2/n\n!FFL0 /lost"}) {
        Documents().AddAssemblyData(damaged);
        const std::vector<HierarchyData>& hierarchy = Documents().FindAssemblyDataWithId("g")->Deserialize().hierarchy;
        ASSERT_EQ(hierarchy.size(), 1u) << damaged;
        EXPECT_EQ(hierarchy[0].name, "kept") << damaged;
    }
}

TEST_F(DocumentsTest, FaultsAreLoggedAndTheRestIsBuilt) {
    // Each body is placed under the element base, where M refers to an unregistered document, S to
    // this document itself, and Z to nothing declared. An element that cannot be made takes its
    // children with it, so base ends up without children in each case.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {">!@ M0missing\n>!FFL0child\n<<", "assemblyData == null: gone"},
        {">!@ S0myself\n<", "cannot embed itself"},
        {">!@ Z0unknown\n<", "Assembly ID missing: Z"},
        {">!QFL0ruler\n>!FFL0child\n<<", "Type missing : Q"},
        {"K:1", "Setter missing: UIElement - K"},
        {"HX{\n8:1\n}", "Failed to set value: FixedSize.size Target object type: Fill"},
        {"4:sideways", "Could not parse ViewportMode: sideways"},
    };
    for (const auto& [body, error] : faults) {
        // Version 5 carries no revision, so each text counts as equal to the one before and
        // replaces it.
        Documents().AddAssemblyData(fmt::format("~5\n$g/n\naMgone\naSg\n!FFL0base\n{}", body));
        const Ptr<UIInstance> layout = Documents().FindAssemblyDataWithId("g")->CreateInstance(ui.Screen());
        EXPECT_EQ(layout->BaseElement().ChildCount(), 0) << body;
        EXPECT_TRUE(log.Contains(error)) << error << "\n" << log.Text();
    }
}

TEST_F(DocumentsTest, ADocumentThatIsCutOffAnywhereIsSafe) {
    for (size_t length = 0; length < CARD.size(); ++length) {
        // The id, name and revision are passed in directly, because a short prefix has no header
        // to read them from.
        Documents().AddAssemblyData({"g", "n", 0}, std::string(CARD.substr(0, length)));
        TryToDestroy(Documents().FindAssemblyDataWithId("g")->CreateInstance(ui.Screen()));
        ASSERT_EQ(ui.Screen().ChildCount(), 0);
    }
}

TEST_F(DocumentsTest, ATreeTooDeepToWalkIsCutAtItsDeepestLevel) {
    // Each entry is the child of the one before it, twice as deep as a tree may go.
    std::string document = "~8\n$g/1/n\n!FFL0 /e0\n";
    for (int level = 1; level <= 2 * RuntimeDeserializer::MAX_LEVEL; ++level) {
        document += fmt::format(">!FFL0 /e{}\n", level);
    }
    Documents().AddAssemblyData(std::move(document));
    const std::vector<HierarchyData>& hierarchy = Documents().FindAssemblyDataWithId("g")->Deserialize().hierarchy;
    // Levels 0 to 100 are kept, which makes 101 entries, the last being e100. The first entry
    // beyond the limit, e101, is named in the log.
    ASSERT_EQ(std::ssize(hierarchy), RuntimeDeserializer::MAX_LEVEL + 1);
    EXPECT_EQ(hierarchy.back().name, fmt::format("e{}", RuntimeDeserializer::MAX_LEVEL));
    EXPECT_EQ(log.Count("cannot nest deeper than 100 levels: !FFL0 /e101"), 1);
}

TEST_F(DocumentsTest, PresetsAreReadAndReadAgainInPlace) {
    Styles().AddTextStyle("~8/base\n6:50\np:wrap");
    // M names the parent preset, from which size and wrapping are inherited. The line without a
    // colon is skipped, so the font stays Bold.
    Styles().AddTextStyle("~4/bold\nM:base\no:Bold\noIgnored\nK:1\nl:1,2\n3:V", "styles/bold");
    TextStyle& bold = *Styles().GetTextStyle("bold");
    EXPECT_EQ(bold.Get(&TextProperties::font), "Bold");
    EXPECT_EQ(bold.Get(&TextProperties::size), 50);
    EXPECT_EQ(bold.Get(&TextProperties::wrapping), TextWrapMode::WRAP);
    EXPECT_EQ(bold.Get(&TextProperties::underlayOffset), Float2(1, 2));
    EXPECT_TRUE(log.Contains("Getter missing: TextStyle - K"));
    EXPECT_EQ(Styles().PathToGuid("styles/bold"), "bold");
    EXPECT_EQ(Styles().PathToGuid("styles/none"), std::nullopt);

    Styles().AddTextStyle("~8/base\n7:1");
    // The reference taken earlier is still valid, since base is read again in place. Its new text
    // sets no size, so 50 does not linger and the default 32 shows through.
    EXPECT_EQ(bold.Get(&TextProperties::size), 32);
    EXPECT_TRUE(bold.Get(&TextProperties::autoSize));

    Styles().AddTextStyle("6:1");
    EXPECT_EQ(Styles().TextStyles().size(), 2u);
    Styles().AddTextStyle("~x/odd");
    EXPECT_TRUE(log.Contains("Supported versions: 4-8. File version: 1."));
    EXPECT_EQ(log.Count("Failed to deserialize TextStyle"), 2);
}

TEST_F(DocumentsTest, APresetKeepsItsValuesWhenADamagedDocumentNamesIt) {
    Styles().AddTextStyle("~8/base\n6:50\n7:1");
    const TextStyle& base = *Styles().GetTextStyle("base");
    // Each text names the existing preset but has an unusable version. The version must be checked
    // before the old values are cleared, or the size would be lost.
    for (const char* damaged : {"~99/base\n6:10", "~/base\n6:10", "~x/base"}) {
        Styles().AddTextStyle(damaged);
        EXPECT_EQ(base.Get(&TextProperties::size), 50) << damaged;
        EXPECT_TRUE(base.Get(&TextProperties::autoSize)) << damaged;
    }
    EXPECT_EQ(log.Count("Failed to deserialize TextStyle"), 3);
}

TEST(DocumentStartUpTest, ACoreRegistersTheDocumentsOfItsFolders) {
    const Testing::TempFolder content;
    for (const char* folder : {"resources/uia", "resources/tsp"}) std::filesystem::create_directories(content / folder);
    engine::WriteTextFile(content / "resources/uia/card.uia", CARD);
    engine::WriteTextFile(content / "resources/tsp/big.tsp", "~8/large\n6:90");

    // The files must exist before this line, because the core reads its folders while it starts.
    const Testing::UITestContext ui({.contentFolder = content.Path()});
    EXPECT_EQ(ui.Core().AssemblyManager().FindAssemblyDataWithId("card")->Version(), 3);
    EXPECT_EQ(ui.Core().TextStyleManager().GetTextStyle("large")->Get(&TextProperties::size), 90);
    // The path comes from the file name without its extension, the id from the header inside the
    // file.
    EXPECT_EQ(ui.Core().TextStyleManager().PathToGuid("TSP/big"), "large");
}

}  // namespace
}  // namespace Pravix
