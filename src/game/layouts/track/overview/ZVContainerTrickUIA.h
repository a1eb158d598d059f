/*
 * Declares the trick slot and the settings that decide which of its states is seen. The state is
 * not one value but a set of independent flags, and each setter changes exactly one of them, so
 * the owner has to bring the whole set into agreement. Handles are exposed for the card, its
 * picture, the upgrade button and the empty slot's flash, for animation and input. ClaimFlashUIA.h
 * is included in full because the class is nested as an element and exposed by its own type.
 */
#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

struct ZVContainerTrickParams {
    std::string m_trickName = "Decade";
    // The colours marked as stored do not select anything by themselves. An owner that wants the
    // flow colour behind the trick passes it to SetParameterBackgroundColor, and a badge colour
    // goes to SetParameterNotificationColor.
    Color m_colorOutlineNegative = "AA8800";  // stored only
    Color m_colorOutlinePositive = "228844";  // stored only
    Color m_colorOutlineDefault = "880000";   // stored only
    Color m_colorNegative = "FFFF00";         // stored only
    Color m_colorPositive = "00FF00";         // stored only
    Color m_notificationOutlineColor = "880000";
    Color m_notificationColor = "FF0000";
    Color m_colorTint = "FFFFFF";
    // On by default, like the name, the arrow, the badge and the outline, while the picture, the
    // upgrade button, the lock and the empty state are off. A slot made with default settings
    // therefore shows a score on a plain background.
    bool m_trickScoreVisible = true;
    bool m_trickCardActive = true;
    bool m_upgradeArrowVisible = true;
    std::string m_notificationAmount = "2";
    bool m_notificationVisible = true;
    bool m_nameVisible = true;
    bool m_outlineActive = true;
    bool m_upgradeVisible = false;
    Color m_colorEmpty = "888888";  // stored only
    Color m_colorFlow = "9A7FFF";   // stored only
    Color m_colorWild = "FF4FFD";   // stored only
    Color m_colorFresh = "0CD4FF";  // stored only
    Color m_backgroundColor = "0CD4FF";
    // Does not hide the other parts. To show an empty slot, the owner also turns off the score,
    // the name, the arrow and the badge, which all start as true.
    bool m_emptyVisible = false;
    bool m_lockedVisible = false;
    // Drives both the picture element's active state and the visibility of the image on it, so one
    // setter is enough.
    bool m_trickImageVisible = false;
    // Starts as false, so the card does not respond to presses until the owner enables it.
    bool m_buttonControllerEnabled = false;
    // The card's alignment in its container along the vertical axis, with 0 at the bottom.
    // m_verticalOffset is then added in layout units.
    float m_verticalAlign = 0;
    std::string m_trickImage = "images/trick_images/bmx/trick_Nothing_small";
    // Kept as a number and turned into text by the binding, unlike m_notificationAmount, which the
    // owner passes as finished text.
    float m_trickScore = 2500;
    float m_verticalOffset = 0;
    bool m_styleVisible = false;
    std::string m_styleIcon = "images/style/flow_icon";
};

