#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class BackButtonUIA;
class ChallengeUIA;
class ClaimButtonUIA;
class JamOverviewWindowUIA;
class MissionsUIA;
class StartRunButtonUIA;
class TrackOverviewBottomUIA;
class TricksMenuUIA;

struct JamLobbyParams {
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

/// A full lobby screen of one jam: a back control, the jam's window with its results and league, the missions, the
/// challenge, the start and claim buttons, an autofill button, the track strip, the tricks menu and the reactions.
/// What it only stores is not passed on to the jam's window.
class JamLobbyUIA : public ParameterizedAssembly<JamLobbyParams> {
public:
    explicit JamLobbyUIA(UIElement parent = {}, Params params = {});

    void SetParameterLeagueProgression(float value) { Set(m_parameters.m_leagueProgression, value); }
    void SetParameterCurrentLeague(const std::string& value) { Set(m_parameters.m_currentLeague, value); }
    void SetParameterCurrentLeagueIcon(const std::string& value) { Set(m_parameters.m_currentLeagueIcon, value); }
    void SetParameterNextLeagueIcon(const std::string& value) { Set(m_parameters.m_nextLeagueIcon, value); }
    void SetParameterPlayerName(const std::string& value) { Set(m_parameters.m_playerName, value); }
    void SetParameterPlayerLevelProgress(float value) { Set(m_parameters.m_playerLevelProgress, value); }
    void SetParameterJamName(const std::string& value) { Set(m_parameters.m_jamName, value); }
    void SetParameterLevelAuthor(const std::string& value) { Set(m_parameters.m_levelAuthor, value); }
    void SetParameterJamHeaderImage(const std::string& value) { Set(m_parameters.m_jamHeaderImage, value); }
    void SetParameterAutofillVisible(bool value) { Set(m_parameters.m_autofillVisible, value); }
    void SetParameterHeader(bool value) { Set(m_parameters.m_header, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<UIElement> TouchArea;
    Exposed<UIElement> LobbyParent;
    Exposed<BackButtonUIA> BackButton;
    Exposed<UIElement> Content;
    Exposed<JamOverviewWindowUIA> JamOverviewWindow;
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

private:
    void BuildBottom(ElementBuilder content);
    void BuildButtons(ElementBuilder bottom);
    void BuildMiniNavi(ElementBuilder bottom);
};

}  // namespace Scrimlands
