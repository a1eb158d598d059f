#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

class ClaimFlashUIA;
class CostElementUIA;
class TimerUIA;

struct HostCompetitionParams {
    Color m_sportColor = "FFC829";  // stored only
    std::string m_header = "HOST";
};

/// A round button that hosts a new jam: an orange disc in a yellow ring, its header and the price in jam tokens.
class HostCompetitionUIA : public ParameterizedAssembly<HostCompetitionParams> {
public:
    explicit HostCompetitionUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;
    Exposed<CostElementUIA> CostElement;
};

struct JoinCompetitionParams {
    Color m_sportColor = "E16847";
    std::string m_header = "JOIN";
};

/// A round button that joins a new jam: a disc in the sport's colour, its header and the price in entry tickets.
class JoinCompetitionUIA : public ParameterizedAssembly<JoinCompetitionParams> {
public:
    explicit JoinCompetitionUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;
    Exposed<CostElementUIA> CostElement;
};

struct OngoingCompetitionParams {
    Color m_triangleColor = "8CEE18";
    std::string m_header = "JOIN";  // stored only
    std::string m_position = "3.";
    bool m_triangleDown = false;
    Color m_jamColor = "219AC2";
    std::string m_timerCopy = "Waiting for results";
    bool m_timerCopyVisible = false;
};

/// The round card of a running jam: the jam's disc, the player's place on a triangle that points up or down, and a
/// countdown under the card with an optional caption.
class OngoingCompetitionUIA : public ParameterizedAssembly<OngoingCompetitionParams> {
public:
    explicit OngoingCompetitionUIA(UIElement parent = {}, Params params = {});

    void SetParameterTriangleColor(Color value) { Set(m_parameters.m_triangleColor, value); }
    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterPosition(const std::string& value) { Set(m_parameters.m_position, value); }
    void SetParameterTriangleDown(bool value) { Set(m_parameters.m_triangleDown, value); }
    void SetParameterJamColor(Color value) { Set(m_parameters.m_jamColor, value); }
    void SetParameterTimerCopy(const std::string& value) { Set(m_parameters.m_timerCopy, value); }
    void SetParameterTimerCopyVisible(bool value) { Set(m_parameters.m_timerCopyVisible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;
    Exposed<TimerUIA> Timer;
};

struct ClaimJamParams {
    Color m_triangleColor = "8CEE18";
    std::string m_header = "Wren Halloway's Jam";  // stored only
    std::string m_position = "3.";
    bool m_triangleDown = false;
    Color m_jamColor = "219AC2";
    Color m_claimColor = "F9CA2B";
};

/// The card of an ended jam: a claim bar with rounded ends and a flash, the jam's disc at its right end and the final
/// place at its top left. Only the bar is a button.
class ClaimJamUIA : public ParameterizedAssembly<ClaimJamParams> {
public:
    explicit ClaimJamUIA(UIElement parent = {}, Params params = {});

    void SetParameterTriangleColor(Color value) { Set(m_parameters.m_triangleColor, value); }
    void SetParameterHeader(const std::string& value) { Set(m_parameters.m_header, value); }
    void SetParameterPosition(const std::string& value) { Set(m_parameters.m_position, value); }
    void SetParameterTriangleDown(bool value) { Set(m_parameters.m_triangleDown, value); }
    void SetParameterJamColor(Color value) { Set(m_parameters.m_jamColor, value); }
    void SetParameterClaimColor(Color value) { Set(m_parameters.m_claimColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<ClaimFlashUIA> ClaimFlash;

private:
    void BuildClaimBar(ElementBuilder base);
};

}  // namespace Scrimlands
