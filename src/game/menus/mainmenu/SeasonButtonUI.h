#pragma once

#include "game/layouts/buttons/ButtonFrames.h"
#include "game/menus/BaseUI.h"

namespace Scrimlands {

class TimerUI;
class ZVButtonSeasonContentUIA;
class ZVContentProgressBarUIA;

/// The season button of the top bar: the season and bonus bars, what can be claimed, and the season's countdown.
class SeasonButtonUI : public BaseUI<ZVButtonSeasonUIA> {
public:
    static constexpr float XP_TWEEN_SECONDS = 0.25f;

    explicit SeasonButtonUI(UIElement _parent);

    ZVButtonSeasonContentUIA* Content() const { return m_content.Get(); }

    void UpdateContent();
    void SetVisible(bool _visible);
    /// Where a flying reward of season or bonus xp lands.
    UIElement SeasonProgressBarElement() const;
    UIElement BonusProgressBarElement() const;
    /// Fills a bar from where it stands to the manager's progress; refreshes the button once it is full.
    void TweenSeasonXp();
    void TweenBonusXp();
    void updateTimer(const std::string& _time);
    void onClick();

protected:
    void OnDestroy() override;

private:
    void SetClickAction(bool throughTutorial);
    void TweenBar(ZVContentProgressBarUIA& bar, float current);

    Ptr<ZVButtonSeasonContentUIA> m_content;
    Ptr<TimerUI> m_timer;
};

}  // namespace Scrimlands
