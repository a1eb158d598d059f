#pragma once

#include "game/layouts/common/Design.h"

// What the screens of ranks, leagues, seasons and mentors share.

namespace Scrimlands {

class ZVButtonBaseUIA;
class ZVContentRankUIA;
class ZVElementSportHeaderUIA;

/// A sport's lettering without a headline, in an element that the caller has placed.
PartBuilder<ZVElementSportHeaderUIA> SportLettering(ElementBuilder holder);

/// The child "sport_header", as wide as what is nested in it.
ElementBuilder SportHeaderSlot(ElementBuilder row);

/// A column that holds the badge of a rank.
PartBuilder<ZVContentRankUIA> RankColumn(ElementBuilder row, std::string_view name = "rank_container",
                                         float width = 200);

/// The place of a screen's header, below the top bar.
ElementBuilder ProgressionHeader(ElementBuilder screen);

/// The child "scroll_area", a viewport whose content rests on its bottom edge.
ScrollerBuilder ProgressionScroller(ElementBuilder parent, const Layout& layout);

/// The white header of a screen that announces a promotion.
void PromotionHeadline(ElementBuilder holder, const std::string& textId);

/// The button in the bottom right corner of such a screen.
PartBuilder<ZVButtonBaseUIA> PromotionButton(ElementBuilder screen);

}  // namespace Scrimlands
