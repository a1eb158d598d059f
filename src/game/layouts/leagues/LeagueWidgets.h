/*
 * Declares the badge, the points counter and the ongoing jam's button face that league screens and
 * buttons are put together from. Each has a parameter struct whose defaults make it presentable
 * when built without arguments, setters that change one field at a time, and, on the badge and the
 * jam face, Exposed parts for what the parameters don't cover. The constructors bind the fields to
 * elements, except those marked as stored only.
 */
#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/layouts/texts/PlainTexts.h"

namespace Scrimlands {

// With these defaults a badge shows its icon, its name and the lock, without background or logo.
struct ZVContentLeagueBadgeParams {
    std::string m_leagueIcon = "images/leagues/icon_platinum_league_small";
    std::string m_leagueName = "GOLD";  // stored only
    bool m_leagueNameVisible = true;
    // Slants the whole badge; the next flag counters that slant for the logo alone.
    bool m_shear = false;
    bool m_zelvaneLogoReverseShear = false;
    bool m_zelvaneLogoVisible = false;
    // True by default, so the badge of a league already reached needs this set to false.
    bool m_leagueLocked = true;
    bool m_backgroundVisible = false;
    // Seen only while m_backgroundVisible is true.
    Color m_backgroundColor = "FFFFFF";
};

/// A league's icon. The name on it is set through `ZVTextHeaderAutosize`.
class ZVContentLeagueBadgeUIA : public ParameterizedAssembly<ZVContentLeagueBadgeParams> {
public:
    explicit ZVContentLeagueBadgeUIA(UIElement parent = {}, Params params = {});

    void SetParameterLeagueIcon(const std::string& value) { Set(m_parameters.m_leagueIcon, value); }
    void SetParameterLeagueName(const std::string& value) { Set(m_parameters.m_leagueName, value); }
    void SetParameterLeagueNameVisible(bool value) { Set(m_parameters.m_leagueNameVisible, value); }
    void SetParameterShear(bool value) { Set(m_parameters.m_shear, value); }
    void SetParameterZelvaneLogoReverseShear(bool value) { Set(m_parameters.m_zelvaneLogoReverseShear, value); }
    void SetParameterZelvaneLogoVisible(bool value) { Set(m_parameters.m_zelvaneLogoVisible, value); }
    void SetParameterLeagueLocked(bool value) { Set(m_parameters.m_leagueLocked, value); }
    void SetParameterBackgroundVisible(bool value) { Set(m_parameters.m_backgroundVisible, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }

    // The shear on the badge's root, switched on and off by m_shear.
    Exposed<TransformModifier> BaseElementModifier;
    // The text drawn over the icon. It starts as "PLATINUM" and is hidden by m_leagueNameVisible
    // without losing its content.
    Exposed<ZVTextHeaderAutosizeUIA> ZVTextHeaderAutosize;
};

struct ZVContentLeaguePointsCounterParams {
    // Shown as text in the middle of the widget.
    float m_leaguePoints = 665;
    std::string m_trophyImage = "images/tokens/token_league_trophy_small";
    float m_fontSize = 40;
    float m_fontUnderlayWeight = 0.4f;
};

/// The player's league points on a trophy.
class ZVContentLeaguePointsCounterUIA : public ParameterizedAssembly<ZVContentLeaguePointsCounterParams> {
public:
    explicit ZVContentLeaguePointsCounterUIA(UIElement parent = {}, Params params = {});

    void SetParameterLeaguePoints(float value) { Set(m_parameters.m_leaguePoints, value); }
    void SetParameterTrophyImage(const std::string& value) { Set(m_parameters.m_trophyImage, value); }
    void SetParameterFontSize(float value) { Set(m_parameters.m_fontSize, value); }
    void SetParameterFontUnderlayWeight(float value) { Set(m_parameters.m_fontUnderlayWeight, value); }
};

struct ZVButtonContentOngoingJamInfoParams {
    bool m_shearEnabled = false;  // stored only
    Color m_backgroundColor = "4DAED2";
    // Colours both frames around the place number, but not the number itself.
    Color m_placementColor = "FFC632";
    // Independent of m_claimVisible: with both true, the timer and the claim flash are shown
    // together.
    bool m_timerVisible = true;
    bool m_claimVisible = false;
};

/// The face of the button of a jam that the player is in: its name, the time left and the player's place.
class ZVButtonContentOngoingJamInfoUIA : public ParameterizedAssembly<ZVButtonContentOngoingJamInfoParams> {
public:
    explicit ZVButtonContentOngoingJamInfoUIA(UIElement parent = {}, Params params = {});

    void SetParameterShearEnabled(bool value) { Set(m_parameters.m_shearEnabled, value); }
    void SetParameterBackgroundColor(Color value) { Set(m_parameters.m_backgroundColor, value); }
    void SetParameterPlacementColor(Color value) { Set(m_parameters.m_placementColor, value); }
    void SetParameterTimerVisible(bool value) { Set(m_parameters.m_timerVisible, value); }
    void SetParameterClaimVisible(bool value) { Set(m_parameters.m_claimVisible, value); }

    // The image behind the whole face, whose colour is bound to m_backgroundColor.
    Exposed<Image> BaseElementGraphics;
    // Aligned to the left; no parameter of this class sets its text.
    Exposed<ZVTextFloatingRewardAutosizeUIA> ZVTextFloatingRewardAutosize;
    Exposed<ClaimFlashUIA> ClaimFlash;
    // Stays bound while m_timerVisible is false, so the time can be set before the timer is shown.
    Exposed<ZVTextTimerUIA> ZVTextTimer;
    // The player's place, inside the frame in the corner.
    Exposed<ZVTextHeaderUIA> ZVTextHeader;
};

}  // namespace Scrimlands
