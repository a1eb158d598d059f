/*
 * Declares three widgets that show time as clocks: a lone clock, a set of up to four, and the bar
 * in a spot's banner. Their constructors take a parent and a params struct, whose member defaults
 * stand for whatever the caller leaves out. Later changes go through the setters, which pass a
 * field of m_parameters to Set instead of assigning it directly. The Exposed members are handles
 * to inner parts, for code that works on a part itself.
 */
#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct TimeIndicatorParams {
    // Four separate flags rather than a count, and they start true, so a shorter length means
    // clearing flags.
    bool m_trickLength1 = true;
    bool m_trickLength2 = true;
    bool m_trickLength3 = true;
    bool m_trickLength4 = true;
    Axle m_orientation = Axle::VERTICAL;
};

/// How long a trick takes, as up to four clocks.
class TimeIndicatorUIA : public ParameterizedAssembly<TimeIndicatorParams> {
public:
    explicit TimeIndicatorUIA(UIElement parent = {}, Params params = {});

    void SetParameterTrickLength1(bool value) { Set(m_parameters.m_trickLength1, value); }
    void SetParameterTrickLength2(bool value) { Set(m_parameters.m_trickLength2, value); }
    void SetParameterTrickLength3(bool value) { Set(m_parameters.m_trickLength3, value); }
    void SetParameterTrickLength4(bool value) { Set(m_parameters.m_trickLength4, value); }
    void SetParameterOrientation(Axle value) { Set(m_parameters.m_orientation, value); }

    // A C++ identifier cannot start with a digit, hence the underscore; inside a class such a name
    // is not reserved.
    Exposed<UIElement> _1;
    Exposed<UIElement> _2;
    Exposed<UIElement> _3;
    Exposed<UIElement> _4;
    Exposed<Image> _1graphics;
    Exposed<Image> _2graphics;
    Exposed<Image> _3graphics;
    Exposed<Image> _4graphics;
};

struct TimeIconParams {
    Color m_iconColor = "FFFFFF";
};

/// One clock on a rounded plate.
class TimeIconUIA : public ParameterizedAssembly<TimeIconParams> {
public:
    TimeIconUIA() : TimeIconUIA({}, {}) {}
    TimeIconUIA(UIElement parent, Params params);

    void SetParameterIconColor(Color value) { Set(m_parameters.m_iconColor, value); }

    Exposed<Image> BaseElementGraphics;
};

// SpotUIA nests the bar with empty params, so a spot starts from these defaults.
struct TimeSlotsParams {
    float m_maxWidth = 194;
    Color m_bgColor = "323C4BDE";
    Color m_outlineColor = "5D8484";
    bool m_warning = false;
};

/// A bar for the clocks that a spot offers, with a row beside it for those that its tricks need beyond them.
class TimeSlotsUIA : public ParameterizedAssembly<TimeSlotsParams> {
public:
    TimeSlotsUIA() : TimeSlotsUIA({}, {}) {}
    TimeSlotsUIA(UIElement parent, Params params);

    void SetParameterMaxWidth(float value) { Set(m_parameters.m_maxWidth, value); }
    void SetParameterBgColor(Color value) { Set(m_parameters.m_bgColor, value); }
    void SetParameterOutlineColor(Color value) { Set(m_parameters.m_outlineColor, value); }
    void SetParameterWarning(bool value) { Set(m_parameters.m_warning, value); }

    Exposed<UIElement> Icons;
    Exposed<Image> IconsGraphics;
    Exposed<Image> IconsGraphics1;
    Exposed<UIElement> IconsOver;
};

}  // namespace Scrimlands
