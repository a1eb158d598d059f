/*
 * Checks the level block tiles, the catalogue, the containers and the timeline: their defaults,
 * what their parameters change, where their keys go and how their lists scroll. The tiles share
 * one table-driven test, since each has a single text parameter under a different name. The key
 * tests tap nested parts and listen on outer layouts, so they depend on a key passing upwards
 * until some layout has a handler for it. Layouts are stepped before they are tapped, dragged or
 * measured.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/levelcatalog/LevelBlockPanels.h"
#include "game/layouts/levelcatalog/LevelBlockTiles.h"
#include "game/layouts/track/TrackPieceList.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/controllers/Scroller.h"
#include "ui/elements/graphics/Geometry.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Listen;
using Testing::Part;

// The catalogue and its containers take their parent only together with a record.
static_assert(!std::is_constructible_v<LevelBlockCatalogUIA, UIElement> &&
              !std::is_constructible_v<LevelBlockContainerUIA, UIElement>);

TEST(LevelBlockTiles, EachSendsItsKeyAndShowsWhatItsParameterSays) {
    Testing::UITestContext ui;
    // One case of the table. The two functions hide the differently named setter and getter of
    // each class, so one loop can drive them all. The text is a bare pointer into the tile and
    // does not keep it alive.
    struct Row {
        Ptr<LevelBlockTileUIA> tile;
        std::function<void(const std::string&)> set;
        std::function<const std::string&()> stored;
        Pravix::Text* text;
        std::string key;          // sent as built
        std::string shown;        // as built
        std::string keyAfterSet;  // after setting "Z"
        std::string shownAfterSet;
    };
    const auto filter = New<LevelBlockCatalogFilterUIA>(ui.Screen());
    const auto item = New<LevelBlockCatalogItemUIA>(ui.Screen());
    const auto block = New<LevelBlockContainerItemUIA>(ui.Screen());
    const auto change = New<LevelBlockSwitchUIA>(ui.Screen());
    const std::string lorem = "Lorem_ipsum dolores tri-colores";
    // The cases differ in what the parameter reaches. For the filter and the container item it is
    // both key and text, for the catalogue item the text alone, and for the switch the key alone.
    // The getters spell out their reference return type; without it the lambdas would return
    // copies, and the stored reference would point at a dead temporary.
    std::vector<Row> rows = {
        {filter, [&](auto& v) { filter->SetParameterBlockCatalogFilter(v); },
         [&]() -> const std::string& { return filter->ParameterBlockCatalogFilter(); }, &filter->BaseElementGraphics1(),
         "Q", "Q", "Z", "Z"},
        {item, [&](auto& v) { item->SetParameterCatalogItem(v); },
         [&]() -> const std::string& { return item->ParameterCatalogItem(); }, &item->BaseElementGraphics1(),
         "catalog_item", lorem, "catalog_item", "Z"},
        {block, [&](auto& v) { block->SetParameterBlockTimelineItem(v); },
         [&]() -> const std::string& { return block->ParameterBlockTimelineItem(); }, &block->DebugTextGraphics(),
         lorem, lorem, "Z", "Z"},
        {change, [&](auto& v) { change->SetParameterTimelineSwitch(v); },
         [&]() -> const std::string& { return change->ParameterTimelineSwitch(); }, &change->BaseElementGraphics1(),
         "0", "< >", "Z", "< >"},
    };
    ui.Step();
    for (Row& row : rows) {
        SCOPED_TRACE(row.key);
        // For the catalogue item and its unchanging key, the same key is registered twice, yet two
        // taps are expected to give two entries: the later handler takes the place of the earlier
        // one.
        const auto heard = Listen(*row.tile, {row.key, row.keyAfterSet});
        ui.Tap(row.tile->BaseElement());
        EXPECT_EQ(row.text->GetDefaultContent(), row.shown);

        row.set("Z");
        ui.Step();
        EXPECT_EQ(row.stored(), "Z");
        ui.Tap(row.tile->BaseElement());
        EXPECT_EQ(row.text->GetDefaultContent(), row.shownAfterSet);
        // Two taps, one before and one after the setter: the filter gives "Q Z " and the catalogue
        // item "catalog_item catalog_item ".
        EXPECT_EQ(*heard, row.key + " " + row.keyAfterSet + " ");
        row.tile->Destroy();
    }
}

TEST(LevelBlockPanels, CatalogAndContainerShowTheirDefaultsAndFollowTheirParameters) {
    Testing::UITestContext ui;
    const auto catalog = New<LevelBlockCatalogUIA>(ui.Screen(), LevelBlockCatalogUIA::Params{});
    const UIElement title = Descend(catalog->BaseElement(), {"Header", "Title"});
    Pravix::Text& header = Part<Pravix::Text>(Descend(title, {"Text"}));
    // The character after the bracket is a no-break space; an ordinary space in its place would
    // not compare equal.
    EXPECT_EQ(header.GetDefaultContent(), "[Sport]\u00a0Track Blocks");
    EXPECT_EQ(Part<Geometry>(title).GetColor(), Color("00FFFF"));
    catalog->SetParameterHeaderText("BMX Blocks");
    catalog->SetParameterHeaderColor("FF0000");
    EXPECT_EQ(header.GetDefaultContent(), "BMX Blocks");
    EXPECT_EQ(Part<Geometry>(title).GetColor(), Color("FF0000"));

    const auto container = New<LevelBlockContainerUIA>(ui.Screen(), LevelBlockContainerUIA::Params{});
    const UIElement label = Descend(container->BaseElement(), {"VList", "Category Identifier"});
    Pravix::Text& name = Part<Pravix::Text>(Descend(label, {"Text"}));
    EXPECT_EQ(name.GetDefaultContent(), "Sport");
    EXPECT_EQ(Part<Geometry>(label).GetColor(), Color("00FFFF"));
    container->SetParameterContainerName("Rails");
    container->SetParameterContainerColor("00FF00");
    EXPECT_EQ(name.GetDefaultContent(), "Rails");
    EXPECT_EQ(Part<Geometry>(label).GetColor(), Color("00FF00"));
}

TEST(LevelBlockPanels, NestedKeysClimbToTheFirstLayoutThatHandlesThem) {
    Testing::UITestContext ui;
    // The catalog passes on its filter's key, the container its banner's.
    const auto catalog = New<LevelBlockCatalogUIA>(ui.Screen(), LevelBlockCatalogUIA::Params{});
    const auto fromCatalog = Listen(*catalog, {"Q"});
    ui.Step();
    // Descend takes the first child of each name, so this is the first filter in the row, still
    // with its default key.
    ui.Tap(Descend(catalog->BaseElement(), {"Header", "Title", "Filters", "UIAssembly"}));
    EXPECT_EQ(*fromCatalog, "Q ");
    catalog->Destroy();

    const auto container = New<LevelBlockContainerUIA>(ui.Screen(), LevelBlockContainerUIA::Params{});
    // The key is read from the banner, so the test holds whatever that key is. It must not be
    // empty, or there would be nothing to tell apart in the result.
    const std::string bannerKey = container->TrackPieceBanner().BaseElementController().ClickActionKey();
    ASSERT_FALSE(bannerKey.empty());
    const auto fromContainer = Listen(*container, {bannerKey.c_str()});
    ui.Step();
    ui.Tap(container->TrackPieceBanner().BaseElement());
    EXPECT_EQ(*fromContainer, bannerKey + " ");
    container->Destroy();

    // A selection button's key goes through the block to whoever holds the block.
    const auto holder = New<LevelBlockTimelineUIA>(ui.Screen());
    const auto block = New<LevelBlockItemUIA>(holder->ContainerList());
    // Names the holder as the one that gets the keys the block has no handler for.
    block->SetActionListener(holder.Get());
    const auto fromHolder =
        Listen(*holder, {"block_selection_left", "block_selection_right", "block_selection_catalog"});
    ui.Step();
    const UIElement selection = Descend(block->BaseElement(), {"UIAssembly"});
    // Most of the left button lies beyond the block's left edge, off the screen here.
    const UIElement left = Descend(selection, {"Left"});
    // Aims 5 units inside the button's right edge, where it is still on the screen. For a button
    // 100 wide that is 45 to the right of its centre, or 95 from its left side.
    ui.Tap(left.ScreenCenter() + Float2(left.ScreenSize().x / 2 - 5, 0));
    ui.Tap(Descend(selection, {"Right"}));
    ui.Tap(Descend(selection, {"Change"}));
    EXPECT_EQ(*fromHolder, "block_selection_left block_selection_right block_selection_catalog ");

    // The block itself answers first once it has a handler.
    const auto fromBlock = Listen(*block, {"block_selection_catalog"});
    ui.Tap(Descend(selection, {"Change"}));
    EXPECT_EQ(*fromBlock, "block_selection_catalog ");
    // The holder's list has not grown, so a key that the block handles goes no further.
    EXPECT_EQ(*fromHolder, "block_selection_left block_selection_right block_selection_catalog ");
}

TEST(LevelBlockPanels, CatalogAndTimelineScrollSidewaysOnly) {
    Testing::UITestContext ui;
    const auto catalog = New<LevelBlockCatalogUIA>(ui.Screen(), LevelBlockCatalogUIA::Params{});
    const auto timeline = New<LevelBlockTimelineUIA>(ui.Screen());
    // Twelve entries make both lists wider than their views, which the assertion below confirms
    // before anything is dragged.
    for (int i = 0; i < 12; ++i) {
        New<LevelBlockCatalogItemUIA>(catalog->ContentList());
        New<LevelBlockContainerUIA>(timeline->ContainerList(), LevelBlockContainerUIA::Params{});
    }
    ui.Step(2);

    for (UIElement list : {catalog->ContentList(), timeline->ContainerList()}) {
        // The scroller sits on the list's parent, which is the window that the wider list moves
        // behind.
        const UIElement view = list.Parent();
        auto& scroller = dynamic_cast<Scroller&>(*view.GetControllerAt(0));
        const Float2 middle = Testing::UITestContext::CenterOf(view);
        ASSERT_GT(list.Rect().width, view.Rect().width);
        EXPECT_EQ(scroller.Position(), Float2(0, 0)) << "it starts at its left end";

        // An upright drag must leave both axes at zero; the wait gives any movement after the
        // release time to show.
        ui.Drag(middle, middle + Float2(0, 120));
        ui.Wait(1);
        EXPECT_EQ(scroller.Position(), Float2(0, 0));

        // Dragging to the left raises the position. The bound of 200 for a drag of 400 leaves room
        // for the exact distance to vary, while the upright axis has to stay at exactly 0.
        ui.Drag(middle, middle - Float2(400, 0));
        ui.Wait(1);
        EXPECT_GT(scroller.Position().x, 200);
        EXPECT_EQ(scroller.Position().y, 0);
    }
}

}  // namespace
}  // namespace Scrimlands
