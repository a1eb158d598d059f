/*
 * Declares four slot and card views, each paired with a struct whose initial values are what the
 * view shows until a setter runs. A setter stores one field through Set, and the constructors bind
 * those fields with Use. The Exposed members are filled while the constructor builds the tree, and
 * callers use them to reach buttons, images and empty containers. The overview and the slot only
 * offer room for cards; they do not create them.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

// Named here only for the Exposed fields below; TrickSlots.cpp includes the headers of these
// classes because it nests them.
class ClaimFlashUIA;
class CostElementUIA;
class TimeIndicatorUIA;

struct SpotTrickSlotParams {
    // Controls the highlight and both buttons, but not the card.
    bool m_selected = true;
    Color m_highlightColor = "8C5FFF";
    // Powers are text, so the caller formats the numbers; "--" stands until it does.
    std::string m_currentPower = "--";
    std::string m_upgradedPower = "--";
    Color m_upgradeButtonColor = "FFCF09";
    // A text id, not the words themselves. This, the icon and the action below describe one button
    // but are set separately, so turning "place" into another action takes three setter calls.
    std::string m_placeText = "place";
    std::string m_placeIcon = "place_icon";
    // The action bound to the remove button. The upgrade button has a fixed action of its own.
    std::string m_buttonAction = "place";
};

/// One trick slot of a spot: room for its card and, while selected, the upgrade and place buttons below it.
class SpotTrickSlotUIA : public ParameterizedAssembly<SpotTrickSlotParams> {
public:
    explicit SpotTrickSlotUIA(UIElement parent = {}, Params params = {});

    // A new parameter needs both halves: a setter that goes through Set, and a Use of the same
    // field in the constructor.
    void SetParameterSelected(bool value) { Set(m_parameters.m_selected, value); }
    void SetParameterHighlightColor(Color value) { Set(m_parameters.m_highlightColor, value); }
    void SetParameterCurrentPower(const std::string& value) { Set(m_parameters.m_currentPower, value); }
    void SetParameterUpgradedPower(const std::string& value) { Set(m_parameters.m_upgradedPower, value); }
    void SetParameterUpgradeButtonColor(Color value) { Set(m_parameters.m_upgradeButtonColor, value); }
    void SetParameterPlaceText(const std::string& value) { Set(m_parameters.m_placeText, value); }
    void SetParameterPlaceIcon(const std::string& value) { Set(m_parameters.m_placeIcon, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }

    Exposed<UIElement> UpgradeButton;
    // The two images of the button's rimmed plate, both stored by a single call in
    // BuildUpgradeButton.
    Exposed<Image> UpgradeButtonGraphics;
    Exposed<Image> UpgradeButtonGraphics1;
    Exposed<Button> UpgradeButtonController;
    Exposed<ClaimFlashUIA> ClaimFlash;
    Exposed<CostElementUIA> CostElement;
    // Despite the name, this button starts out with the "place" text, icon and action; its
    // parameters decide what it does.
    Exposed<UIElement> RemoveButton;
    Exposed<Image> RemoveButtonGraphics;
    Exposed<Image> RemoveButtonGraphics1;
    Exposed<Button> RemoveButtonController;
    // Empty after construction. What is put here sets the slot's width, which never falls below
    // 210, and it stays visible when the slot is not selected.
    Exposed<UIElement> CardContainer;

private:
    // The constructor calls these once each, after reserving the card's space. The upgrade button
    // is a row of the column, while the remove button floats over it.
    void BuildUpgradeButton(ElementBuilder column);
    void BuildRemoveButton(ElementBuilder column);
};

struct SpotOverviewParams {
    std::string m_name = "Spot 1";
    std::string m_styleIcon = "none_icon";  // stored only
    // Colours the strip that carries the multiplier, not the outline.
    Color m_spotColor = "646767";
    // Shows the outline, and with it the name, which is a child of the outline.
    bool m_isSpot = false;
    Color m_selectionColor = "FFFFFF";
    std::string m_spotMultiplier = "1x";
};

/// A spot at a glance: its name, a small card for each of its slots and its score multiplier.
class SpotOverviewUIA : public ParameterizedAssembly<SpotOverviewParams> {
public:
    explicit SpotOverviewUIA(UIElement parent = {}, Params params = {});

    void SetParameterName(const std::string& value) { Set(m_parameters.m_name, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterSpotColor(Color value) { Set(m_parameters.m_spotColor, value); }
    void SetParameterIsSpot(bool value) { Set(m_parameters.m_isSpot, value); }
    void SetParameterSelectionColor(Color value) { Set(m_parameters.m_selectionColor, value); }
    void SetParameterSpotMultiplier(const std::string& value) { Set(m_parameters.m_spotMultiplier, value); }

    Exposed<Button> BaseElementController;
    // Empty after construction; the overview widens with the cards added to it.
    Exposed<UIElement> Cards;
    Exposed<Image> CardsGraphics;
};

struct TrickCardOverviewParams {
    std::string m_cardIcon = "none_icon";
    Color m_cardColor = "4E5050";
    Color m_iconColor = "9B9B9B";
    // Shows a small arrow that overhangs the card's corner.
    bool m_upgradeAvailable = false;
};

/// One small card in a spot overview: a plate in the trick's style colour with its style icon.
class TrickCardOverviewUIA : public ParameterizedAssembly<TrickCardOverviewParams> {
public:
    explicit TrickCardOverviewUIA(UIElement parent = {}, Params params = {});

    void SetParameterCardIcon(const std::string& value) { Set(m_parameters.m_cardIcon, value); }
    void SetParameterCardColor(Color value) { Set(m_parameters.m_cardColor, value); }
    void SetParameterIconColor(Color value) { Set(m_parameters.m_iconColor, value); }
    void SetParameterUpgradeAvailable(bool value) { Set(m_parameters.m_upgradeAvailable, value); }

    Exposed<Image> BaseElementGraphics;
};

// The defaults describe an empty slot: m_filledSlot is false, so the sample picture, points and
// name stay hidden until it is set.
struct TrickCardSlotParams {
    std::string m_trickIcon = "trick_bmx_tailwhip";
    // Adds a plain edge to the frame. It does not clear m_styleFrame, so the two are set
    // independently.
    bool m_noStyle = false;
    std::string m_styleFrame = "";
    std::string m_styleBackground = "trick_card_bg_none";
    Color m_styleBorderColor = "6332E2";
    Color m_emptySlotColor = "000000";  // stored only
    bool m_filledSlot = false;
    LinearGradient m_styleBackgroundColor = LinearGradient("EADFEE", "CED8E1", Axle::VERTICAL);
    Color m_trickIconColor = "A8C1E1";
    float m_cardLevelProgress = 0.5f;  // stored only
    // Kept as a number and turned into text when it is bound, unlike the powers of
    // SpotTrickSlotParams.
    float m_trickPoints = 3500;
    std::string m_trickName = "Trick Name";
    // Used twice, for the icon on the card and for the one behind the bonus badge, so one setter
    // changes both.
    std::string m_styleIcon = "dark_icon";
    Color m_lengthColor = "555555";  // stored only
    std::string m_styleName = "Dark Air";
    // The largest height of the card; the width follows at 0.65 of the height.
    float m_maxSize = 180;
    // Switches the "x2" badge on, independently of m_filledSlot.
    bool m_multiplier = false;
};

/// A trick card in the shape of a slot: style background and frame, picture, clocks, score and name.
class TrickCardSlotUIA : public ParameterizedAssembly<TrickCardSlotParams> {
public:
    // The two-argument constructor has no default arguments, so this covers creation without any.
    // A parent cannot be passed alone; give an empty Params with it.
    TrickCardSlotUIA() : TrickCardSlotUIA({}, {}) {}
    TrickCardSlotUIA(UIElement parent, Params params);

    void SetParameterTrickIcon(const std::string& value) { Set(m_parameters.m_trickIcon, value); }
    void SetParameterStyleName(const std::string& value) { Set(m_parameters.m_styleName, value); }
    void SetParameterLengthColor(Color value) { Set(m_parameters.m_lengthColor, value); }
    void SetParameterStyleIcon(const std::string& value) { Set(m_parameters.m_styleIcon, value); }
    void SetParameterTrickName(const std::string& value) { Set(m_parameters.m_trickName, value); }
    void SetParameterTrickPoints(float value) { Set(m_parameters.m_trickPoints, value); }
    void SetParameterCardLevelProgress(float value) { Set(m_parameters.m_cardLevelProgress, value); }
    void SetParameterMaxSize(float value) { Set(m_parameters.m_maxSize, value); }
    void SetParameterTrickIconColor(Color value) { Set(m_parameters.m_trickIconColor, value); }
    void SetParameterFilledSlot(bool value) { Set(m_parameters.m_filledSlot, value); }
    void SetParameterEmptySlotColor(Color value) { Set(m_parameters.m_emptySlotColor, value); }
    void SetParameterStyleBorderColor(Color value) { Set(m_parameters.m_styleBorderColor, value); }
    void SetParameterStyleBackground(const std::string& value) { Set(m_parameters.m_styleBackground, value); }
    void SetParameterStyleFrame(const std::string& value) { Set(m_parameters.m_styleFrame, value); }
    void SetParameterNoStyle(bool value) { Set(m_parameters.m_noStyle, value); }
    void SetParameterStyleBackgroundColor(LinearGradient value) { Set(m_parameters.m_styleBackgroundColor, value); }
    void SetParameterMultiplier(bool value) { Set(m_parameters.m_multiplier, value); }

    Exposed<Image> BaseElementGraphics;
    // The border image, hidden at construction and left for the holder of this handle to show.
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<TimeIndicatorUIA> TimeIndicator;

private:
    void BuildInfoBox(ElementBuilder base);
};

}  // namespace Scrimlands
