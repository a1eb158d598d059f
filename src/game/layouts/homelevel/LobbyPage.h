#pragma once

#include "game/layouts/common/Design.h"

// The lobby pages of a track: the home level's and a jam's. Both show a back control, the jam's overview window, the
// missions, the challenge, the start and claim buttons, an autofill button, the track overview strip, the tricks menu
// and a reactions panel, and differ only in small things.

namespace Scrimlands {

class BackButtonUIA;
class ChallengeUIA;
class ClaimButtonUIA;
class JamOverviewWindowUIA;
class MissionsUIA;
class StartRunButtonUIA;
class TrackOverviewBottomUIA;
class TricksMenuUIA;

struct LobbyPageParams {
    float m_leagueProgression = 0.4f;                   // stored only
    std::string m_currentLeague = "--";                 // stored only
    std::string m_currentLeagueIcon = "default";        // stored only
    std::string m_nextLeagueIcon = "default";           // stored only
    std::string m_playerName = "--";                    // stored only
    float m_playerLevelProgress = 0.58f;                // stored only
    std::string m_jamName = "--";                       // stored only
    std::string m_levelAuthor = "--";                   // stored only
    std::string m_jamHeaderImage = "league_icon_temp";  // stored only
    bool m_autofillVisible = true;
    bool m_header = false;  // stored only
};

/// What makes one lobby page differ from the other.
struct LobbyLook {
    /// The base's colour, which is never drawn; none leaves it white.
    std::optional<Color> hiddenBackground;
    /// Whether the top bar holds the resource bar beside the back button.
    bool resourceBar = false;
    std::string_view challengeSportLevel;
    /// Whether the column of missions, challenge and buttons is as large as its content, at the bottom.
    bool buttonsFollowContent = false;
    bool tricksMenuShown = false;
    /// The colours of the autofill button's plate and rim; none leaves them white.
    std::optional<Color> autofillFill;
    std::optional<Color> autofillRim;
    /// The autofill label's font and preset.
    std::string_view autofillFont;
    std::string_view autofillPreset = "default";
    /// Outlines for laying the page out.
    bool debugOutlines = false;
};

/// A lobby page. It sends "back", "return_to_game" and "autofill", and passes on what its nested layouts send.
class LobbyPageUIA : public ParameterizedAssembly<LobbyPageParams> {
public:
    void SetParameterLeagueProgression(float value) { Set(m_parameters.m_leagueProgression, value); }
    void SetParameterCurrentLeague(const std::string& value) { Set(m_parameters.m_currentLeague, value); }
    void SetParameterCurrentLeagueIcon(const std::string& value) { Set(m_parameters.m_currentLeagueIcon, value); }
    void SetParameterNextLeagueIcon(const std::string& value) { Set(m_parameters.m_nextLeagueIcon, value); }
    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlayerLevelProgress(float value) { Set(m_parameters.m_playerLevelProgress, value); }
    void SetParameterJamName(const std::string& value) { Set(m_parameters.m_jamName, value); }
    void SetParameterLevelAuthor(const std::string& value) { Set(m_parameters.m_levelAuthor, value); }
    void SetParameterJamHeaderImage(const std::string& value) { Set(m_parameters.m_jamHeaderImage, value); }
    /// Shows or hides the autofill button.
    void SetParameterAutofillVisible(bool value) { Set(m_parameters.m_autofillVisible, value); }
    void SetParameterHeader(bool value) { Set(m_parameters.m_header, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> TouchArea;
    Exposed<UIElement> LobbyParent;
    Exposed<BackButtonUIA> BackButton;
    Exposed<UIElement> BackButton1;
    Exposed<Button> BackButtonController;
    Exposed<UIElement> ButtonContainer;
    Exposed<MissionsUIA> Missions;
    Exposed<ChallengeUIA> Challenge;
    Exposed<StartRunButtonUIA> StartButton;
    Exposed<ClaimButtonUIA> ClaimButton;
    Exposed<UIElement> Autofill;
    Exposed<Image> AutofillGraphics;
    Exposed<Image> AutofillGraphics1;
    Exposed<Button> AutofillController;
    Exposed<TrackOverviewBottomUIA> TrackOverviewBottom;
    Exposed<UIElement> TricksMenuContainer;
    Exposed<TricksMenuUIA> TricksMenu;
    Exposed<UIElement> CommunicatorContainer;

protected:
    explicit LobbyPageUIA(Params params) : ParameterizedAssembly(std::move(params)) {}

    /// Builds the whole page; `content` and `overview` receive the parts that only some pages expose.
    void BuildPage(UIElement parent, const LobbyLook& look, Exposed<UIElement>* content = nullptr,
                   Exposed<JamOverviewWindowUIA>* overview = nullptr);

private:
    void BuildRightSide(ElementBuilder bottom, const LobbyLook& look);
    void BuildMiniNavi(ElementBuilder bottom, const LobbyLook& look);
};

}  // namespace Scrimlands
