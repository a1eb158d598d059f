/*
 * Declares the frame, the faces and the progress step of the game mode buttons, each with a struct
 * of its parameters. An owner passes the struct at construction and later changes single fields
 * through the setters, which write with Set to the same fields that the constructor bound.
 * Whatever the parameters don't cover, such as the timer or the list of steps, is reached through
 * the Exposed members, which the constructor fills in.
 */
#pragma once

#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/ranks/ZVContentRankUIA.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

// Only the width can be changed; the height is fixed at 146 in the constructor.
struct ZVButtonGameModeParams {
    float m_buttonWidth = 500;
};

/// The frame of a game mode's button in the main menu.
class ZVButtonGameModeUIA : public ParameterizedAssembly<ZVButtonGameModeParams> {
public:
    explicit ZVButtonGameModeUIA(UIElement parent = {}, Params params = {});

    // The base element's width is bound to this field, so the frame is resized without being
    // rebuilt.
    void SetParameterButtonWidth(float value) { Set(m_parameters.m_buttonWidth, value); }

    Exposed<ZVButtonBaseUIA> ZVButtonBase;
};

struct ZVButtonContentJamsParams {
    // This and the next field are text ids that are looked up, unlike the league and lock texts
    // below, which are shown as they are given.
    std::string m_headerTopLocalId = "COMPETITIVE";
    std::string m_headerBottomLocalId = "JAMS";
    Color m_backgroundColor = "F72D45";
    Color m_colorInactive = "D8D9DA";  // stored only
    std::string m_progressionIcon = "images/leagues/icon_bronze_league";
    std::string m_leagueText = "BRONZE";
    Color m_timerBackgroundColor = "FFFFFF";
    // Position along the bar, from 0 at its left end to 1 at its right.
    float m_progressionMarkerAlign = 0.4f;
    std::string m_unlockText = "Locked";
    // Shows m_unlockText and at the same time hides the lower header line, as both take the middle
    // of the face.
    bool m_unlockTextVisible = false;
};

