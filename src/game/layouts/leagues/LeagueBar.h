/*
 * Declares the layouts for a sport's league row: a square badge button, a league's stretch of the
 * stepped bar under such a badge, and the header that names the sport and holds the row. Each
 * layout takes its Params by value, moves them into its base and builds its element tree in the
 * constructor. Later changes go through the SetParameter methods, which write to `m_parameters`.
 * The Exposed handles are filled by As during that build, so that other code can reach the nested
 * parts.
 */
#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/common/Design.h"
#include "game/layouts/leagues/LeagueWidgets.h"
#include "game/layouts/sports/ZVElementSportHeaderUIA.h"

namespace Scrimlands {

// Field for field the same names and defaults as `ZVContainerLeagueBarContainerParams`, except
// `m_pastFill`, which is 1 here and 0.5 there. The bar container nests its badge without passing
// it values, so the badge keeps these defaults whatever the bar's own setters receive.
struct ZVContainerLeagueBadgeParams {
    float m_progressFill = 0.26f;      // stored only
    float m_startCapSize = 16;         // stored only
    bool m_startCapVisible = false;    // stored only
    float m_pastFill = 1;              // stored only
    float m_futureFill = 1;            // stored only
    Color m_emptyColor = "D8D9DA";     // stored only
    Color m_fullColor = "FFC632";      // stored only
    Color m_startCapColor = "FFC632";  // stored only
    float m_barPastWeight = 1;         // stored only
    bool m_barPastVisible = true;      // stored only
    float m_endCapSize = 16;           // stored only
    bool m_endCapVisible = false;      // stored only
    bool m_stepTextVisible = true;     // stored only
    std::string m_stepText = "1100+";  // stored only
    float m_leaguePoints = 665;        // stored only
    bool m_barFutureVisible = true;    // stored only
    Color m_endCapColor = "FFC632";    // stored only
};

/// The square button for a league's badge.
class ZVContainerLeagueBadgeUIA : public ParameterizedAssembly<ZVContainerLeagueBadgeParams> {
public:
    explicit ZVContainerLeagueBadgeUIA(UIElement parent = {}, Params params = {});

