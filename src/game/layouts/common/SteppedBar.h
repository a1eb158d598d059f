#pragma once

#include "game/layouts/common/Design.h"

// The stretch of a progress bar on both sides of one step: a start cap, the past, the future and an end cap.

namespace Scrimlands {

/// The child "bar stepped", a row for the pieces below.
ElementBuilder SteppedBar(ElementBuilder parent, float spacing);

/// The caps lie outside the ends of the row. Their pictures start white. `active` switches a cap and, on its own, the
/// shadow under it.
ElementBuilder BarStartCap(ElementBuilder bar, Setting<Color> color = Color(1.0f), Setting<bool> active = true);
ElementBuilder BarEndCap(ElementBuilder bar, Setting<Color> color = Color(1.0f), Setting<bool> active = true);

/// One side of the step. While it is not visible it keeps its share of the row.
struct BarStretch {
    ElementBuilder element;
    ImageBuilder filler;
    ImageBuilder face;  // the picture of the stretch behind its filler
};

BarStretch BarPast(ElementBuilder bar, Setting<bool> visible = true);
BarStretch BarFuture(ElementBuilder bar, Setting<bool> visible = true);

/// What the pieces of a league's stretch of the bar follow.
struct LeagueStepSettings {
    Setting<float> startCapSize;
    Setting<bool> startCapVisible;
    Setting<bool> pastVisible;
    Setting<float> pastWeight;
    Setting<Color> fullColor;
    Setting<float> pastFill;
    Setting<bool> stepTextVisible;
    Setting<std::string> stepText;
    Setting<bool> futureVisible;
    Setting<float> futureFill;
    Setting<float> endCapSize;
    Setting<bool> endCapVisible;
};

/// How the label of the step, which stands over the bar, is lettered.
struct StepLabelLook {
    const char* font;
    float size;
    float underlayWeight;
    float offset = 0;
};

/// A league's stretch in `bar`: the caps, the past, the step's label and the future.
void LeagueStepBar(ElementBuilder bar, const LeagueStepSettings& settings, const StepLabelLook& look);

/// The settings that follow a record of the usual parameters of a league's stretch (`m_startCapSize` and so on).
template <class Params>
LeagueStepSettings LeagueStepSettingsOf(const Params& p) {
    return {.startCapSize = Use(p.m_startCapSize),
            .startCapVisible = Use(p.m_startCapVisible),
            .pastVisible = Use(p.m_barPastVisible),
            .pastWeight = Use(p.m_barPastWeight),
            .fullColor = Use(p.m_fullColor),
            .pastFill = Use(p.m_pastFill),
            .stepTextVisible = Use(p.m_stepTextVisible),
            .stepText = Use(p.m_stepText),
            .futureVisible = Use(p.m_barFutureVisible),
            .futureFill = Use(p.m_futureFill),
            .endCapSize = Use(p.m_endCapSize),
            .endCapVisible = Use(p.m_endCapVisible)};
}

}  // namespace Scrimlands
