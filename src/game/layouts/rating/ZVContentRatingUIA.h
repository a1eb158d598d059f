/*
 * Declares the rating dialog, whose state is four independent flags and a tint. The owner moves
 * the dialog along by calling the setters, and reaches single elements, images and buttons through
 * the exposed members, which the constructor and its three private build steps fill.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVContentRatingParams {
    Color m_containerColorWithPopup = "FFFFFF";
    // The flags do not exclude one another. With this one and m_rateWindow both true, two windows
    // of equal size, position and layer are shown, so clear one when setting the other.
    bool m_supportPopup = false;
    bool m_rateWindow = false;
    // Governs the corner X as well as the submit row.
    bool m_submitVisible = false;
    bool m_yesnoVisible = true;
};

/// Asks whether the player enjoys the game, then offers support or a rating. Each button sends its name.
class ZVContentRatingUIA : public ParameterizedAssembly<ZVContentRatingParams> {
public:
    explicit ZVContentRatingUIA(UIElement parent = {}, Params params = {});

    void SetParameterContainerColorWithPopup(Color value) { Set(m_parameters.m_containerColorWithPopup, value); }
    void SetParameterSupportPopup(bool value) { Set(m_parameters.m_supportPopup, value); }
    void SetParameterRateWindow(bool value) { Set(m_parameters.m_rateWindow, value); }
    void SetParameterSubmitVisible(bool value) { Set(m_parameters.m_submitVisible, value); }
    void SetParameterYesnoVisible(bool value) { Set(m_parameters.m_yesnoVisible, value); }

    // The numbers tell apart parts with the same role. ContentContainer is the question, 1 the
    // support text, 2 and 3 that window's buttons, 4 the rate text, 5 and 6 its buttons, 7 submit,
    // 8 yes and 9 no.
    Exposed<UIElement> Container;
    Exposed<Image> ContainerGraphics;
    Exposed<UIElement> ContentContainer;
    Exposed<UIElement> SupportWindow;
    Exposed<Image> SupportWindowGraphics;
    Exposed<UIElement> ContentContainer1;
    // The support window's row; ButtonContainer1 is the rate window's and ButtonContainer2 holds
    // the submit button.
    Exposed<UIElement> ButtonContainer;
    Exposed<UIElement> SupportButton;
    Exposed<Image> SupportButtonGraphics;
    Exposed<Button> SupportButtonController;
    Exposed<UIElement> ContentContainer2;
    Exposed<UIElement> CloseButton;
    Exposed<Image> CloseButtonGraphics;
    Exposed<Button> CloseButtonController;
    Exposed<UIElement> ContentContainer3;
    Exposed<UIElement> RateWindow;
    Exposed<Image> RateWindowGraphics;
    Exposed<UIElement> ContentContainer4;
    Exposed<UIElement> ButtonContainer1;
    Exposed<UIElement> CloseButton1;
    Exposed<Image> CloseButtonGraphics1;
    Exposed<Button> CloseButtonController1;
    Exposed<UIElement> ContentContainer5;
    Exposed<UIElement> RateButton;
    Exposed<Image> RateButtonGraphics;
    Exposed<Button> RateButtonController;
    Exposed<UIElement> ContentContainer6;
    Exposed<UIElement> ButtonContainer2;
    Exposed<UIElement> SubmitButton;
    Exposed<Image> SubmitButtonGraphics;
    Exposed<Button> SubmitButtonController;
    Exposed<UIElement> ContentContainer7;
    Exposed<UIElement> YesnoButtonContainer;
    Exposed<UIElement> YesButton;
    Exposed<Image> YesButtonGraphics;
    Exposed<Button> YesButtonController;
    Exposed<UIElement> ContentContainer8;
    Exposed<UIElement> NoButton;
    Exposed<Image> NoButtonGraphics;
    Exposed<Button> NoButtonController;
    Exposed<UIElement> ContentContainer9;
    Exposed<UIElement> XContainer;

private:
    // Each step receives an element the constructor has already created, layered and bound, and
    // only fills it.
    void BuildQuestion(ElementBuilder window);
    void BuildSupportWindow(ElementBuilder window);
    void BuildRateWindow(ElementBuilder window);
};

}  // namespace Scrimlands
