/*
 * Turns a screen state and two counts into a plan for the six buttons, without touching any button
 * itself. An entry that is not assigned stays empty, which means the button is left as it is, so
 * the result depends partly on what an earlier plan put on the screen. A better piece or trick
 * moves the highlight from go or done to the button that would use it.
 */
#include "game/hometrack/overview/TrackOverviewButtons.h"

namespace Scrimlands {

namespace {

/// The bottom padding of the two button columns in each state.
constexpr float LOBBY_BUTTON_PADDING = 210;
constexpr float PIECE_BUTTON_PADDING = 100;
constexpr float SPOT_BUTTON_PADDING = 210;

}  // namespace

TrackOverviewButtons TrackOverviewButtons::Plan(TrackOverviewState state, bool isJam, int betterBlocks,
                                                int betterTricks) {
    // Each optional starts empty; the cases below fill in just what the state decides.
    TrackOverviewButtons plan;
    // A jam's pieces cannot be changed, so none is better.
    if (isJam) betterBlocks = 0;
    auto& shown = plan.shown;
    auto& lit = plan.highlighted;
    switch (state) {
        case TrackOverviewState::Lobby:
            shown[GO] = true;
            shown[DONE] = false;
            shown[BEST_TRICKS] = false;
            shown[CLEAR_TRICKS] = false;
            shown[BEST_BLOCKS] = false;
            shown[RANDOMISE] = !isJam;
            plan.direction = Axle::HORIZONTAL;
            plan.bottomPadding = LOBBY_BUTTON_PADDING;
            // Pieces come before tricks. With 2 better pieces and 3 better tricks the best-pieces
            // button is shown and lit, go turns plain and the best-tricks button stays hidden.
            // With 0 and 3 the best-tricks button takes its place.
            if (betterBlocks >= 1) {
                shown[BEST_BLOCKS] = lit[BEST_BLOCKS] = true;
                lit[GO] = false;
            } else if (betterTricks >= 1) {
                shown[BEST_TRICKS] = lit[BEST_TRICKS] = true;
                lit[GO] = false;
            } else {
                if (!isJam) lit[BEST_BLOCKS] = false;
                lit[BEST_TRICKS] = false;
                lit[GO] = true;
            }
            break;
        case TrackOverviewState::TrackPieceSelected:
            shown[GO] = false;
            shown[DONE] = true;
            shown[BEST_TRICKS] = false;
            shown[CLEAR_TRICKS] = false;
            if (!isJam) shown[RANDOMISE] = true;
            plan.direction = Axle::VERTICAL;
            plan.bottomPadding = PIECE_BUTTON_PADDING;
            if (betterBlocks >= 1) {
                shown[BEST_BLOCKS] = lit[BEST_BLOCKS] = true;
                // One highlight at a time: done is plain while the best-pieces button is lit.
                lit[DONE] = false;
            } else {
                lit[BEST_BLOCKS] = false;
                lit[DONE] = true;
            }
            break;
        case TrackOverviewState::SpotSelected:
            shown[GO] = false;
            shown[DONE] = true;
            shown[CLEAR_TRICKS] = true;
            shown[BEST_BLOCKS] = false;
            if (!isJam) shown[RANDOMISE] = false;
            plan.direction = Axle::VERTICAL;
            plan.bottomPadding = SPOT_BUTTON_PADDING;
            if (betterTricks >= 1) {
                shown[BEST_TRICKS] = lit[BEST_TRICKS] = true;
                lit[DONE] = false;
            } else {
                // Only the highlight is taken away here. Whether the button is shown stays
                // unassigned, so it keeps the visibility it had.
                lit[BEST_TRICKS] = false;
                lit[DONE] = true;
            }
            break;
    }
    if (isJam) {
        // A jam's pieces stay as they are: neither of their buttons ever shows.
        shown[BEST_BLOCKS] = false;
        shown[RANDOMISE] = false;
    }
    return plan;
}

}  // namespace Scrimlands
