/*
 * Declares a button layout whose state is one struct of parameters and whose built parts stay
 * reachable through Exposed members. Callers pass the parameters to the constructor or change them
 * later through the setters, each of which hands one field and its new value to Set. Code that
 * needs an element itself, such as a button controller or the notification, goes through the
 * members.
 */
#pragma once

#include "game/layouts/menu/NotificationElementUIA.h"

namespace Scrimlands {

struct MentorsButtonParams {
    Color m_sportColor = "E16847";                                          // stored only
    std::string m_mentor1 = "images/mentors/mentor_bmx_riovantel_slanted";  // stored only
    std::string m_mentor2 = "images/mentors/mentor_bmx_riovantel_slanted";
    std::string m_mentor3 = "images/mentors/mentor_bmx_riovantel_slanted";  // stored only
    Color m_mentorColor = "FAAC00";
    std::string m_suggestionButtonText = "Go!";
    std::string m_suggestionText = "Upgrade Your Tricks for higher score";
    // Starts false, so the default parameters carry a suggestion's texts without asking for it to
    // be shown.
    bool m_suggestionVisible = false;
};

/// The lobby's way to the mentors, one of whom can make a suggestion in a speech bubble.
class MentorsButtonUIA : public ParameterizedAssembly<MentorsButtonParams> {
public:
    explicit MentorsButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterMentor1(const std::string& value) { Set(m_parameters.m_mentor1, value); }
    void SetParameterMentor2(const std::string& value) { Set(m_parameters.m_mentor2, value); }
    void SetParameterMentor3(const std::string& value) { Set(m_parameters.m_mentor3, value); }
    void SetParameterMentorColor(Color value) { Set(m_parameters.m_mentorColor, value); }
    void SetParameterSuggestionButtonText(const std::string& value) { Set(m_parameters.m_suggestionButtonText, value); }
    void SetParameterSuggestionText(const std::string& value) { Set(m_parameters.m_suggestionText, value); }
    void SetParameterSuggestionVisible(bool value) { Set(m_parameters.m_suggestionVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    // Pravix:: has to be spelled out: this class also declares a member named Button, an element,
    // and inside the class the bare name would mean that member instead of the button type.
    Exposed<Pravix::Button> BaseElementController;
    Exposed<NotificationElementUIA> NotificationElement;
    Exposed<UIElement> Button;
    Exposed<Image> ButtonGraphics;
    Exposed<Image> ButtonGraphics1;
    Exposed<Pravix::Button> ButtonController;

private:
    void BuildSuggestion(ElementBuilder base);
};

}  // namespace Scrimlands
