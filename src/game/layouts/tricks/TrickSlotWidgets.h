#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct ZVButtonContentTrickSlotParams {
    std::string m_spotName = "SPOT 2";
    Color m_styleColor = "FF4FFD";
};

/// A tab in the style's colour with the spot's name turned on its side.
class ZVButtonContentTrickSlotUIA : public ParameterizedAssembly<ZVButtonContentTrickSlotParams> {
public:
    explicit ZVButtonContentTrickSlotUIA(UIElement parent = {}, Params params = {});

    void SetParameterSpotName(const std::string& value) { Set(m_parameters.m_spotName, value); }
    void SetParameterStyleColor(Color value) { Set(m_parameters.m_styleColor, value); }
};

struct ZVContainerTrickSlotParams {
    bool m_inSpot = false;
};

/// A narrow holder of a slot tab, shown only while its trick is in a spot.
class ZVContainerTrickSlotUIA : public ParameterizedAssembly<ZVContainerTrickSlotParams> {
public:
    explicit ZVContainerTrickSlotUIA(UIElement parent = {}, Params params = {});

    void SetParameterInSpot(bool value) { Set(m_parameters.m_inSpot, value); }
};

struct ZVContentTrickTimerSegmentParams {
    Color m_segmentColor = "FFFFFF";
    Color m_emptySegment = "7B6F6F";   // stored only
    Color m_overflowColor = "F72D45";  // stored only
};

/// One segment of a trick's timer: a bar in a black frame.
class ZVContentTrickTimerSegmentUIA : public ParameterizedAssembly<ZVContentTrickTimerSegmentParams> {
public:
    explicit ZVContentTrickTimerSegmentUIA(UIElement parent = {}, Params params = {});

    void SetParameterSegmentColor(Color value) { Set(m_parameters.m_segmentColor, value); }
    void SetParameterEmptySegment(Color value) { Set(m_parameters.m_emptySegment, value); }
    void SetParameterOverflowColor(Color value) { Set(m_parameters.m_overflowColor, value); }

    Exposed<Image> BaseElementGraphics;
};

/// A trick's timer: a column of segments over a clock.
class ZVContainerTrickTimerUIA : public LayoutAssembly {
public:
    explicit ZVContainerTrickTimerUIA(UIElement parent = {});

    Exposed<UIElement> TimerSegments;
};

/// A trick card's holder: its timer beside a sheared framed button.
class ZVContainerTrickCardUIA : public LayoutAssembly {
public:
    explicit ZVContainerTrickCardUIA(UIElement parent = {});
};

}  // namespace Scrimlands
