#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class ChallengeUIA;
class ClaimButtonUIA;
class LeaderboardUIA;
class MissionsUIA;
class ScoreUIA;
class StartRunButtonUIA;

struct BailedParams {
    std::string m_bailText = "Ooof. That was gnarly...";
};

/// The screen after a bail: a large title and a line under it, the way back to the lobby, and the column of the
/// missions, the score challenge, a restart and a claim.
class BailedUIA : public ParameterizedAssembly<BailedParams> {
public:
    explicit BailedUIA(UIElement parent = {}, Params params = {});

    void SetParameterBailText(const std::string& value) { Set(m_parameters.m_bailText, value); }

    Exposed<UIElement> Content;
    Exposed<UIElement> BackButton;
    Exposed<Image> BackButtonGraphics;
    Exposed<Image> BackButtonGraphics1;
    Exposed<Button> BackButtonController;
    Exposed<UIElement> ButtonContainer;
    Exposed<MissionsUIA> Missions;
    Exposed<ChallengeUIA> Challenge;
    Exposed<StartRunButtonUIA> StartButton;
    Exposed<ClaimButtonUIA> ClaimButton;
};

struct VictoryParams {
    std::string m_victoryText = "Nice riding, Jonas! That line was clean from start to finish.";
};

/// The screen after a finished run: the score and a leaderboard, the way back to the lobby, and the same column of
/// run-end widgets as after a bail. Its line of text is built hidden.
class VictoryUIA : public ParameterizedAssembly<VictoryParams> {
public:
    explicit VictoryUIA(UIElement parent = {}, Params params = {});

    /// Changes the hidden line's text without showing it.
    void SetParameterVictoryText(const std::string& value) { Set(m_parameters.m_victoryText, value); }

    Exposed<ScoreUIA> Score;
    Exposed<LeaderboardUIA> Leaderboard;
    Exposed<UIElement> BackButton;
    Exposed<Button> BackButtonController;
    Exposed<UIElement> ButtonContainer;
    Exposed<MissionsUIA> Missions;
    Exposed<ChallengeUIA> Challenge;
    Exposed<StartRunButtonUIA> StartButton;
    Exposed<ClaimButtonUIA> ClaimButton;
};

}  // namespace Scrimlands
