#include "game/hometrack/overview/TrackOverviewButtons.h"

namespace Scrimlands {
namespace {

/// For each button in the order go, done, best pieces, best tricks, randomise, clear tricks: S shown, H hidden,
/// - left as it is; then + lit, . plain, - left as it is.
std::string Describe(const TrackOverviewButtons& plan) {
    std::string text;
    for (int button = 0; button < TrackOverviewButtons::COUNT; ++button) {
        const auto& shown = plan.shown[size_t(button)];
        const auto& lit = plan.highlighted[size_t(button)];
        text += shown ? (*shown ? 'S' : 'H') : '-';
        text += lit ? (*lit ? '+' : '.') : '-';
        text += ' ';
    }
    return text + (plan.direction == Axle::HORIZONTAL ? "H" : "V") + std::to_string(int(plan.bottomPadding));
}

TEST(TrackOverviewButtons, ShowAndLightTheButtonThatThePlayerShouldPressNext) {
    using State = TrackOverviewState;
    struct Case {
        State state;
        bool jam;
        int betterBlocks, betterTricks;
        const char* expected;
    };
    const Case cases[] = {
        // Nothing better: Go is lit.
        {State::Lobby, false, 0, 0, "S+ H- H. H. S- H- H210"},
        // A better piece lights its button and leaves Go plain; better pieces come before better tricks.
        {State::Lobby, false, 1, 3, "S. H- S+ H- S- H- H210"},
        {State::Lobby, false, 0, 2, "S. H- H- S+ S- H- H210"},
        // In a jam the piece buttons never show, whatever is counted.
        {State::Lobby, true, 4, 0, "S+ H- H- H. H- H- H210"},
        {State::TrackPieceSelected, false, 0, 0, "H- S+ -. H- S- H- V100"},
        {State::TrackPieceSelected, false, 2, 0, "H- S. S+ H- S- H- V100"},
        {State::SpotSelected, false, 0, 0, "H- S+ H- -. H- S- V210"},
        {State::SpotSelected, true, 0, 1, "H- S. H- S+ H- S- V210"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Describe(TrackOverviewButtons::Plan(c.state, c.jam, c.betterBlocks, c.betterTricks)), c.expected)
            << int(c.state) << (c.jam ? " jam" : "") << " blocks " << c.betterBlocks << " tricks " << c.betterTricks;
    }
}

}  // namespace
}  // namespace Scrimlands
