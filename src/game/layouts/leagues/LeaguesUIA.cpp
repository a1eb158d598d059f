/*
 * Lays out an overview of the leagues from fixed samples: a top bar, a caption with the current
 * league and its points, and a row of tiles drawn from a constant table. The constructor stacks
 * the top bar over a bottom area, which Description and Tiles then share. The two helpers are free
 * functions that see only the element they're given, so no parameter reaches them.
 */
#include "game/layouts/leagues/LeaguesUIA.h"

#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/common/Plates.h"
#include "game/layouts/menu/TopBarWidgets.h"
#include "game/layouts/tokens/ResourceWidgets.h"

namespace Scrimlands {

REGISTER_LAYOUT(LeaguesUIA);

namespace {

// One tile of the row: from and to are the ends of its vertical gradient, and name is the
// element's name, not the caption.
struct LeagueTile {
    const char* name;
    Color from;
    Color to;
    const char* text;
    // Adds a frame around the tile; left out of an entry, it is false.
    bool outlined = false;
};

// The tiles appear in this order, and a new entry adds a tile without other changes. Silver alone
// is outlined, matching the league named in Description.
constexpr LeagueTile TILES[] = {
    {"Element 1", "1E5D6F", "4A9EA8", "Beginner League"},     {"Element 2", "75260B", "D75B1E", "Bronze League"},
    {"Element 3", "5A6E72", "879C9C", "Silver League", true}, {"Element 4", "222222", "555555", "Gold League"},
    {"Element 5", "222222", "555555", "Platinum League"},     {"Element 6", "222222", "555555", "Zelvane League"},
};

TextBuilder Caption(ElementBuilder element, std::string_view text, float size) {
    return element.Text(text).Font(FontPaths::INPUT).Size(size).Center().Middle();
}

// Takes the top 30% of the bottom area, while Tiles takes 40%: of a height of 1000, that is 300
// and 400.
void Description(ElementBuilder bottom) {
    auto description = bottom.Child("League Description", ContainerSize(), ContainerSize(0.3f).PivotAndAlignment(1),
                                    List(Axle::VERTICAL, Alignment::CENTER));
    Caption(description.Child("Current League", ContainerSize(), GraphicsSize()), "Silver League", 120);
    Caption(description.Child("Current League 1", ContainerSize(), GraphicsSize()), "League points: 2700", 60);
}

void Tiles(ElementBuilder bottom) {
    auto leagues = bottom.Child("Leagues", ContainerSize(), ContainerSize(0.4f)).Padding(Lrtb(120, 120, 0, 0));
    // The row, its first tile and every tile's caption are all named "Element 1", so the name
    // alone doesn't identify one of them.
    auto row = leagues.Child("Element 1", ContentSize(), ContainerSize().MaxSize(100),
                             List().Alignment(Alignment::CENTER).Spacing(120));
    FlatFill(row).Color("222222");
    // A second fill over the dark one makes a track that is half full. The 0.5 is a constant, not
    // m_leagueProgression.
    FlatFill(row).Gradient("888888", "FFFFFF", Axle::HORIZONTAL).UseGradient().FillAmount(0.5f);
    for (const LeagueTile& tile : TILES) {
        auto element = row.Child(tile.name, AspectRatio().MaxSize(200), AspectRatio().MinSize(200)).DebugDraw();
        element.Image("default").Gradient(tile.from, tile.to, Axle::VERTICAL).UseGradient();
        if (tile.outlined) FlatFill(element).Seams(10).OnlyEdges().Clipping();
        element.Child("Element 1").Text(tile.text).Size(50).Center().Middle().Wrap();
    }
}

}  // namespace

LeaguesUIA::LeaguesUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent);
    HiddenWireframe(base, BaseElementGraphics);
    // The top bar gets at most 100 of the height and the bottom area fills the rest.
    auto content = base.Child("Content", ContainerSize(), Fill(), List(Axle::VERTICAL));
    auto top = content.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1));
    top.Nest<BonusProgressionUIA>("Bonus Progression");
    top.Nest<BackButtonUIA>("Back Button");
    top.Nest<ResourceBarUIA>("Resource Bar");
    auto bottom = content.Child("Bottom", ContainerSize(), Fill());
    Description(bottom);
    Tiles(bottom);
    Initialized(base);
}

}  // namespace Scrimlands
