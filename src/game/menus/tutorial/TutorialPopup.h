#pragma once

#include "game/menus/popups/ZvPopupState.h"
#include "game/protocol/Enums.h"

namespace Scrimlands {

class Mentor;
class ZVButtonTutorialPopupUIA;
class ZVContainerTutorialMentorPopupUIA;
struct FTUEStep;

/// One step of the first-time tutorial in the menus: a mentor speaks a sequence of pages, a tap goes from page to page,
/// and one page asks whether the game may send push notifications. The tutorial opens and closes it.
class TutorialPopup : public ZvPopupState {
public:
    /// The page that asks for push notifications.
    static constexpr std::string_view PUSH_PAGE = "tutorial_jam_finished_2";
    static constexpr int FADE_TICKS = 15;

    explicit TutorialPopup(const FTUEStep& _step);

    /// The text id that a page shows to a player of the sport: a page that the sports share speaks in the sport's own
    /// words where the texts have them, under the page's id, "_" and the sport's name in lower case.
    static std::string SportPage(const std::string& page, Sport sport);

    /// The next page, or after the last one the end of the popup.
    void Proceed();
    void OnPositiveButtonClicked();
    void OnNegativeButtonClicked();
    void OnPushNotificationPermissionAnswered(bool _value);

    int PageIndex() const { return m_index; }
    int PageCount() const { return static_cast<int>(m_content.size()); }
    bool TapDisabled() const { return m_tapDisabled; }
    const std::vector<Ptr<ZVButtonTutorialPopupUIA>>& AnswerButtons() const { return m_buttons; }
    /// Null before the late enter.
    ZVContainerTutorialMentorPopupUIA* Content() const { return m_tutorialUIA.Get(); }
    const Mentor* Speaker() const { return m_mentor.Get(); }

protected:
    void OnEnter() override;
    void OnFocus() override;
    void OnExecute() override;
    void OnExit() override;
    void OnLateOnEnter() override;
    void onTap() override;

private:
    void updateContent();
    void clearButtons();
    void addButton(const std::string& text, Action click, bool secondary);
    static int64_t CurrentCycle();

    std::vector<std::string> m_content;
    Sport m_sport;
    int m_index = -1;
    Weak<Mentor> m_mentor;
    Ptr<ZVContainerTutorialMentorPopupUIA> m_tutorialUIA;
    int m_fadeTick = 0;
    int m_fadeTicks = FADE_TICKS;
    bool m_tapDisabled = false;
    std::vector<Ptr<ZVButtonTutorialPopupUIA>> m_buttons;
    /// The UI cycle in which an answer button was pressed.
    std::optional<int64_t> m_answerCycle;
    /// "Yes" has asked the system for the permission, and its answer has not come yet.
    bool m_askingPermission = false;
};

}  // namespace Scrimlands
