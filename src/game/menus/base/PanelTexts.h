#pragma once

namespace Scrimlands {

struct Mission;
struct RunMissionData;

/// The rows of a run's statistics, in their order: each value above zero, as its label, a space and the whole
/// number, with the unit straight after where it has one ("Air time: 2s").
std::vector<std::string> RunStatisticRows(const RunMissionData& data);

/// How far a mission has come, for its bar. One that asks for nothing is complete.
float MissionProgress(const Mission& mission);

}  // namespace Scrimlands
