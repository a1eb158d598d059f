#pragma once

#include "game/layouts/buttons/ButtonFrames.h"
#include "game/menus/BaseUI.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class ZVButtonContentSportSelectionUIA;

/// One sport's button of the main menu: coloured and sheared while its sport is selected, grey otherwise.
class SportSelectionButtonUI : public BaseUI<ZVButtonSportSelectionUIA> {
public:
    SportSelectionButtonUI(UIElement _parent, Sport _sport, bool _disabled);

    Sport ButtonSport() const { return m_sport; }
    ZVButtonContentSportSelectionUIA* Content() const { return m_content.Get(); }

    /// Follows the selected sport.
    void UpdateContent();
    void onClick();
    void onClickDisabled();

private:
    Sport m_sport;
    bool m_disabled;
    Ptr<ZVButtonContentSportSelectionUIA> m_content;
};

}  // namespace Scrimlands
