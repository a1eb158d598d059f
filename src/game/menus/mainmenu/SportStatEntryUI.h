#pragma once

#include "game/layouts/sports/SportStats.h"
#include "game/menus/BaseUI.h"

namespace Scrimlands {

class TrickStatsFamily;

/// One row of a sport's statistics: the family's name in the selected sport's colour, listening to the inventory.
/// Neither the inventory nor the row's upgrade button change it yet.
class SportStatEntryUI : public BaseUI<StatsEntryUIA> {
public:
    SportStatEntryUI(UIElement _parent, Ptr<TrickStatsFamily> _statsFamily);

    TrickStatsFamily* StatsFamily() const { return m_statsFamily.Get(); }

    void update();
    void upgrade();

protected:
    void OnDestroy() override;

private:
    Ptr<TrickStatsFamily> m_statsFamily;
};

}  // namespace Scrimlands
