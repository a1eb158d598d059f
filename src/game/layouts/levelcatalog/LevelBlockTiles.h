#pragma once

#include "game/layouts/common/Design.h"

// The small tiles of the block editor: each a grey rectangle that is a button, with one text kept in the layout.

namespace Scrimlands {

/// What the tiles share: their rectangle, their button and the one value that they keep.
class LevelBlockTileUIA : public LayoutAssembly {
public:
    Exposed<Geometry> BaseElementGraphics;
    Exposed<Button> BaseElementController;

protected:
    explicit LevelBlockTileUIA(std::string value) : m_value(std::move(value)) {}

    /// The base element with its rectangle, white unless given a colour.
    ElementBuilder TileBase(UIElement parent, const Ruler& horizontal, const Ruler& vertical);
    ElementBuilder TileBase(UIElement parent, const Ruler& horizontal, const Ruler& vertical, Color color);

    std::string m_value;
};

/// A square filter button of the block catalog, labelled with its key.
class LevelBlockCatalogFilterUIA : public LevelBlockTileUIA {
public:
    explicit LevelBlockCatalogFilterUIA(UIElement parent = {}, std::string blockCatalogFilter = "Q");

    const std::string& ParameterBlockCatalogFilter() const { return m_value; }
    /// Sets the label and the key together.
    void SetParameterBlockCatalogFilter(const std::string& value) { Set(m_value, value); }

    Exposed<Pravix::Text> BaseElementGraphics1;
};

/// One block of the catalog's list, named in wrapped text; it always sends "catalog_item".
class LevelBlockCatalogItemUIA : public LevelBlockTileUIA {
public:
    explicit LevelBlockCatalogItemUIA(UIElement parent = {},
                                      std::string catalogItem = "Lorem_ipsum dolores tri-colores");

    const std::string& ParameterCatalogItem() const { return m_value; }
    void SetParameterCatalogItem(const std::string& value) { Set(m_value, value); }

    Exposed<Pravix::Text> BaseElementGraphics1;
};

/// One block of a category column, which sends its own name.
class LevelBlockContainerItemUIA : public LevelBlockTileUIA {
public:
    explicit LevelBlockContainerItemUIA(UIElement parent = {},
                                        std::string blockTimelineItem = "Lorem_ipsum dolores tri-colores");

    const std::string& ParameterBlockTimelineItem() const { return m_value; }
    /// Sets the key and the name written on the tile together.
    void SetParameterBlockTimelineItem(const std::string& value) { Set(m_value, value); }

    Exposed<UIElement> DebugText;
    Exposed<Pravix::Text> DebugTextGraphics;
};

/// A switch between blocks of the timeline. It always reads "< >" and sends its value.
class LevelBlockSwitchUIA : public LevelBlockTileUIA {
public:
    explicit LevelBlockSwitchUIA(UIElement parent = {}, std::string timelineSwitch = "0");

    const std::string& ParameterTimelineSwitch() const { return m_value; }
    void SetParameterTimelineSwitch(const std::string& value) { Set(m_value, value); }

    Exposed<Pravix::Text> BaseElementGraphics1;
};

}  // namespace Scrimlands
