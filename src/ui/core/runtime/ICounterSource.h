#pragma once

namespace Pravix {

/// A number of things that wait for the player, as a badge shows it.
class ICounter {
public:
    virtual ~ICounter() = default;

    virtual int Total() const = 0;
    /// Raised whenever the total may have changed.
    virtual Event<>& TotalChanged() = 0;
};

/// The application's counters, which it hands to the core so that layouts can follow them.
class ICounterSource {
public:
    virtual ~ICounterSource() = default;

    /// Null for an unknown path.
    virtual ICounter* FindCounter(std::string_view path) const = 0;
};

}  // namespace Pravix
