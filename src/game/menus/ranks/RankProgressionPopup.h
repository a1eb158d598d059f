#pragma once

#include "game/hometrack/overview/TutorialFinger.h"
#include "game/menus/BaseUI.h"
#include "game/menus/popups/ZvPopupState.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class Challenge;
class TrickStat;
class ZVButtonContentRankStatsUIA;
class ZVButtonBaseUIA;
class ZVContainerRankProgressionUIA;
class ZVContainerRankUpUIA;
class ZVContentProgressionSelectionUIA;
class ZVContentRankStatUIA;
class ZVProgressionRewardHorizontalUIA;
struct ChallengeResponseData;

/// The definition of a step of a rank, or null when the rank table has no such step.
const ChallengeResponseData* FindChallengeData(Sport _sport, int _rank, int _index);
/// "RANK 2-3" style label of a step, with the fallback when the game has no text for it.
std::string RankStepLabel(int _rank, int _index);

/// One trial step of a rank: its reward, its stretch of the bar and, for the current step, its target or cooldown.
class RankRewardUI : public BaseUI<ZVProgressionRewardHorizontalUIA> {
public:
    RankRewardUI(UIElement _parent, Sport _sport, int _rank, int _challengeIndex);

    bool IsCurrent() const { return m_isCurrent; }
    bool IsClaimable() const { return m_isClaimable; }
    ZVContentProgressionSelectionUIA* SelectionContent() const { return m_selectionContent.Get(); }
    bool ShowsFinger() const { return m_tutorialFinger.IsShown(); }

    void updateTimer(const std::string& _time);
    void timerEnded();

protected:
    void OnDestroy() override;

private:
    /// Follows the sport's countdown through the manager, whose challenges are made anew whenever any sport's wait
    /// ends: a timer of the challenge held at construction would fall silent then.
    void onChallengeTimerChange(Sport _sport, const std::string& _time, int _price);

    Sport m_sport;
    bool m_isCurrent = false;
    bool m_isClaimable = false;
    Ptr<ZVContentProgressionSelectionUIA> m_selectionContent;
    Weak<Challenge> m_challenge;
    TutorialFinger m_tutorialFinger;
};

/// The statistics of a rank, one line each.
class RankStatsUI : public BaseUI<ZVButtonBaseUIA> {
public:
    static constexpr float RANK_UP_WAIT = 0.3f;

    RankStatsUI(UIElement _parent, Sport _sport, int _rank);

    ZVButtonContentRankStatsUIA* Content() const { return m_content.Get(); }
    /// Waits on an animation of the box, then calls back.
    void AnimateRankUp(Action _callback);

private:
    Ptr<ZVButtonContentRankStatsUIA> m_content;
};

/// One statistic of a rank.
class RankStatUI : public BaseUI<ZVContentRankStatUIA> {
public:
    RankStatUI(UIElement _parent, const TrickStat& _stat, int _rank);
};

/// The rank trials of the selected sport: the five steps of the current rank, its statistics and the play button.
/// After the fifth claim it shows the new rank before the path of that rank.
class RankProgressionPopup : public ZvPopupState {
public:
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float TUTORIAL_DELAY = 0.01f;
    static constexpr char RATING_GIVEN_KEY[] = "rating_given";

    RankProgressionPopup();

    ZVContainerRankProgressionUIA* Container() const { return m_container.Get(); }
    ZVContainerRankUpUIA* RankUpUI() const { return m_rankUpUI.Get(); }
    const std::vector<Ptr<RankRewardUI>>& Steps() const { return m_steps; }
    /// Whether the tutorial's finger stands on the play button.
    bool ShowsPlayFinger() const { return m_tutorialFinger.IsShown(); }

    void updateContent();
    void updateOverlays();
    void onClickPlay();
    void claim();

protected:
    void OnEnter() override;
    void OnFocus() override;

private:
    /// After a claim's reward popup has closed, whether or not the claim was granted.
    void claimDone(bool levelRaised);
    void rankUp();
    void rankUpAnimationsDone();
    void continueRankUp();
    void rankUpDone();
    /// The mentor to choose or the rating question, which follow the new rank's celebration.
    void afterRankUp();
    void openTutorialPopup();
    void placePlayButton(const RankRewardUI& _current);
    void backToMainMenu();

    Ptr<ZVContainerRankProgressionUIA> m_container;
    Ptr<ZVContainerRankUpUIA> m_rankUpUI;
    TutorialFinger m_tutorialFinger;
    Ptr<RankStatsUI> m_rankUpStats;
    std::vector<Ptr<RankRewardUI>> m_steps;
    /// A claim has been sent, and its reward popup has not closed yet.
    bool m_claiming = false;
};

}  // namespace Scrimlands
