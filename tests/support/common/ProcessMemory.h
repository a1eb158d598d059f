#pragma once

namespace Testing {

/// What this process holds in memory now, as the system counts it, in megabytes.
double ResidentMegabytes();
/// The most that this process has held in memory since it started, or since the last `ResetPeakResident`.
double PeakResidentMegabytes();
/// Has the peak start again from what the process holds now, so that what came before no longer counts. False where
/// the system does not allow it.
bool ResetPeakResident();

}  // namespace Testing
