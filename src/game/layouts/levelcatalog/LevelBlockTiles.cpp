/*
 * Builds the button tiles of the block editor on one shared base. Each constructor hands its
 * string to the base class, which keeps it in m_value before the body runs. The body then lays the
 * rectangle with TileBase, adds the lettering and the button, and ends with Initialized. Labels
 * and keys given as Use(m_value) follow that one field, which the header's setters write through
 * Set.
 */
#include "game/layouts/levelcatalog/LevelBlockTiles.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(LevelBlockCatalogFilterUIA);
REGISTER_LAYOUT(LevelBlockCatalogItemUIA);
REGISTER_LAYOUT(LevelBlockContainerItemUIA);
REGISTER_LAYOUT(LevelBlockSwitchUIA);

namespace {

constexpr char TILE_GREY[] = "888888";
constexpr char TILE_FONT[] = "Arial";

/// The black lettering of the tiles.
TextBuilder TileText(ElementBuilder element, Setting<std::string> content, float size) {
    return element.Text(content).Font(TILE_FONT).Color("000000").Size(size).Center().Middle();
}

}  // namespace

ElementBuilder LevelBlockTileUIA::TileBase(UIElement parent, const Ruler& horizontal, const Ruler& vertical) {
    auto base = Base(parent, horizontal, vertical);
    // Binds the rectangle to the shared BaseElementGraphics, which the overload with a colour
    // relies on.
    base.Geometry().As(BaseElementGraphics);
    return base;
}

ElementBuilder LevelBlockTileUIA::TileBase(UIElement parent, const Ruler& horizontal, const Ruler& vertical,
                                           Color color) {
    // This call has to come first: it fills BaseElementGraphics, which the next line colours.
    auto base = TileBase(parent, horizontal, vertical);
    BaseElementGraphics().SetColor(color);
    return base;
}

LevelBlockCatalogFilterUIA::LevelBlockCatalogFilterUIA(UIElement parent, std::string blockCatalogFilter)
    : LevelBlockTileUIA(std::move(blockCatalogFilter)) {
    auto base = TileBase(parent, FixedSize(50), FixedSize(50), TILE_GREY);
    // This label skips TileText, so it has the tile font but no colour or size of its own.
    WithoutSizeLimits(base.Text(Use(m_value))).Font(TILE_FONT).Center().Middle().As(BaseElementGraphics1);
    base.Button(Use(m_value)).As(BaseElementController);
    Initialized(base);
}

LevelBlockCatalogItemUIA::LevelBlockCatalogItemUIA(UIElement parent, std::string catalogItem)
    : LevelBlockTileUIA(std::move(catalogItem)) {
    auto base = TileBase(parent, AspectRatio(), ContainerSize(), TILE_GREY);
    TileText(base, Use(m_value), 28).Wrap().As(BaseElementGraphics1);
    // The key is a literal, so it does not tell one block from another; ParameterCatalogItem()
    // does.
    base.Button("catalog_item").As(BaseElementController);
    Initialized(base);
}

LevelBlockContainerItemUIA::LevelBlockContainerItemUIA(UIElement parent, std::string blockTimelineItem)
    : LevelBlockTileUIA(std::move(blockTimelineItem)) {
    auto base = TileBase(parent, AspectRatio(), AspectRatio(), TILE_GREY).Padding(Lbrt(8, 0, 8, 0)).Layer(1);
    base.Button(Use(m_value)).As(BaseElementController);
    // The name sits in a child on layer 2, above the tile's own layer 1 and inside its side
    // padding of 8.
    auto debug = base.Child("DebugText", ContainerSize(), ContainerSize()).Layer(2).As(DebugText);
    WithoutSizeLimits(TileText(debug, Use(m_value), 24)).Wrap(Text::WrapMode::JUSTIFY).As(DebugTextGraphics);
    Initialized(base);
}

LevelBlockSwitchUIA::LevelBlockSwitchUIA(UIElement parent, std::string timelineSwitch)
    : LevelBlockTileUIA(std::move(timelineSwitch)) {
    auto base = TileBase(parent, FixedSize(), FixedSize());
    // The label is a literal, so setting the parameter changes the key and leaves the tile looking
    // the same.
    WithoutSizeLimits(TileText(base, "< >", 48)).Weight(0.5f).As(BaseElementGraphics1);
    base.Button(Use(m_value)).As(BaseElementController);
    Initialized(base);
}

}  // namespace Scrimlands
