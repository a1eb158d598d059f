/*
 * Builds and refreshes the row of mentor buttons that the overlay and the top bar share. The
 * buttons start without a mentor in a hidden container; UpdateMentors then gives each its mentor,
 * and ShowMentors makes the row visible. A change of sport or of the active mentor refreshes the
 * buttons again, until Destroy ends the subscription to the sport.
 */
#include "game/meta/mentors/MentorsOverlay.h"

#include "framework/app/App.h"
#include "framework/app/ui/UIManager.h"
#include "game/layouts/buttons/ButtonFrames.h"
#include "game/layouts/mentors/MentorContainers.h"
#include "game/menus/popups/PopupManager.h"
#include "game/meta/mentors/MentorButtonUI.h"
#include "game/meta/mentors/MentorsManager.h"
#include "game/shell/Game.h"

namespace Scrimlands {

template <class Button, class Container>
void MentorRow<Button, Container>::CreateButtons(UIElement parent) {
    m_mentorsContainer = New<Container>(parent);
    m_mentorsContainer->BaseElement().SetActivity(false);
    for (Ptr<Button>& button : m_buttons) {
        button = New<Button>(m_mentorsContainer->BaseElement(), Bind(this, &MentorRow::OnSelectMentor));
    }
    Game::Instance().OnSportChanged.Add(this, &MentorRow::OnSportChanged);
}

template <class Button, class Container>
void MentorRow<Button, Container>::UpdateMentors(Sport sport) {
    MentorsManager& mentors = Game::MentorsManager();
    for (size_t index = 0; index < m_buttons.size(); ++index) {
        // Button and style share an index, so STYLES needs an entry for each button.
        m_buttons[index]->SetMentor(&mentors.GetMentorData(sport, STYLES[index]));
    }
    for (const Ptr<Button>& button : m_buttons) button->Update(button->GetMentor() == ActiveMentor());
}

template <class Button, class Container>
void MentorRow<Button, Container>::OnSportChanged(Sport, Sport newSport) {
    UpdateMentors(newSport);
}

template <class Button, class Container>
void MentorRow<Button, Container>::SetActiveMentor(Mentor* mentor) {
    m_activeMentor = mentor;
    for (const Ptr<Button>& button : m_buttons) button->Update(button->GetMentor() == ActiveMentor());
}

template <class Button, class Container>
void MentorRow<Button, Container>::OnSelectMentor(Mentor& mentor) {
    Game::Popups().OpenMentors(mentor);
    SetActiveMentor(&mentor);
}

template <class Button, class Container>
void MentorRow<Button, Container>::ShowMentors() {
    m_mentorsContainer->BaseElement().SetActivity(true);
    UpdateMentors(Game::SelectedSport());
}

template <class Button, class Container>
void MentorRow<Button, Container>::HideMentors() {
    m_mentorsContainer->BaseElement().SetActivity(false);
}

template <class Button, class Container>
void MentorRow<Button, Container>::Destroy() {
    // The game may already be gone, and its event with it. While it exists, the row has to
    // unsubscribe, or its handler would stay registered.
    if (Game* game = Game::TryInstance()) game->OnSportChanged.Remove(this);
    m_destroyed = true;
}

MentorsOverlay::MentorsOverlay() {
    m_baseElement = UIElement::Create(App::UI().OverlayElement(), ContainerSize(), ContainerSize());
    m_baseElement.SetLayerOffset(FRONT_LAYER_OFFSET);
    CreateButtons(m_baseElement);
}

// Fills the buttons at once but leaves the container hidden until ShowMentors.
MentorsTopBar::MentorsTopBar(UIElement parent) {
    CreateButtons(parent);
    UpdateMentors(Game::SelectedSport());
}

// The member templates are defined in this source file, so other files can link only against the
// pairs instantiated here; a new pair of button and container needs its own line.
template class MentorRow<MentorButtonUI, ZVContainerMentorsUIA>;
template class MentorRow<MentorButtonTopBarUI, ZVContainerMentorsTopBarUIA>;

}  // namespace Scrimlands
