#pragma once

#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

/// The column for the game mode buttons on the right of the main menu.
class ZVContainerGameModesUIA : public LayoutAssembly {
public:
    explicit ZVContainerGameModesUIA(UIElement parent = {});
};

/// The row for the buttons of ongoing jams.
class ZVContainerGameModeEventsUIA : public LayoutAssembly {
public:
    explicit ZVContainerGameModeEventsUIA(UIElement parent = {});
};

/// The round plate of an ongoing jam's button.
class ZVContainerGameModesOngoingUIA : public LayoutAssembly {
public:
    explicit ZVContainerGameModesOngoingUIA(UIElement parent = {});

    Exposed<ZVButtonBaseCircleUIA> ZVButtonBaseCircle;
};

struct ZVButtonContentGameModesOngoingParams {
    bool m_shearReverseActive = true;  // stored only
    Color m_backgroundColor = "FFFFFF";
    std::string m_buttonAction = "not_set";  // stored only
    std::string m_eventImage = "images/solids/circle";
    bool m_placementVisible = true;
    Color m_placementColor = "FFFFFF";
    bool m_timerVisible = true;
    std::string m_extraGraphic = "images/trick_images/bmx/trick_Decade";
    bool m_extraGraphicVisible = false;
};

/// The face of an ongoing jam's button: its picture and name, the player's place and the time left.
class ZVButtonContentGameModesOngoingUIA : public ParameterizedAssembly<ZVButtonContentGameModesOngoingParams> {
public:
    explicit ZVButtonContentGameModesOngoingUIA(UIElement parent = {}, Params params = {});

    void SetParameterShearReverseActive(bool value) { Set(m_parameters.m_shearReverseActive, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterButtonAction(const std::string& value) { Set(m_parameters.m_buttonAction, value); }
    void SetParameterEventImage(const std::string& value) { Set(m_parameters.m_eventImage, value); }
    void SetParameterPlacementVisible(bool value) { Set(m_parameters.m_placementVisible, value); }
    void SetParameterPlacementColor(Color value) { Set(m_parameters.m_placementColor, value); }
    void SetParameterTimerVisible(bool value) { Set(m_parameters.m_timerVisible, value); }
    void SetParameterExtraGraphic(const std::string& value) { Set(m_parameters.m_extraGraphic, value); }
    void SetParameterExtraGraphicVisible(bool value) { Set(m_parameters.m_extraGraphicVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> PlacementNumber;
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
    Exposed<ZVTextTimerUIA> ZVTextTimer;
    Exposed<UIElement> Row2Container;
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize;
    Exposed<UIElement> Row1Container;
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize1;

private:
    void BuildName(ElementBuilder base);
};

/// The square plate of an event's button.
class ZVContainerGameModeEventUIA : public LayoutAssembly {
public:
    explicit ZVContainerGameModeEventUIA(UIElement parent = {});

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

}  // namespace Scrimlands
