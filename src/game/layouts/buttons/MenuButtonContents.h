/*
 * Declares the contents of several menu buttons. Where the look can change, a setter writes a
 * field that the constructor tied to an element; other fields merely travel with the layout for
 * its owner. Exposed members give access to the parts that have no parameter.
 */
#pragma once

#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

/// The face of the back button.
class ZVButtonBackContentUIA : public LayoutAssembly {
public:
    explicit ZVButtonBackContentUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
};

// The fields fall into two groups: the selected and unselected palettes, which are not drawn by
// themselves, and the background gradient, pictures and name colour, which are.
struct ZVButtonContentSportSelectionParams {
    LinearGradient m_gradientSelection = LinearGradient("C0D7E2", "3678B9", Axle::VERTICAL);   // stored only
    LinearGradient m_gradientUnselected = LinearGradient("E0E0E0", "767676", Axle::VERTICAL);  // stored only
    // Starts equal to m_gradientSelection, so a new face looks selected until its owner says
    // otherwise.
    LinearGradient m_backgroundGradient = LinearGradient("C0D7E2", "3678B9", Axle::VERTICAL);
    std::string m_sportNameImage = "images/sportselection/sport_bmx_small";
    std::string m_sportIllustrationImage = "images/sportselection/sport_bmx_illustration_small";
    Color m_colorSelection = "F72D45";   // stored only
    Color m_colorUnselected = "D8D9DA";  // stored only
    // Starts equal to m_colorSelection, to match the background above.
    Color m_sportNameColor = "F72D45";
};

/// A sport's illustration and name. The parameters keep the palettes that its owner switches between.
class ZVButtonContentSportSelectionUIA : public ParameterizedAssembly<ZVButtonContentSportSelectionParams> {
public:
    explicit ZVButtonContentSportSelectionUIA(UIElement parent = {}, Params params = {});

    // Changing a palette does not repaint the face. The owner must also pass the new gradient to
    // SetParameterBackgroundGradient if that state is on show.
    void SetParameterGradientSelection(LinearGradient value) { Set(m_parameters.m_gradientSelection, value); }
    void SetParameterGradientUnselected(LinearGradient value) { Set(m_parameters.m_gradientUnselected, value); }
    // Repaints the background. For a full change of state, call it together with
    // SetParameterSportNameColor, or the name keeps the colour of the former state.
    void SetParameterBackgroundGradient(LinearGradient value) { Set(m_parameters.m_backgroundGradient, value); }
    void SetParameterSportNameImage(const std::string& value) { Set(m_parameters.m_sportNameImage, value); }
    void SetParameterSportIllustrationImage(const std::string& value) {
        Set(m_parameters.m_sportIllustrationImage, value);
    }
    // Like the gradients, this is kept for later use and reaches the picture through
    // SetParameterSportNameColor.
    void SetParameterColorSelection(Color value) { Set(m_parameters.m_colorSelection, value); }
    void SetParameterColorUnselected(Color value) { Set(m_parameters.m_colorUnselected, value); }
    void SetParameterSportNameColor(Color value) { Set(m_parameters.m_sportNameColor, value); }

    // The gradient background alone; the illustration and the name are children that change
    // through their parameters.
    Exposed<Image> BaseElementGraphics;
};

struct ZVButtonCustomizeCharacterParams {
    // The key of the action that a press raises, to be given by the owner that handles it.
    std::string m_buttonAction;
};

/// The shirt that opens the rider's wardrobe.
class ZVButtonCustomizeCharacterUIA : public ParameterizedAssembly<ZVButtonCustomizeCharacterParams> {
public:
    explicit ZVButtonCustomizeCharacterUIA(UIElement parent = {}, Params params = {});

    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    // The button on the root element, for the owner that needs to reach it apart from its action
    // key.
    Exposed<Button> BaseElementController;
};

// The constructor reads none of these fields. The owner that builds the popup's content has to
// apply them itself.
struct ZVButtonTutorialPopupParams {
    std::string m_mentorImage = "images/mentors/mentor_bmx_RioVantel_slanted";  // stored only
    bool m_reverseShearEnabled = false;                                         // stored only
    bool m_flipContent = false;                                                 // stored only
    std::string m_tutorialText = "Well done, you nailed it!";                   // stored only
};

/// The row that holds a tutorial popup's buttons.
class ZVButtonTutorialPopupUIA : public ParameterizedAssembly<ZVButtonTutorialPopupParams> {
public:
    explicit ZVButtonTutorialPopupUIA(UIElement parent = {}, Params params = {});

    void SetParameterMentorImage(const std::string& value) { Set(m_parameters.m_mentorImage, value); }
    void SetParameterReverseShearEnabled(bool value) { Set(m_parameters.m_reverseShearEnabled, value); }
    // Records the wish to flip; the order of the row's children stays as it is.
    void SetParameterFlipContent(bool value) { Set(m_parameters.m_flipContent, value); }
    void SetParameterTutorialText(const std::string& value) { Set(m_parameters.m_tutorialText, value); }

    // The empty horizontal row into which the owner puts the popup's buttons.
    Exposed<UIElement> ContentContainer1;
};

}  // namespace Scrimlands