/// The face of the jams button, with the player's league. Its owner adds steps to `Progression`.
class ZVButtonContentJamsUIA : public ParameterizedAssembly<ZVButtonContentJamsParams> {
public:
    explicit ZVButtonContentJamsUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeaderTopLocalId(const std::string& value) { Set(m_parameters.m_headerTopLocalId, value); }
    void SetParameterHeaderBottomLocalId(const std::string& value) { Set(m_parameters.m_headerBottomLocalId, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterColorInactive(Color value) { Set(m_parameters.m_colorInactive, value); }
    void SetParameterProgressionIcon(const std::string& value) { Set(m_parameters.m_progressionIcon, value); }
    void SetParameterLeagueText(const std::string& value) { Set(m_parameters.m_leagueText, value); }
    void SetParameterTimerBackgroundColor(Color value) { Set(m_parameters.m_timerBackgroundColor, value); }
    void SetParameterProgressionMarkerAlign(float value) { Set(m_parameters.m_progressionMarkerAlign, value); }
    void SetParameterUnlockText(const std::string& value) { Set(m_parameters.m_unlockText, value); }
    // One call switches two elements, because the lock line and the lower header line are bound to
    // the same field, the latter inverted.
    void SetParameterUnlockTextVisible(bool value) { Set(m_parameters.m_unlockTextVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVTextTimerUIA> ZVTextTimer;
    // The empty row inside the progress bar. Steps added here are laid out side by side in the
    // order they are added, below the marker.
    Exposed<UIElement> Progression;
};

// Differs from the jams face in having no lock line and no texts for a league; the rank is set on
// the nested element instead.
struct ZVButtonContentRankTrialsParams {
    std::string m_headerTopLocalId = "RANK";
    std::string m_headerBottomLocalId = "TRIALS";
    Color m_backgroundColor = "FFC732";
    Color m_colorInactive = "D8D9DA";  // stored only
    // Black, where the jams face has a white tab. The constructor gives this timer no text color,
    // so it keeps its own default, while the jams timer is set to black.
    Color m_timerBackgroundColor = "000000";
    bool m_progressionIconShearActive = true;  // stored only
    float m_progressionMarkerAlign = 0.2f;
    Color m_backgroundColorRed = "F72D45";  // stored only
};

/// The face of the rank trials button, with the player's rank. Its owner adds steps to `Progression`.
class ZVButtonContentRankTrialsUIA : public ParameterizedAssembly<ZVButtonContentRankTrialsParams> {
public:
    explicit ZVButtonContentRankTrialsUIA(UIElement parent = {}, Params params = {});

    void SetParameterHeaderTopLocalId(const std::string& value) { Set(m_parameters.m_headerTopLocalId, value); }
    void SetParameterHeaderBottomLocalId(const std::string& value) { Set(m_parameters.m_headerBottomLocalId, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterColorInactive(Color value) { Set(m_parameters.m_colorInactive, value); }
    void SetParameterTimerBackgroundColor(Color value) { Set(m_parameters.m_timerBackgroundColor, value); }
    void SetParameterProgressionIconShearActive(bool value) { Set(m_parameters.m_progressionIconShearActive, value); }
    void SetParameterProgressionMarkerAlign(float value) { Set(m_parameters.m_progressionMarkerAlign, value); }
    void SetParameterBackgroundColorRed(Color value) { Set(m_parameters.m_backgroundColorRed, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVTextTimerUIA> ZVTextTimer;
    Exposed<UIElement> Progression;
    // The badge in the progress row, built with its rank text hidden. The parameters hold no rank,
    // so the owner sets it here.
    Exposed<ZVContentRankUIA> ZVContentRank;
};

struct ZVContentGameModeProgressionStepParams {
    Color m_fillColor = "FFC732";
    Color m_colorFuture = "D8D9DA";  // stored only
    Color m_colorPast = "FFC732";    // stored only
    // Share of the step's inner width that m_fillColor covers: 1 fills it, 0.5 leaves the right
    // half in m_backgroundColor.
    float m_fillAmount = 1;
    Color m_backgroundColor = "D8D9DA";
};

/// One segment of a game mode's progress bar.
class ZVContentGameModeProgressionStepUIA : public ParameterizedAssembly<ZVContentGameModeProgressionStepParams> {
public:
    explicit ZVContentGameModeProgressionStepUIA(UIElement parent = {}, Params params = {});

    void SetParameterFillColor(Color value) { Set(m_parameters.m_fillColor, value); }
    void SetParameterColorFuture(Color value) { Set(m_parameters.m_colorFuture, value); }
    void SetParameterColorPast(Color value) { Set(m_parameters.m_colorPast, value); }
    void SetParameterFillAmount(float value) { Set(m_parameters.m_fillAmount, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }

    // The black plate that shows as the step's outline. The two colors inside it are changed
    // through the setters.
    Exposed<Image> BaseElementGraphics;
};

struct ZVButtonContentEventParams {
    Color m_timerBackgroundColor = "FFFFFF";
    Color m_backgroundColor = "AAAAAA";
    // Drawn in m_backgroundColor, so a change of picture may need a change of color too. The other
    // faces have a fixed rectangle here.
    std::string m_backgroundImage = Solids::RECT;
    bool m_timerVisible = true;
    std::string m_debugText = "EVENT";
};

/// The face of a timed event's button.
class ZVButtonContentEventUIA : public ParameterizedAssembly<ZVButtonContentEventParams> {
public:
    explicit ZVButtonContentEventUIA(UIElement parent = {}, Params params = {});

    void SetParameterTimerBackgroundColor(Color value) { Set(m_parameters.m_timerBackgroundColor, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterBackgroundImage(const std::string& value) { Set(m_parameters.m_backgroundImage, value); }
    // Acts on the whole tab, plate and timer together.
    void SetParameterTimerVisible(bool value) { Set(m_parameters.m_timerVisible, value); }
    void SetParameterDebugText(const std::string& value) { Set(m_parameters.m_debugText, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ZVTextTimerUIA> ZVTextTimer;
};

}  // namespace Scrimlands
