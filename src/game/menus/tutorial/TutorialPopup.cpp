/*
 * Walks the player through the pages of one tutorial step, spoken by a mentor. OnLateOnEnter
 * builds the view and calls Proceed, which moves the index on and either shows the next page or
 * ends the tutorial popup. Ordinary pages turn on a tap, while the page that asks about push
 * notifications can block taps and turn only on an answer. OnExecute fades the view in meanwhile.
 * The tap lock, the pending-question flag and the cycle of the last answer together make sure that
 * one press turns one page.
 */
#include "game/menus/tutorial/TutorialPopup.h"

#include "engine/serialization/EnumNames.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/app/localization/LocalizationManager.h"
#include "game/layouts/buttons/MenuButtonContents.h"
#include "game/layouts/buttons/TextButtonContents.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/popups/ZVPopupBaseUIA.h"
#include "game/layouts/tutorial/TutorialMentorPopups.h"
#include "game/meta/mentors/Mentor.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/runs/tutorial/FTUEStep.h"
#include "game/shell/Game.h"
#include "game/shell/ads/ExternalNotificationManager.h"
#include "game/shell/analytics/TXAnalyticsManager.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/controllers/Scroller.h"

namespace Scrimlands {

namespace {

constexpr char ANSWER_CLICK[] = "tutorial_answer";

}  // namespace

// The sport is fixed here, so the pages keep their sport's wording for as long as the popup is
// open.
TutorialPopup::TutorialPopup(const FTUEStep& _step)
    : ZvPopupState(fmt::format("TutorialPopup.{}", engine::EnumName(Game::SelectedSport()))),
      m_content(_step.m_contentLocaIds),
      m_sport(Game::SelectedSport()) {
    MentorsManager& mentors = Game::MentorsManager();
    Mentor* mentor = _step.m_mentorId.empty() ? nullptr : mentors.GetMentorData(_step.m_mentorId);
    // A step that names no known mentor still needs a speaker for the picture and the name.
    if (!mentor) mentor = mentors.GetRandomMentor(Game::SelectedSport());
    m_mentor = mentor;
}

// Prefers a sport's own version of a page: "jump" in skate becomes "jump_skate" if that text
// exists, and stays "jump" if not. A sport needs texts only where it differs.
std::string TutorialPopup::SportPage(const std::string& page, Sport sport) {
    std::string own = fmt::format("{}_{}", page, Kandrel::ToLower(engine::EnumName(sport)));
    return App::LocalizationManager().GetString(own) ? own : page;
}

void TutorialPopup::OnEnter() {
    ZvPopupState::OnEnter();
}

void TutorialPopup::OnLateOnEnter() {
    ZvPopupState::OnLateOnEnter();
    // Nothing on a page scrolls: the frame's empty strip would take a tap whose finger slips sideways for a swipe.
    for (Pravix::Controller* controller : UIA()->ScrollContentContainer().Parent().Controllers()) {
        if (auto* scroller = dynamic_cast<Pravix::Scroller*>(controller)) scroller->SetEnabled(false);
    }
    m_tutorialUIA = New<ZVContainerTutorialMentorPopupUIA>(UIA()->StaticContentContainer());
    if (const Mentor* mentor = m_mentor.Get()) {
        m_tutorialUIA->SetParameterMentorImage(mentor->m_image);
        m_tutorialUIA->ZVTextMentor().SetParameterTextMentor(mentor->m_name);
    } else {
        // Not fatal: the pages still show and turn, only without picture and name.
        Log::Error("TutorialPopup: no mentor to speak the step");
    }
    m_tutorialUIA->ZVTextFloatingStyle().SetParameterTextLocaId("tap_to_continue");
    // Starts fully transparent; OnExecute raises the second value to 1.
    m_tutorialUIA->BaseElement().SetColor(Color(1.0f, 0.0f));
    m_fadeTick = 0;
    m_fadeTicks = FADE_TICKS;
    Proceed();
}

void TutorialPopup::OnExecute() {
    ZvPopupState::OnExecute();
    if (m_wait || !m_tutorialUIA) return;
    // With 10 ticks the opacity runs 0, 0.1 and so on to 0.9, then the branch below sets exactly 1
    // and steps the counter past the end, so later calls do nothing. The cast keeps the quotient
    // from being cut to 0. With 0 ticks the first branch is skipped, and nothing is divided by
    // zero.
    if (m_fadeTick < m_fadeTicks) {
        m_tutorialUIA->BaseElement().SetColor(Color(1.0f, static_cast<float>(m_fadeTick) / m_fadeTicks));
        ++m_fadeTick;
    } else if (m_fadeTick == m_fadeTicks) {
        m_tutorialUIA->BaseElement().SetColor(Color(1.0f, 1.0f));
        ++m_fadeTick;
    }
}

void TutorialPopup::OnFocus() {
    ZvPopupState::OnFocus();
}

void TutorialPopup::OnExit() {
    ZvPopupState::OnExit();
}

void TutorialPopup::Proceed() {
    ++m_index;
    // With three pages, indexes 0 to 2 are shown and 3 ends the popup. A step without pages ends
    // at once.
    if (m_index < PageCount()) {
        updateContent();
    } else {
        // Comes before the check below because it may already have closed the popup; a second Exit
        // would then be wrong.
        FTUE::FinishPopup();
        // Not opened through the tutorial (or already forgotten by it): leave all the same.
        if (IsEntered()) Exit();
    }
}

void TutorialPopup::updateContent() {
    ZVTextFloatingStyleUIA& step = m_tutorialUIA->ZVTextFloatingStyleTutorial();
    step.SetParameterTextLocaId("");
    // Counted from one for the player: index 0 of 3 pages reads "1/3".
    step.SetParameterTextString(fmt::format("{}/{}", m_index + 1, PageCount()));
    const std::string& page = m_content[m_index];
    m_tutorialUIA->SetParameterTutorialText(SportPage(page, m_sport));

    if (page == PUSH_PAGE) {
        // A question already answered is not asked again, so no answer buttons are added to the
        // page.
        if (Game::Notifications().HasNotificationPermissionBeenAnswered()) return;
        m_tapDisabled = true;
        addButton("yes", Bind(this, &TutorialPopup::OnPositiveButtonClicked), false);
        addButton("no", Bind(this, &TutorialPopup::OnNegativeButtonClicked), true);
    } else {
        // Removes the answers left over from a push page before this one and opens the page to
        // taps again.
        clearButtons();
        m_tapDisabled = false;
    }
    // A page that waits for an answer takes no tap, so it does not invite one.
    m_tutorialUIA->TextContainer().SetActivity(!m_tapDisabled);
}

void TutorialPopup::addButton(const std::string& text, Action click, bool secondary) {
    auto frame = New<ZVButtonTutorialPopupUIA>(m_tutorialUIA->ButtonsContainer());
    auto button = New<ZVButtonBaseUIA>(frame->ContentContainer1());
    button->SetParameterButtonControllerEnabled(true);
    // The answer is part of the key, so "yes" and "no" get separate handlers:
    // "tutorial_answer_yes" and "tutorial_answer_no".
    const std::string key = std::string(ANSWER_CLICK) + "_" + text;
    button->SetParameterButtonAction(key);
    button->SetAction(key, std::move(click));
    auto content = New<ZVButtonContentTextUIA>(button->ContentContainer());
    content->ZVTextHeader().SetParameterTextLocaId(text);
    if (secondary) {
        content->SetParameterFlashVisible(false);
        content->SetParameterBackgroundColor(Color("#D7D9DA"));
    }
    m_buttons.push_back(std::move(frame));
}

void TutorialPopup::clearButtons() {
    for (const Ptr<ZVButtonTutorialPopupUIA>& frame : m_buttons) {
        // A frame may have been destroyed elsewhere already; destroying it twice is avoided.
        if (frame && !frame->IsDestroyed()) frame->Destroy();
    }
    m_buttons.clear();
}

// An answer turns the page and lifts the tap lock at once, so the lock alone cannot stop the same
// release from turning another page. An answer in cycle 120 therefore makes a tap in cycle 120
// void, and a tap in cycle 121 counts again.
void TutorialPopup::onTap() {
    ZvPopupState::onTap();
    if (!IsEntered() || m_tapDisabled) return;
    // The release on an answer button reaches the frame too: that tap has been spent on the answer.
    if (m_answerCycle && *m_answerCycle == CurrentCycle()) return;
    Proceed();
}

int64_t TutorialPopup::CurrentCycle() {
    const Pravix::PravixCore* core = App::PravixCore();
    return core ? core->Cycle() : 0;
}

void TutorialPopup::OnNegativeButtonClicked() {
    m_answerCycle = CurrentCycle();
    // A "yes" still waiting for the system's answer has been overruled.
    m_askingPermission = false;
    Game::TXAnalyticsManager().CreatePushNotificationsEnabledEvent(false);
    Proceed();
}

void TutorialPopup::OnPositiveButtonClicked() {
    // Noted before the early return below, so that a repeated "yes" is not taken for a tap on the
    // page either.
    m_answerCycle = CurrentCycle();
    // One question to the system at a time: each answer turns a page.
    if (m_askingPermission) return;
    m_askingPermission = true;
    Game::Notifications().UpdatePushNotificationStatus(
        Bind(this, &TutorialPopup::OnPushNotificationPermissionAnswered));
}

void TutorialPopup::OnPushNotificationPermissionAnswered(bool _value) {
    // The system may answer after "no" has cleared the flag. That late answer is dropped, so each
    // question sends one event and turns one page.
    if (!m_askingPermission) return;
    m_askingPermission = false;
    Game::TXAnalyticsManager().CreatePushNotificationsEnabledEvent(_value);
    Proceed();
}

}  // namespace Scrimlands
