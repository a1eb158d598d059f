/*
 * Declares the rank header and three screens around a sport's ranks. The path screen and the play
 * popup expose a whole header as one part, whereas the rank-up screen exposes its own rank and
 * lettering. The owner builds a screen under a parent, then fills the exposed containers and sets
 * up the nested parts through their own members.
 */
#pragma once

#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/common/Design.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"

namespace Scrimlands {

struct ZVContainerRankHeaderParams {
    bool m_statsVisible = true;
};

/// A sport's name, the player's rank in it, and room for the rank's statistics.
class ZVContainerRankHeaderUIA : public ParameterizedAssembly<ZVContainerRankHeaderParams> {
public:
    explicit ZVContainerRankHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterStatsVisible(bool value) { Set(m_parameters.m_statsVisible, value); }

    Exposed<ZVElementSportHeaderUIA> ZVElementSportHeader;
    Exposed<ZVContentRankUIA> ZVContentRank;
    // Empty after construction; the owner adds the statistics. It stays bound while m_statsVisible
    // hides it.
    Exposed<UIElement> RankStatsContainer;
};

/// The path of trials that leads to the next rank.
class ZVContainerRankProgressionUIA : public LayoutAssembly {
public:
    // Takes no params, unlike its neighbours: what varies is set on the exposed parts.
    explicit ZVContainerRankProgressionUIA(UIElement parent = {});

    Exposed<ZVContainerRankHeaderUIA> ZVContainerRankHeader;
    // The padded content of the scroller, which holds both HorizontalList and the bar with the
    // round button.
    Exposed<UIElement> ContentContainer;
    Exposed<UIElement> HorizontalList;
    // A second rank besides the one inside ZVContainerRankHeader. Setting one leaves the other as
    // it was.
    Exposed<ZVContentRankUIA> ZVContentRank;
    Exposed<UIElement> ButtonContainer;
    Exposed<ZVButtonBaseCircleUIA> ZVButtonBaseCircle;
};

struct ZVContainerRankPlayPopupParams {
    float m_gradientTopLayerOffset = 0;     // stored only
    float m_gradientBottomLayerOffset = 0;  // stored only
};

/// Two cards side by side, shown while a trial is cooling down.
class ZVContainerRankPlayPopupUIA : public ParameterizedAssembly<ZVContainerRankPlayPopupParams> {
public:
    explicit ZVContainerRankPlayPopupUIA(UIElement parent = {}, Params params = {});

    void SetParameterGradientTopLayerOffset(float value) { Set(m_parameters.m_gradientTopLayerOffset, value); }
    void SetParameterGradientBottomLayerOffset(float value) { Set(m_parameters.m_gradientBottomLayerOffset, value); }

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
    Exposed<ZVButtonBaseUIA> ZVButtonBase1;
    Exposed<UIElement> ContentContainer;
    // Built with its statistics hidden, unlike the path screen's header.
    Exposed<ZVContainerRankHeaderUIA> ZVContainerRankHeader;
};

struct ZVContainerRankUpParams {
    float m_gradientTopLayerOffset = 0;     // stored only
    float m_gradientBottomLayerOffset = 0;  // stored only
};

/// Announces a new rank.
class ZVContainerRankUpUIA : public ParameterizedAssembly<ZVContainerRankUpParams> {
public:
    explicit ZVContainerRankUpUIA(UIElement parent = {}, Params params = {});

    void SetParameterGradientTopLayerOffset(float value) { Set(m_parameters.m_gradientTopLayerOffset, value); }
    void SetParameterGradientBottomLayerOffset(float value) { Set(m_parameters.m_gradientBottomLayerOffset, value); }

    // Holds the headline, the banner and the statistics, but not ContinueButton, so changes to
    // this element leave the button alone.
    Exposed<UIElement> RankUpContainer;
    Exposed<ZVContentRankUIA> ZVContentRank;
    Exposed<ZVElementSportHeaderUIA> ZVElementSportHeader;
    Exposed<UIElement> RankStatsContainer;
    Exposed<ZVButtonBaseUIA> ContinueButton;
};

}  // namespace Scrimlands
