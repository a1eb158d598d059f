#pragma once

#include "game/menus/BaseUI.h"

namespace Scrimlands {

class Jam;
class TimerUI;
class ZVButtonBaseUIA;
class ZVButtonContentOngoingJamInfoUIA;

/// A button that tells how a running jam stands: its name, the player's placement and its countdown, and the claim
/// mark once it has ended.
class OngoingJamInfoUI : public BaseUI<ZVButtonBaseUIA> {
public:
    OngoingJamInfoUI(UIElement _parent, Ptr<Jam> _jam);

    ZVButtonContentOngoingJamInfoUIA* Content() const { return m_ongoingJamInfo.Get(); }

    void updateTimer(const std::string& _time);
    void timerEnded();

protected:
    void OnDestroy() override;

private:
    Ptr<Jam> m_jam;
    Ptr<ZVButtonContentOngoingJamInfoUIA> m_ongoingJamInfo;
    Ptr<TimerUI> m_jamTimer;
};

}  // namespace Scrimlands
