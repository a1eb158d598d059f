#pragma once

#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/menu/NotificationElementUIA.h"
#include "game/layouts/tokens/CostElementUIA.h"

// A sport's statistics: one row per statistic with its upgrade, and the button that opens them.

namespace Scrimlands {

struct StatsEntryParams {
    float m_progress = 0.5f;
    std::string m_statName = "Stat Name";
    std::string m_statNumber = "0";
    std::string m_level = "1";
    std::string m_statChange = "+0";
    bool m_upgrade = false;
    Color m_buttonColor = "FFFFFF";
    Color m_sportColor = "FF852B";
    bool m_isNotMaxLevel = true;
};

/// One statistic: its level, its name and value over a bar in the sport's colour, and the button to raise it.
class StatsEntryUIA : public ParameterizedAssembly<StatsEntryParams> {
public:
    explicit StatsEntryUIA(UIElement parent = {}, Params params = {});

    void SetParameterProgress(float value) { Set(m_parameters.m_progress, value); }
    void SetParameterStatName(const std::string& value) { Set(m_parameters.m_statName, value); }
    void SetParameterStatNumber(const std::string& value) { Set(m_parameters.m_statNumber, value); }
    void SetParameterLevel(const std::string& value) { Set(m_parameters.m_level, value); }
    void SetParameterStatChange(const std::string& value) { Set(m_parameters.m_statChange, value); }
    void SetParameterUpgrade(bool value) { Set(m_parameters.m_upgrade, value); }
    void SetParameterButtonColor(Color value) { Set(m_parameters.m_buttonColor, value); }
    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }
    void SetParameterIsNotMaxLevel(bool value) { Set(m_parameters.m_isNotMaxLevel, value); }

    Exposed<CostElementUIA> CostElement;

private:
    void BuildUpgrade(ElementBuilder base);
};

struct StatsButtonParams {
    Color m_sportColor = "E16847";
};

/// The button that opens a sport's statistics, with a stripe in the sport's colour.
class StatsButtonUIA : public ParameterizedAssembly<StatsButtonParams> {
public:
    explicit StatsButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterSportColor(Color value) { Set(m_parameters.m_sportColor, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Image> BaseElementGraphics1;
    Exposed<Button> BaseElementController;
    Exposed<NotificationElementUIA> NotificationElement;
};

}  // namespace Scrimlands
