#pragma once

#include "game/layouts/common/Design.h"

// The block editor's panels: the catalog of blocks, a category column, a block with its selection buttons, and the
// timeline strip. Their lists are filled by whoever shows them.

namespace Scrimlands {

class LevelBlockCatalogFilterUIA;
class TrackPieceBannerUIA;

struct LevelBlockCatalogParams {
    std::string m_headerText = "[Sport]\u00a0Track Blocks";
    Color m_headerColor = "00FFFF";
};

/// The catalog panel: a header with its filters over a list of blocks that scrolls sideways.
class LevelBlockCatalogUIA : public ParameterizedAssembly<LevelBlockCatalogParams> {
public:
    LevelBlockCatalogUIA() : LevelBlockCatalogUIA({}, {}) {}
    LevelBlockCatalogUIA(UIElement parent, Params params);

    void SetParameterHeaderText(const std::string& value) { Set(m_parameters.m_headerText, value); }
    void SetParameterHeaderColor(Color value) { Set(m_parameters.m_headerColor, value); }

    /// Where the catalog's items go.
    Exposed<UIElement> ContentList;
};

struct LevelBlockContainerParams {
    std::string m_containerName = "Sport";
    Color m_containerColor = "00FFFF";
};

/// One category of blocks: a column headed by a track piece banner, over a coloured label.
class LevelBlockContainerUIA : public ParameterizedAssembly<LevelBlockContainerParams> {
public:
    LevelBlockContainerUIA() : LevelBlockContainerUIA({}, {}) {}
    LevelBlockContainerUIA(UIElement parent, Params params);

    void SetParameterContainerName(const std::string& value) { Set(m_parameters.m_containerName, value); }
    void SetParameterContainerColor(Color value) { Set(m_parameters.m_containerColor, value); }

    /// Where the category's blocks go, after the banner.
    Exposed<UIElement> ItemList;
    Exposed<TrackPieceBannerUIA> TrackPieceBanner;
};

/// A block of the timeline, carrying its selection buttons.
class LevelBlockItemUIA : public LayoutAssembly {
public:
    explicit LevelBlockItemUIA(UIElement parent);
};

/// Previous, next and change buttons laid over a block.
class LevelBlockSelectionUIA : public LayoutAssembly {
public:
    explicit LevelBlockSelectionUIA(UIElement parent = {});

    Exposed<Geometry> BaseElementGraphics;
    Exposed<UIElement> Left;
    Exposed<Geometry> LeftGraphics;
    Exposed<Pravix::Text> LeftGraphics1;
    Exposed<Button> LeftController;
    Exposed<UIElement> Right;
    Exposed<Geometry> RightGraphics;
    Exposed<Pravix::Text> RightGraphics1;
    Exposed<Button> RightController;
    Exposed<UIElement> Change;
    Exposed<Geometry> ChangeGraphics;
    Exposed<Pravix::Text> ChangeGraphics1;
    Exposed<Button> ChangeController;
};

/// The dark strip along the bottom of the editor, whose list of block columns scrolls sideways.
class LevelBlockTimelineUIA : public LayoutAssembly {
public:
    explicit LevelBlockTimelineUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
    /// Where the columns of blocks go.
    Exposed<UIElement> ContainerList;
};

}  // namespace Scrimlands
