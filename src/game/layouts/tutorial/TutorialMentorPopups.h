/*
 * Two popup layouts are configured by the same three values: a mentor picture, a flip flag and a
 * hint text. The values can be given at construction or changed later through the setters, which
 * hand each field to `Set` together with its new value. The exposed parts are public, so a
 * controller can reach the elements inside either popup directly.
 */
#pragma once

#include "game/layouts/menu/ZVTextMentorUIA.h"
#include "game/layouts/texts/FloatingTexts.h"

namespace Scrimlands {

// Both popups take this struct, the mini one through an alias, so a new field or a changed default
// reaches both.
struct ZVContainerTutorialMentorPopupParams {
    std::string m_mentorImage = "images/mentors/mentor_bmx_riovantel_slanted";
    bool m_flipContent = false;
    std::string m_tutorialText = "Congrats for your first multiplayer Jam score!";
};

/// A mentor who speaks a tutorial's hint, with room for answers under the bubble. The text is a localisation id.
class ZVContainerTutorialMentorPopupUIA : public ParameterizedAssembly<ZVContainerTutorialMentorPopupParams> {
public:
    explicit ZVContainerTutorialMentorPopupUIA(UIElement parent = {}, Params params = {});

    // Change a parameter through its setter: a plain assignment to the field would bypass `Set`.
    void SetParameterMentorImage(const std::string& value) { Set(m_parameters.m_mentorImage, value); }
    void SetParameterFlipContent(bool value) { Set(m_parameters.m_flipContent, value); }
    void SetParameterTutorialText(const std::string& value) { Set(m_parameters.m_tutorialText, value); }

    Exposed<UIElement> NameContainer;
    Exposed<ZVTextMentorUIA> ZVTextMentor;
    Exposed<UIElement> SpeechBubble;
    Exposed<Image> SpeechBubbleGraphics;
    Exposed<TransformModifier> SpeechBubbleModifier;
    Exposed<TransformModifier> SpeechBubbleModifier1;
    Exposed<UIElement> TutorialNameContainer;
    Exposed<TransformModifier> TutorialNameContainerModifier;
    // The mini popup has the other eleven parts but not this one, so code written for both cannot
    // rely on it.
    Exposed<ZVTextFloatingStyleUIA> ZVTextFloatingStyleTutorial;
    Exposed<UIElement> ButtonsContainer;
    Exposed<UIElement> TextContainer;
    Exposed<ZVTextFloatingStyleUIA> ZVTextFloatingStyle;
};

using ZVContainerTutorialMentorPopupMiniParams = ZVContainerTutorialMentorPopupParams;

/// The same as a low strip for use during a run, with only the picture and the bubble showing.
class ZVContainerTutorialMentorPopupMiniUIA : public ParameterizedAssembly<ZVContainerTutorialMentorPopupMiniParams> {
public:
    explicit ZVContainerTutorialMentorPopupMiniUIA(UIElement parent = {}, Params params = {});

    void SetParameterMentorImage(const std::string& value) { Set(m_parameters.m_mentorImage, value); }
    void SetParameterFlipContent(bool value) { Set(m_parameters.m_flipContent, value); }
    void SetParameterTutorialText(const std::string& value) { Set(m_parameters.m_tutorialText, value); }

    // These parts are declared again and not inherited, so code that handles both popups through
    // their exposed parts has to be a template or be written twice.
    Exposed<UIElement> NameContainer;
    Exposed<ZVTextMentorUIA> ZVTextMentor;
    Exposed<UIElement> SpeechBubble;
    Exposed<Image> SpeechBubbleGraphics;
    Exposed<TransformModifier> SpeechBubbleModifier;
    Exposed<TransformModifier> SpeechBubbleModifier1;
    Exposed<UIElement> TutorialNameContainer;
    Exposed<TransformModifier> TutorialNameContainerModifier;
    Exposed<UIElement> ButtonsContainer;
    Exposed<UIElement> TextContainer;
    Exposed<ZVTextFloatingStyleUIA> ZVTextFloatingStyle;
};

}  // namespace Scrimlands
