#pragma once

#include "engine/time/DateTime.h"

namespace Tolvex {

/// The backend's clock: set once from its answer and moved on by real time, whatever the device's clock says.
class ServerTime {
public:
    ServerTime();

    void Set(int64_t millisSinceEpoch);

    /// Until it is set, it counts from the earliest date, on from when this clock was made.
    engine::DateTime UtcNow() const;
    int64_t UtcNowUnixTimeMilliseconds() const { return engine::ToUnixMilliseconds(UtcNow()); }

private:
    engine::DateTime m_serverTimeUtcAtLastSet = engine::MIN_DATE_TIME;
    double m_realtimeAtLastSet;
};

}  // namespace Tolvex
