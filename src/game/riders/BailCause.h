#pragma once

namespace Scrimlands {

/// What made a rider bail, as far as its system can tell; the failure screen's message names it.
enum class BailCause {
    /// Nothing said which: any message will do.
    UNKNOWN,
    /// The rider ran into a wall or a gap's edge, or hit something nearly upright.
    OBSTACLE,
    /// The rider slowed to a stop on a rail and rolled back off it.
    RAIL_BACKWARDS,
    /// The rider fell nearly upright on a rail, or coming down onto one: not set straight on it.
    ON_RAIL,
    /// The rider touched down while a trick was still being shown.
    MID_TRICK,
    /// The rider came down leaning too far back.
    TOO_FAR_BACK,
    /// The rider came down leaning too far forward, nose first.
    TOO_FAR_FORWARD,
    /// The rider came down on its back or head, or in the middle of a flip.
    UPSIDE_DOWN,
    /// The rider came down on its back or head still leaning, or having let go of the lean only just before, from a
    /// touchdown near upright that the lean tipped over: a flip that the flight turned over is the flip's.
    LEAN_HELD,
    /// The rider turned a whole flip and on past upright before it came down.
    OVERTURNED,
    /// As LEAN_HELD, after a take-off from a kicker's or a ramp's rising face, which gave the flip its air, or from its
    /// back, which a let-go too late for that air jumps off: a flip that the flight turned over short of round is the
    /// flip's, as a let-go would have stopped it no nearer round.
    LEAN_HELD_OFF_KICKER,
    /// As UPSIDE_DOWN, in a flip leaned into from its take-off, which could not have begun sooner.
    SHORT_OF_ROUND,
    /// As UPSIDE_DOWN or SHORT_OF_ROUND, after a jump off flat ground or a bump, whose flight no flip comes round in:
    /// also when the lean that turned the rider over in that flight is still held.
    FLIP_OFF_FLAT,
};

}  // namespace Scrimlands
