/*
 * Draws a mentor's button and routes its taps through the tutorial to the select action. SetMentor
 * stores the mentor and Update then draws it, so a change of mentor, level or street cred shows
 * after the next Update. Update also picks the tutorial id that fits the mentor's state, and both
 * the finger and the tap use that id.
 */
#include "game/meta/mentors/MentorButtonUI.h"

#include "framework/app/App.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/containers/Badges.h"
#include "game/layouts/containers/ContentBlocks.h"
#include "game/layouts/mentors/ZVButtonMentorContentUIA.h"
#include "game/layouts/menu/ZVTextMentorUIA.h"
#include "game/layouts/tutorial/ZVTutorialFingerUIA.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/shell/Game.h"

namespace Scrimlands {

namespace {

constexpr Color LOCKED_TINT = "888888";
constexpr Color UNLOCKED_TINT = "FFFFFF";

}  // namespace

// The content is created once inside the base button's container; Update changes its parameters
// and does not rebuild it.
template <class Frame>
MentorButton<Frame>::MentorButton(UIElement parent, SelectAction action)
    : BaseUI<Frame>(parent), m_action(std::move(action)) {
    ZVButtonBaseUIA& base = ButtonBase();
    base.SetParameterOuterOutlineVisible(true);
    base.SetParameterButtonControllerEnabled(true);
    m_mentorContent = New<ZVButtonMentorContentUIA>(base.ContentContainer());
}

template <class Frame>
ZVButtonBaseUIA& MentorButton<Frame>::ButtonBase() const {
    return this->UIA()->ZVButtonBase();
}

// Keeps a weak reference, so the button does not keep the mentor alive and each use has to check
// for null.
template <class Frame>
void MentorButton<Frame>::SetMentor(Mentor* mentor) {
    m_mentor = mentor;
}

template <class Frame>
void MentorButton<Frame>::Update(bool active) {
    // Removed before the early return, so a finger from the last state does not linger when the
    // mentor is gone.
    m_FTUEfinger.Remove();
    Mentor* mentor = m_mentor.Get();
    if (!mentor || this->IsDestroyed()) return;

    ZVButtonBaseUIA& base = ButtonBase();
    // The active mentor's button loses its outline and its controller, as it is already the chosen
    // one.
    base.SetParameterOuterOutlineVisible(!active);
    base.SetParameterButtonControllerEnabled(!active);
    ZVContentMentorUIA& content = m_mentorContent->ZVContentMentor();
    content.SetParameterBackgroundColor(MentorsManager::GetBackgroundColor(mentor->m_style));
    if (IsTopBar()) {
        m_mentorContent->SetParameterNameVisible(false);
    } else {
        m_mentorContent->ZVTextMentor().SetParameterTextMentor(mentor->m_name);
    }
    content.SetParameterMentorImage(mentor->ImageSlanted());

    ZVContainerNotificationUIA& badge = m_mentorContent->ZVContainerNotification();
    if (!mentor->IsUnlocked()) {
        m_mentorContent->SetParameterLocked(true);
        content.SetParameterColorTint(LOCKED_TINT);
        App::UI().SetGrayscaleMaterialToElement(m_mentorContent->BaseElement());
        badge.SetParameterNotificationVisible(false);
        // A locked mentor still takes taps, under its own tutorial id. The return skips the
        // upgrade check, so it gets neither badge nor finger.
        BindTap(FTUE::MENTOR_LOCKED_BUTTON);
        return;
    }
    m_mentorContent->SetParameterLocked(false);
    content.SetParameterColorTint(UNLOCKED_TINT);
    App::UI().SetNormalMaterialToElement(m_mentorContent->BaseElement());
    // Unlike the mentor badges of the menus this has no upper bound: past the cost table the next upgrade costs 0.
    const int cost = Game::MentorsManager().GetRequiredStreetCred(mentor->m_level);
    // Street cred equal to the cost is enough: 300 against a cost of 300 gives the upgrade id, 299
    // the plain one. The badge below follows from this id, so the two cannot disagree.
    const std::string buttonId =
        Game::PlayerData().StreetCred() < cost ? FTUE::MENTOR_BUTTON : FTUE::MENTOR_WITH_UPGRADE_BUTTON;
    const bool upgradeable = buttonId == FTUE::MENTOR_WITH_UPGRADE_BUTTON;
    badge.SetParameterNotificationVisible(upgradeable);
    if (upgradeable) {
        badge.SetParameterNotificationAmount(1);
        if (!IsTopBar()) badge.SetParameterAlignVertical(1);
    }
    ShowFingerIfAsked(buttonId);
    BindTap(buttonId);
}

template <class Frame>
void MentorButton<Frame>::ShowFingerIfAsked(const std::string& tutorialButtonId) {
    m_FTUEfinger.Offer(tutorialButtonId, false, ButtonBase().ContentContainer(),
                       ZVTutorialFingerParams{}.m_animationBottomLeft);
}

// Called on each full Update because the id is captured by value and changes with the mentor's
// state. FTUE::Press receives the id together with OnClick as the action to run.
template <class Frame>
void MentorButton<Frame>::BindTap(const std::string& tutorialButtonId) {
    ButtonBase().BaseElementController().SetClickAction(
        Bind(this, [this, tutorialButtonId] { FTUE::Press(tutorialButtonId, Bind(this, &MentorButton::OnClick)); }));
}

template <class Frame>
void MentorButton<Frame>::OnClick() {
    Game::PlaySound("/UI/os-button-pos");
    m_FTUEfinger.Remove();
    // The mentor may have gone since the last Update, and the action may be empty; either way the
    // tap selects nothing.
    if (Mentor* mentor = m_mentor.Get(); mentor && m_action) m_action(*mentor);
}

// The member bodies live in this source file, so each Frame in use needs its instantiation here; a
// new one without it would fail to link.
template class MentorButton<ZVButtonMentorUIA>;
template class MentorButton<ZVButtonMentorTopBarUIA>;

}  // namespace Scrimlands
