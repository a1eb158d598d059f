#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class ChallengeUIA;
class ClaimButtonUIA;
class MissionsUIA;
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

}  // namespace Scrimlands
