/*
 * Declares the league path screen and the league-up screen, whose constructors build everything
 * and publish the parts as Exposed members. A caller constructs a screen, then works on those
 * parts: the badges, the points counter and the header are assemblies with settings of their own.
 * Only the path screen has parameters.
 */
#pragma once

#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/common/Design.h"
#include "game/layouts/leagues/LeagueBar.h"
#include "game/layouts/leagues/LeagueWidgets.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"

namespace Scrimlands {

struct ZVContainerLeagueProgressionParams {
    float m_leaguePoints = 665;  // stored only
    // Position of the marker along the slide, from 0 at the left to 1 at the right.
    float m_progress = 1;
};

/// The path of rewards between two leagues, along which the player's points slide.
class ZVContainerLeagueProgressionUIA : public ParameterizedAssembly<ZVContainerLeagueProgressionParams> {
public:
    explicit ZVContainerLeagueProgressionUIA(UIElement parent = {}, Params params = {});

    void SetParameterLeaguePoints(float value) { Set(m_parameters.m_leaguePoints, value); }
    void SetParameterProgress(float value) { Set(m_parameters.m_progress, value); }

    Exposed<ZVContainerLeaguesHeaderUIA> ZVContainerLeaguesHeader;
    Exposed<UIElement> HorizontalList;
    // Holds just the slide container once built.
    Exposed<UIElement> TrophySlideContainer;
    Exposed<UIElement> ButtonContainer;
    Exposed<UIElement> TrophiesContainer;
    Exposed<ZVContentLeaguePointsCounterUIA> ZVContentLeaguePointsCounter;
    Exposed<ZVContentLeagueBadgeUIA> ZVContentLeagueBadge;
    // The next league's badge, at the right end of the bar; ZVContentLeagueBadge is the current
    // league's.
    Exposed<ZVContentLeagueBadgeUIA> ZVContentLeagueBadge1;
    Exposed<UIElement> OngoingJamContainer;
    Exposed<TransformModifier> OngoingJamContainerModifier;
    Exposed<ZVButtonBaseCircleUIA> ZVButtonBaseCircle;

private:
    // Both helpers are run once by the constructor, before Initialized, and bind most of the
    // members above.
    void BuildPath(ElementBuilder content);
    void BuildPlayButton(ElementBuilder progression);
};

/// Announces a new league.
class ZVContainerLeagueUpUIA : public LayoutAssembly {
public:
    explicit ZVContainerLeagueUpUIA(UIElement parent = {});

    Exposed<ZVElementSportHeaderUIA> ZVElementSportHeader;
    Exposed<ZVContentLeagueBadgeUIA> ZVContentLeagueBadge;
    Exposed<ZVButtonBaseUIA> ContinueButton;
};

}  // namespace Scrimlands