    // These setters repeat those of `LeagueStretchAssembly` because the badge derives from
    // `ParameterizedAssembly` directly. The badge's constructor reads none of the values, so a
    // change to one does not alter its tree.
    void SetParameterProgressFill(float value) { Set(m_parameters.m_progressFill, value); }
    void SetParameterStartCapSize(float value) { Set(m_parameters.m_startCapSize, value); }
    void SetParameterStartCapVisible(bool value) { Set(m_parameters.m_startCapVisible, value); }
    void SetParameterPastFill(float value) { Set(m_parameters.m_pastFill, value); }
    void SetParameterFutureFill(float value) { Set(m_parameters.m_futureFill, value); }
    void SetParameterEmptyColor(Color value) { Set(m_parameters.m_emptyColor, value); }
    void SetParameterFullColor(Color value) { Set(m_parameters.m_fullColor, value); }
    void SetParameterStartCapColor(Color value) { Set(m_parameters.m_startCapColor, value); }
    void SetParameterBarPastWeight(float value) { Set(m_parameters.m_barPastWeight, value); }
    void SetParameterBarPastVisible(bool value) { Set(m_parameters.m_barPastVisible, value); }
    void SetParameterEndCapSize(float value) { Set(m_parameters.m_endCapSize, value); }
    void SetParameterEndCapVisible(bool value) { Set(m_parameters.m_endCapVisible, value); }
    void SetParameterStepTextVisible(bool value) { Set(m_parameters.m_stepTextVisible, value); }
    void SetParameterStepText(const std::string& value) { Set(m_parameters.m_stepText, value); }
    void SetParameterLeaguePoints(float value) { Set(m_parameters.m_leaguePoints, value); }
    void SetParameterBarFutureVisible(bool value) { Set(m_parameters.m_barFutureVisible, value); }
    void SetParameterEndCapColor(Color value) { Set(m_parameters.m_endCapColor, value); }

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

// Also the base of `ZVContainerLeagueButtonParams`, so a field added or a default changed here
// reaches the league button too. The button's record replaces just `m_pastFill`, in its
// constructor.
struct ZVContainerLeagueBarContainerParams {
    float m_progressFill = 0.26f;  // stored only
    float m_startCapSize = 16;
    bool m_startCapVisible = false;
    float m_pastFill = 0.5f;
    float m_futureFill = 1;
    Color m_emptyColor = "D8D9DA";  // stored only
    Color m_fullColor = "FFC632";
    Color m_startCapColor = "FFC632";  // stored only
    float m_barPastWeight = 1;
    bool m_barPastVisible = true;
    float m_endCapSize = 16;
    bool m_endCapVisible = false;
    bool m_stepTextVisible = true;
    // Ready-made text, plus sign included: it is a field of its own, and setting `m_leaguePoints`
    // does not change it.
    std::string m_stepText = "1100+";
    float m_leaguePoints = 665;  // stored only
    bool m_barFutureVisible = true;
    Color m_endCapColor = "FFC632";  // stored only
};

/// A league's stretch of the stepped progress bar, with the setters of its values, for the layouts built on one.
template <class Record>
class LeagueStretchAssembly : public ParameterizedAssembly<Record> {
public:
    // `this->` is required in these setters: the base class depends on `Record`, so the compiler
    // does not look into it for a plain `Set` or `m_parameters`. `Record` has to supply a field
    // for each setter that is used, under exactly these names.
    void SetParameterProgressFill(float value) { this->Set(this->m_parameters.m_progressFill, value); }
    void SetParameterStartCapSize(float value) { this->Set(this->m_parameters.m_startCapSize, value); }
    void SetParameterStartCapVisible(bool value) { this->Set(this->m_parameters.m_startCapVisible, value); }
    void SetParameterPastFill(float value) { this->Set(this->m_parameters.m_pastFill, value); }
    void SetParameterFutureFill(float value) { this->Set(this->m_parameters.m_futureFill, value); }
    void SetParameterEmptyColor(Color value) { this->Set(this->m_parameters.m_emptyColor, value); }
    void SetParameterFullColor(Color value) { this->Set(this->m_parameters.m_fullColor, value); }
    void SetParameterStartCapColor(Color value) { this->Set(this->m_parameters.m_startCapColor, value); }
    void SetParameterBarPastWeight(float value) { this->Set(this->m_parameters.m_barPastWeight, value); }
    void SetParameterBarPastVisible(bool value) { this->Set(this->m_parameters.m_barPastVisible, value); }
    void SetParameterEndCapSize(float value) { this->Set(this->m_parameters.m_endCapSize, value); }
    void SetParameterEndCapVisible(bool value) { this->Set(this->m_parameters.m_endCapVisible, value); }
    void SetParameterStepTextVisible(bool value) { this->Set(this->m_parameters.m_stepTextVisible, value); }
    void SetParameterStepText(const std::string& value) { this->Set(this->m_parameters.m_stepText, value); }
    void SetParameterLeaguePoints(float value) { this->Set(this->m_parameters.m_leaguePoints, value); }
    void SetParameterBarFutureVisible(bool value) { this->Set(this->m_parameters.m_barFutureVisible, value); }
    void SetParameterEndCapColor(Color value) { this->Set(this->m_parameters.m_endCapColor, value); }

protected:
    using ParameterizedAssembly<Record>::ParameterizedAssembly;
};

/// One league of the header's row: its badge above its stretch of the progress bar.
class ZVContainerLeagueBarContainerUIA : public LeagueStretchAssembly<ZVContainerLeagueBarContainerParams> {
public:
    // Builds a column 200 wide with a spacing of 24: the badge fills the height that the 40-high
    // bar leaves, so a column 300 high gives the badge 300 - 40 - 24 = 236. The bar's settings are
    // taken from `m_parameters`, which the base has already filled when the body runs.
    explicit ZVContainerLeagueBarContainerUIA(UIElement parent = {}, Params params = {});

    Exposed<ZVContainerLeagueBadgeUIA> ZVContainerLeagueBadge;
};

struct ZVContainerLeaguesHeaderParams {
    float m_progressFill = 0.26f;  // stored only
    float m_leaguePoints = 665;    // stored only
    // Bound to the element that holds both the row and the points counter, so false hides the two
    // together while the sport's name stays.
    bool m_leaguesVisible = true;
};

/// A sport's name and the row for its leagues.
class ZVContainerLeaguesHeaderUIA : public ParameterizedAssembly<ZVContainerLeaguesHeaderParams> {
public:
    // The heading's text is passed as the fixed "LEAGUES", not as a parameter; another text has to
    // be set through `ZVElementSportHeader`.
    explicit ZVContainerLeaguesHeaderUIA(UIElement parent = {}, Params params = {});

    void SetParameterProgressFill(float value) { Set(m_parameters.m_progressFill, value); }
    void SetParameterLeaguePoints(float value) { Set(m_parameters.m_leaguePoints, value); }
    void SetParameterLeaguesVisible(bool value) { Set(m_parameters.m_leaguesVisible, value); }

    Exposed<ZVElementSportHeaderUIA> ZVElementSportHeader;
    // The row in which leagues stand side by side. The constructor puts just the points counter's
    // container in it, and that one ignores the list's layout across, so it takes no place among
    // the leagues.
    Exposed<UIElement> LeagueIconsContainer;
    Exposed<ZVContentLeaguePointsCounterUIA> ZVContentLeaguePointsCounter;
};

}  // namespace Scrimlands
