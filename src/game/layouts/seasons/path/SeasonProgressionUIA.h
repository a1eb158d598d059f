/*
 * Declares the season screen and the handles through which an owner fills it. Milestones go into
 * SeasonProgress and rewards into the Container of PathFree and PathSuper. Progress has to be set
 * three times, on the screen and on both paths, for the bars to agree.
 */
#pragma once

#include "game/layouts/seasons/path/SeasonPathParts.h"
#include "game/layouts/timers/TimerUIA.h"
#include "ui/elements/graphics/RawImage.h"

namespace Scrimlands {

struct SeasonProgressionParams {
    // A share of the milestone row's full width, paddings included. With three milestones the row
    // is 1180 wide, so 0.5 ends at 590, short of the second milestone's centre at 680.
    float m_seasonProgression = 0.5f;
    bool m_locked = false;  // stored only
};

/// The season's screen: a scrolling strip of milestones over the free and the premium path.
class SeasonProgressionUIA : public ParameterizedAssembly<SeasonProgressionParams> {
public:
    explicit SeasonProgressionUIA(UIElement parent = {}, Params params = {});

    void SetParameterSeasonProgression(float value) { Set(m_parameters.m_seasonProgression, value); }
    void SetParameterLocked(bool value) { Set(m_parameters.m_locked, value); }

    Exposed<Pravix::RawImage> BaseElementGraphics;
    Exposed<TimerUIA> Timer;
    Exposed<SeasonPathPurchaseButtonUIA> SuperPassPurchaseButton;
    Exposed<UIElement> Scroller;
    Exposed<Image> ScrollerGraphics;
    Exposed<Pravix::Scroller> ScrollerController;
    Exposed<UIElement> SeasonProgress;
    Exposed<Image> SeasonProgressGraphics;
    Exposed<Image> SeasonProgressGraphics1;
    Exposed<Image> SeasonProgressGraphics2;
    Exposed<UIElement> Bar1;
    Exposed<Image> Bar1graphics;
    Exposed<Image> Bar1graphics1;
    Exposed<Image> Bar1graphics2;
    Exposed<UIElement> Fill;
    Exposed<SeasonRewardPathUIA> PathFree;
    Exposed<SeasonRewardPathUIA> PathSuper;

private:
    void BuildHeader(ElementBuilder column);
    void BuildPassButtons(ElementBuilder path);
    void BuildStrip(ElementBuilder path);
};

}  // namespace Scrimlands
