#pragma once

#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/common/Design.h"
#include "game/layouts/progression/ZVContentProgressionSelectionUIA.h"

namespace Scrimlands {

struct ZVContainerPlayCardParams {
    bool m_rectButtonVisible = true;
    bool m_roundButtonVisible = false;
    bool m_progressBarVisible = false;
    bool m_ownLevel = false;
};

/// The frame of a card that starts a trial or a jam, with a rectangular or a round button on its lower edge.
class ZVContainerPlayCardUIA : public ParameterizedAssembly<ZVContainerPlayCardParams> {
public:
    explicit ZVContainerPlayCardUIA(UIElement parent = {}, Params params = {});

    void SetParameterRectButtonVisible(bool value) { Set(m_parameters.m_rectButtonVisible, value); }
    void SetParameterRoundButtonVisible(bool value) { Set(m_parameters.m_roundButtonVisible, value); }
    void SetParameterProgressBarVisible(bool value) { Set(m_parameters.m_progressBarVisible, value); }
    void SetParameterOwnLevel(bool value) { Set(m_parameters.m_ownLevel, value); }

    Exposed<ZVContentProgressionSelectionUIA> VZContentProgressionSelection;
    Exposed<UIElement> ContentContainer;
    Exposed<UIElement> ClaimContainer;
    Exposed<ZVButtonBaseUIA> ZVButtonBase;
    Exposed<ZVButtonBaseCircleUIA> ZVButtonBaseCircle;

private:
    void BuildProgressBar(ElementBuilder card);
    void BuildButtons(ElementBuilder base);
};

struct ZVContainerRankStepParams {
    float m_stepLength = 1;
};

/// A sketch of one step of a rank path.
class ZVContainerRankStepUIA : public ParameterizedAssembly<ZVContainerRankStepParams> {
public:
    explicit ZVContainerRankStepUIA(UIElement parent = {}, Params params = {});

    void SetParameterStepLength(float value) { Set(m_parameters.m_stepLength, value); }
};

}  // namespace Scrimlands
