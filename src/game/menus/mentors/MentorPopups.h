#pragma once

#include "game/hometrack/overview/TutorialFinger.h"
#include "game/menus/BaseUI.h"
#include "game/menus/popups/TapGuard.h"
#include "game/menus/popups/ZvPopupState.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class Mentor;
class MentorUnlockPopup;
class ZVContainerMentorCardUIA;
class ZVContainerMentorProgressionUIA;
class ZVContainerMentorUnlockUIA;
class ZVPopupMentorContentUIA;
class ZVProgressionRewardVerticalUIA;

/// The id of a style's text for a sport, such as "WILD_BMX".
std::string StyleSportId(TrickStyle _style, Sport _sport);
/// Opens a link of a mentor in the browser, when it is a web address.
bool OpenMentorLink(const std::string& _link);

/// One level of a mentor's reward path; the next level to buy carries its price and takes the upgrade.
class MentorProgressionRewardUI : public BaseUI<ZVProgressionRewardVerticalUIA> {
public:
    MentorProgressionRewardUI(UIElement _parent, const Mentor& _mentor, int _index, Action _upgradeCallback);

    bool IsActive() const { return m_active; }
    void upgrade();

protected:
    void OnDestroy() override { m_tutorialFinger.Remove(); }

private:
    Weak<Mentor> m_mentor;
    Action m_upgradeCallback;
    bool m_active = false;
    TutorialFinger m_tutorialFinger;
};

/// One mentor: picture, style, quote, tips, links and the reward path.
class MentorsPopup : public ZvPopupState {
public:
    explicit MentorsPopup(Mentor& _mentor);

    Mentor* ShownMentor() const { return m_mentor.Get(); }
    ZVPopupMentorContentUIA* MentorContent() const { return m_mentorContent.Get(); }
    ZVContainerMentorProgressionUIA* Container() const { return m_container.Get(); }
    const std::vector<Ptr<MentorProgressionRewardUI>>& Steps() const { return m_steps; }

    /// Shows another mentor in the same popup.
    void SelectMentor(Mentor& _mentor);
    /// Rebuilds the reward path after an upgrade.
    void onUpgrade();

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExit() override;

private:
    void updateContent();
    void BuildPath(bool throughTutorial);

    Weak<Mentor> m_mentor;
    Ptr<ZVContainerMentorProgressionUIA> m_container;
    Ptr<ZVPopupMentorContentUIA> m_mentorContent;
    std::vector<Ptr<MentorProgressionRewardUI>> m_steps;
};

/// A mentor card of the unlock popup.
class MentorUnlockButtonUI : public BaseUI<ZVContainerMentorCardUIA> {
public:
    MentorUnlockButtonUI(UIElement _parent, Mentor& _mentor, MentorUnlockPopup& _popup);

    Mentor* GetMentor() const { return m_mentor.Get(); }
    void Select();
    void Deselect();
    void onSelect();
    void onChoose();

private:
    Weak<Mentor> m_mentor;
    Weak<MentorUnlockPopup> m_popup;
};

/// Lets the player choose one of the sport's mentors to unlock. It has no way back: it closes once a mentor is
/// unlocked, and then shows that mentor.
class MentorUnlockPopup : public ZvPopupState {
public:
    explicit MentorUnlockPopup(Sport _sport);

    ZVContainerMentorUnlockUIA* Container() const { return m_mentorUnlockContainer.Get(); }
    const std::vector<Ptr<MentorUnlockButtonUI>>& Cards() const { return m_cards; }
    MentorUnlockButtonUI* SelectedButton() const { return m_selectedButton.Get(); }
    /// Whether its cards answer taps yet: it comes by itself, and holds them off as it comes.
    bool TakesTaps() const { return !m_tapGuard.Covers(); }

    void OnSelectMentor(MentorUnlockButtonUI& _card);
    void StartUnlock(Mentor& _mentor);

protected:
    void OnEnter() override;
    void OnFocus() override;

private:
    Sport m_sport;
    Ptr<ZVContainerMentorUnlockUIA> m_mentorUnlockContainer;
    std::vector<Ptr<MentorUnlockButtonUI>> m_cards;
    Weak<MentorUnlockButtonUI> m_selectedButton;
    bool m_unlocking = false;
    TapGuard m_tapGuard;
};

}  // namespace Scrimlands
