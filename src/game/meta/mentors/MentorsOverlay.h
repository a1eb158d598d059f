#pragma once

#include "game/meta/mentors/Mentor.h"

namespace Scrimlands {

class MentorButtonTopBarUI;
class MentorButtonUI;
class ZVContainerMentorsTopBarUIA;
class ZVContainerMentorsUIA;

/// A row of the selected sport's four mentors, one button per style in the order NONE, DARK, WILD, FRESH. It follows
/// every change of sport, also while hidden; a tap opens the mentor popup on that mentor.
template <class Button, class Container>
class MentorRow : public Object {
public:
    /// The order of the buttons.
    static constexpr TrickStyle STYLES[] = {TrickStyle::NONE, TrickStyle::DARK, TrickStyle::WILD, TrickStyle::FRESH};

    /// The buttons take the sport's mentors. Throws `std::out_of_range` when one of the four styles is missing.
    void UpdateMentors(Sport sport);
    void OnSportChanged(Sport oldSport, Sport newSport);
    /// Marks the mentor whose popup is open; its button cannot be tapped.
    void SetActiveMentor(Mentor* mentor);
    /// Forgets it, and leaves the buttons as they are until their next refresh.
    void ClearActiveMentor() { m_activeMentor = nullptr; }
    /// Opens the mentor popup on it.
    void OnSelectMentor(Mentor& mentor);
    void ShowMentors();
    void HideMentors();
    /// Stops following the sport.
    void Destroy();
    Mentor* ActiveMentor() const { return m_activeMentor.Get(); }
    bool IsDestroyed() const override { return m_destroyed; }

    Container& MentorsContainer() const { return *m_mentorsContainer; }
    const std::array<Ptr<Button>, 4>& Buttons() const { return m_buttons; }

protected:
    void CreateButtons(UIElement parent);

    Ptr<Container> m_mentorsContainer;
    std::array<Ptr<Button>, 4> m_buttons;
    Weak<Mentor> m_activeMentor;
    bool m_destroyed = false;
};

/// The mentor row on the overlay layer, shown by the main menu and the mentor popup.
class MentorsOverlay : public MentorRow<MentorButtonUI, ZVContainerMentorsUIA> {
public:
    static constexpr int FRONT_LAYER_OFFSET = 1000;

    MentorsOverlay();

    UIElement BaseElement() const { return m_baseElement; }

private:
    UIElement m_baseElement;
};

/// The mentor row of the resource top bar, shown in lobbies and run results.
class MentorsTopBar : public MentorRow<MentorButtonTopBarUI, ZVContainerMentorsTopBarUIA> {
public:
    explicit MentorsTopBar(UIElement parent);
};

}  // namespace Scrimlands