/// The trick slot of a spot: empty, locked, or a card with the trick's picture, score and upgrade button.
class ZVContainerTrickUIA : public ParameterizedAssembly<ZVContainerTrickParams> {
public:
    // All parts are built here, including those that start hidden, so the handles below are filled
    // once construction ends, whatever the flags say.
    explicit ZVContainerTrickUIA(UIElement parent = {}, Params params = {});

    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterColorOutlineNegative(Color value) { Set(m_parameters.m_colorOutlineNegative, value); }
    void SetParameterColorOutlinePositive(Color value) { Set(m_parameters.m_colorOutlinePositive, value); }
    void SetParameterColorOutlineDefault(Color value) { Set(m_parameters.m_colorOutlineDefault, value); }
    void SetParameterColorNegative(Color value) { Set(m_parameters.m_colorNegative, value); }
    void SetParameterColorPositive(Color value) { Set(m_parameters.m_colorPositive, value); }
    void SetParameterNotificationOutlineColor(Color value) { Set(m_parameters.m_notificationOutlineColor, value); }
    void SetParameterNotificationColor(Color value) { Set(m_parameters.m_notificationColor, value); }
    void SetParameterColorTint(Color value) { Set(m_parameters.m_colorTint, value); }
    void SetParameterTrickScoreVisible(bool value) { Set(m_parameters.m_trickScoreVisible, value); }
    void SetParameterTrickCardActive(bool value) { Set(m_parameters.m_trickCardActive, value); }
    void SetParameterUpgradeArrowVisible(bool value) { Set(m_parameters.m_upgradeArrowVisible, value); }
    void SetParameterNotificationAmount(const std::string& value) { Set(m_parameters.m_notificationAmount, value); }
    void SetParameterNotificationVisible(bool value) { Set(m_parameters.m_notificationVisible, value); }
    void SetParameterNameVisible(bool value) { Set(m_parameters.m_nameVisible, value); }
    // Switches four outlines at once: the white and the black one around the card and the same
    // pair around the upgrade button.
    void SetParameterOutlineActive(bool value) { Set(m_parameters.m_outlineActive, value); }
    void SetParameterUpgradeVisible(bool value) { Set(m_parameters.m_upgradeVisible, value); }
    void SetParameterColorEmpty(Color value) { Set(m_parameters.m_colorEmpty, value); }
    void SetParameterColorFlow(Color value) { Set(m_parameters.m_colorFlow, value); }
    void SetParameterColorWild(Color value) { Set(m_parameters.m_colorWild, value); }
    void SetParameterColorFresh(Color value) { Set(m_parameters.m_colorFresh, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterEmptyVisible(bool value) { Set(m_parameters.m_emptyVisible, value); }
    // Shows the lock but leaves both buttons as they are. A locked slot that must not react needs
    // SetParameterButtonControllerEnabled(false) as well.
    void SetParameterLockedVisible(bool value) { Set(m_parameters.m_lockedVisible, value); }
    void SetParameterTrickImageVisible(bool value) { Set(m_parameters.m_trickImageVisible, value); }
    void SetParameterButtonControllerEnabled(bool value) { Set(m_parameters.m_buttonControllerEnabled, value); }
    void SetParameterVerticalAlign(float value) { Set(m_parameters.m_verticalAlign, value); }
    void SetParameterTrickImage(const std::string& value) { Set(m_parameters.m_trickImage, value); }
    void SetParameterTrickScore(float value) { Set(m_parameters.m_trickScore, value); }
    void SetParameterVerticalOffset(float value) { Set(m_parameters.m_verticalOffset, value); }
    void SetParameterStyleVisible(bool value) { Set(m_parameters.m_styleVisible, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }

    Exposed<Geometry> BaseElementGraphics;
    Exposed<TransformModifier> BaseElementModifier;
    Exposed<Button> BaseElementController;
    Exposed<UIElement> TrickImage;
    Exposed<Image> TrickImageGraphics;
    // The place of the upgrade button, present even while the button is hidden. ClaimButton1 is
    // the yellow face inside UpdateButton, so moving this element moves all of them.
    Exposed<UIElement> ButtonContainer;
    Exposed<UIElement> UpdateButton;
    Exposed<Button> UpdateButtonController;
    Exposed<UIElement> ClaimButton1;
    Exposed<Image> ClaimButton1graphics;
    Exposed<ClaimFlashUIA> ClaimFlash;

private:
    // Both helpers add children to the card and are called once by the constructor. The empty
    // state is built after the badge and would cover it, which is why the badge is put on a higher
    // layer.
    void BuildNameAndUpgrade(ElementBuilder base);
    void BuildEmptyState(ElementBuilder base);
};

}  // namespace Scrimlands
