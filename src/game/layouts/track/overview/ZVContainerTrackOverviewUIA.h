/*
 * Declares the track overview screen: its settings, its setters and the handles its owner works
 * with. The owner constructs it, fills the exposed content elements with tiles and attaches
 * actions to the exposed button controllers. Most buttons and catalogs come as a pair, an element
 * for placing or showing and a controller for input or scrolling. The class itself holds no list
 * of pieces or tricks.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContainerTrackOverviewParams {
    std::string m_trickCatalogInfoLocaid;
    // Mirror image of m_leftActionPadding: 124 units on the outer side and 210 below. The two are
    // set separately, so a change meant for both sides needs both setters.
    Bounds m_rightActionPadding = Lrtb(0, 124, 0, 210);
    Bounds m_leftActionPadding = Lrtb(124, 0, 0, 210);
    Bounds m_trickCatalogPadding = Lrtb(0, 0, 0, 200);
    bool m_trickCatalogInfoVisible = true;
    // Applies to the left and the right button group at once; there is no direction per side.
    Axle m_actionListDirection = Axle::HORIZONTAL;
    Alignment m_actionListOrder = Alignment::MAX;  // stored only
};

/// The home track's pieces in a row, below the two catalogs and the places of the action buttons.
class ZVContainerTrackOverviewUIA : public ParameterizedAssembly<ZVContainerTrackOverviewParams> {
public:
    explicit ZVContainerTrackOverviewUIA(UIElement parent = {}, Params params = {});

    void SetParameterTrickCatalogInfoLocaid(const std::string& value) {
        Set(m_parameters.m_trickCatalogInfoLocaid, value);
    }
    void SetParameterRightActionPadding(Bounds value) { Set(m_parameters.m_rightActionPadding, value); }
    void SetParameterLeftActionPadding(Bounds value) { Set(m_parameters.m_leftActionPadding, value); }
    void SetParameterTrickCatalogPadding(Bounds value) { Set(m_parameters.m_trickCatalogPadding, value); }
    void SetParameterTrickCatalogInfoVisible(bool value) { Set(m_parameters.m_trickCatalogInfoVisible, value); }
    void SetParameterActionListDirection(Axle value) { Set(m_parameters.m_actionListDirection, value); }
    void SetParameterActionListOrder(Alignment value) { Set(m_parameters.m_actionListOrder, value); }

    // An empty place without graphics of its own. The owner puts the visible button into it and
    // listens on the matching controller.
    Exposed<UIElement> RandomiseBlocksButton;
    Exposed<Button> RandomiseBlocksButtonController;
    Exposed<UIElement> ClearAllTricksButton;
    Exposed<Button> ClearAllTricksButtonController;
    Exposed<UIElement> BestTricksButton;
    Exposed<Button> BestTricksButtonController;
    Exposed<UIElement> BestBlocksButton;
    Exposed<Button> BestBlocksButtonController;
    Exposed<UIElement> DoneButton;
    Exposed<Button> DoneButtonController;
    Exposed<UIElement> GoButton;
    Exposed<Button> GoButtonController;
    Exposed<UIElement> TrickCatalogContainer;
    Exposed<UIElement> TrickScroller;
    Exposed<Scroller> TrickScrollerController;
    Exposed<UIElement> TrickCatalogContentContainer;
    Exposed<UIElement> TrackPieceCatalogContainer;
    Exposed<Geometry> TrackPieceCatalogContainerGraphics;
    Exposed<Scroller> TrackPieceCatalogScrollerController;
    Exposed<UIElement> TrackPieceCatalogContent;
    Exposed<UIElement> TrackContainer;
    Exposed<Geometry> TrackContainerGraphics;

private:
    // The helpers run once, from the constructor, and would add a second set of children if called
    // again. They take the builder by value, yet what they add still ends up in the tree it points
    // to.
    void BuildActionButtons(ElementBuilder band);
    void BuildTrickCatalog(ElementBuilder band);
    void BuildPieceCatalog(ElementBuilder base);
};

}  // namespace Scrimlands
