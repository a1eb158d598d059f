/*
 * Turns the totals of a run and the state of a mission into what the panels show: the non-zero run
 * values as localized text rows, and a mission's amounts as a fraction.
 */
#include "game/menus/base/PanelTexts.h"

#include "game/menus/MenuTexts.h"
#include "game/meta/missions/Mission.h"
#include "game/runs/scoring/RunMissionData.h"

namespace Scrimlands {

std::vector<std::string> RunStatisticRows(const RunMissionData& data) {
    struct Row {
        float value;
        std::string_view label, unit;
    };
    const std::array<Row, 8> rows{{
        {data.totalAirTime, "end_run_air_time", "unit_seconds"},
        {float(data.totalBackFlips), "end_run_backflips", ""},
        {float(data.totalFrontFlips), "end_run_frontflips", ""},
        {data.totalGrindDistance, "end_run_grind_distance", "unit_metres"},
        {data.totalManualDistance, "end_run_manual_distance", "unit_metres"},
        {float(data.totalRolls), "end_run_rolls", ""},
        {float(data.totalVaults), "end_run_vaults", ""},
        {float(data.totalQuickTricks), "end_run_tricks", ""},
    }};
    std::vector<std::string> texts;
    for (const Row& row : rows) {
        // Written as a negated comparison, so a value that is not a number is left out as well as
        // zero.
        if (!(row.value > 0)) continue;
        // The cast drops the fraction: 12.9 metres is shown as 12.
        std::string text = Localized(std::string(row.label)) + " " + std::to_string(int(row.value));
        if (!row.unit.empty()) text += Localized(std::string(row.unit));
        texts.push_back(std::move(text));
    }
    return texts;
}

float MissionProgress(const Mission& mission) {
    // The casts avoid whole-number division: 3 of 4 gives 0.75. Nothing clamps the result, so 5 of
    // 4 gives 1.25.
    return mission.requiredAmount > 0 ? float(mission.currentAmount) / float(mission.requiredAmount) : 1.0f;
}

}  // namespace Scrimlands
