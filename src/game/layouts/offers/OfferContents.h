#pragma once

#include "game/layouts/offers/OfferCards.h"

// Empty grids that an offer's items would fill: a hero row and three rows or columns of items.

namespace Scrimlands {

/// The grid's parts, in both directions.
class OfferContentGrid : public OfferParametersAssembly {
public:
    Exposed<UIElement> HeroItems;
    Exposed<UIElement> GridItems;
    Exposed<UIElement> Items1;
    Exposed<UIElement> Items2;
    Exposed<UIElement> Items3;

protected:
    /// `axle` is the direction in which the hero row and the grid follow one another.
    OfferContentGrid(UIElement parent, Params params, Axle axle);
};

/// The hero items beside a grid of three item columns.
class Content_dynamic_horizUIA : public OfferContentGrid {
public:
    explicit Content_dynamic_horizUIA(UIElement parent = {}, Params params = {})
        : OfferContentGrid(parent, std::move(params), Axle::HORIZONTAL) {}
};

/// The hero items above a grid of three item rows.
class Content_dynamic_vertUIA : public OfferContentGrid {
public:
    explicit Content_dynamic_vertUIA(UIElement parent = {}, Params params = {})
        : OfferContentGrid(parent, std::move(params), Axle::VERTICAL) {}
};

}  // namespace Scrimlands
