// The cards of the tricks put on a lane's air spots, watched frame by frame while a rider rides up to the spots:
// each spot's cards must be on the screen and fully shown before the rider reaches that spot.

#include "framework/app/App.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/run/Floaters.h"
#include "game/layouts/run/HudUIA.h"
#include "game/runs/hud/SpotIngameUI.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/states/HudState.h"
#include "game/shell/Game.h"
#include "journeys/ScreensJourney.h"
#include "ui/core/runtime/Updatable.h"

namespace Journeys {
namespace {

using Kandrel::Ptr;
using Kandrel::Rect;
using Pravix::UIElement;
using Scrimlands::Game;
using Tolvex::App;

class RunSpotCardsJourney : public ScreensJourney, public testing::WithParamInterface<engine::int2> {
protected:
    RunSpotCardsJourney() : ScreensJourney(GetParam()) {}

    /// A rider who owns every piece and trick of the sport rides a lane of the best pieces with the best tricks on
    /// its spots.
    void SetUp() override {
        ScreensJourney::SetUp();
        if (HasFatalFailure()) return;
        OwnTheSportAndEnterTheLobby();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PressButton("action_best_blocks"));
        m_driver.Step(30);
        // The best pieces may come with their spots already filled; the shortcut shows only while one can be.
        if (m_driver.FindButton("action_best_tricks")) {
            ASSERT_TRUE(PressButton("action_best_tricks"));
            m_driver.Step(30);
        }
    }

    std::string Size() const { return fmt::format("{}x{}", GetParam().x, GetParam().y); }
};

/// What was seen of one spot's cards before the rider reached the spot.
struct Seen {
    float alpha = 0;  // the most opaque the cards were while all of them were on the screen
    int frame = -1;   // the first frame at which they were fully shown on the screen
    bool reached = false;
    int reachedFrame = -1;
};

TEST_P(RunSpotCardsJourney, EachFilledAirSpotShowsItsCardsOnTheScreenBeforeTheRiderReachesIt) {
    ASSERT_TRUE(PressButton("action_go"));
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HudState>() != nullptr; })) << Report();
    Scrimlands::HudState* hud = Active<Scrimlands::HudState>();
    Scrimlands::GameplayRun* run = (*App::EntityManager().TryGetSingleton<Ptr<Scrimlands::GameplayRun>>()).Get();
    ASSERT_TRUE(run);

    // The filled air spots of the lane, by their lane index.
    std::map<int, Seen> seen;
    const Scrimlands::LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(Game::SelectedSport());
    for (const Ptr<Scrimlands::Spot>& spot : lane.AllSpots()) {
        const bool filled =
            std::any_of(spot->Tricks().begin(), spot->Tricks().end(), [](const auto& trick) { return bool(trick); });
        if (spot->Type() == Scrimlands::SpotType::AIR && filled) seen[spot->Index()];
    }
    ASSERT_GE(seen.size(), 2u) << "the best pieces bring air spots, filled by the best tricks\n" << Report();

    int frame = 0;
    const Ptr<Kandrel::Object> token = run->OnSpotChange.Subscribe([&](int index) {
        if (auto it = seen.find(index); it != seen.end() && !it->second.reached) {
            it->second.reached = true;
            it->second.reachedFrame = frame;
        }
    });
    const auto look = [&] {
        ++frame;
        Scrimlands::HudState* now = Active<Scrimlands::HudState>();
        if (now != hud || !now || now->IsDestroyed()) return;
        const UIElement top = now->UIA().BaseElement();
        const Rect screen = Testing::ScreenRect(top);
        for (auto& [index, spot] : seen) {
            Scrimlands::SpotIngameUI* view = now->SpotUI(index);
            if (spot.reached || !view || !view->UIA()) continue;
            bool onScreen = !view->TrickCards().empty();
            for (const Ptr<Scrimlands::TrickCardIngameUI>& card : view->TrickCards())
                onScreen =
                    onScreen && card->UIA() && Testing::Within(Testing::ScreenRect(card->UIA()->BaseElement()), screen);
            if (!onScreen) continue;
            const float alpha = view->UIA()->BaseElement().RenderColor().a;
            spot.alpha = std::max(spot.alpha, alpha);
            if (alpha > 0.99f && spot.frame < 0) {
                spot.frame = frame;
                Picture(fmt::format("run-spot-cards-{}-spot-{}", Size(), index));
            }
        }
    };
    const Ptr<Pravix::UpdateLoop> loop = Kandrel::New<Pravix::UpdateLoop>("RunSpotCards", look);
    const auto [outcome, score] = m_driver.Ride();
    loop->Destroy();
    m_log << outcome << " " << score << "\n";
    for (const auto& [index, spot] : seen)
        m_log << fmt::format("spot {}: alpha {:.2f}, shown at frame {}, reached at frame {}\n", index, spot.alpha,
                             spot.frame, spot.reachedFrame);
    int reached = 0;
    for (const auto& [index, spot] : seen) {
        if (!spot.reached) continue;
        ++reached;
        EXPECT_GE(spot.frame, 0) << Size() << ": the cards of spot " << index
                                 << " were never fully shown on the screen before the rider reached it\n"
                                 << Report();
    }
    EXPECT_GE(reached, 2) << Report();
}

INSTANTIATE_TEST_SUITE_P(, RunSpotCardsJourney,
                         testing::Values(engine::int2{1280, 720}, engine::int2{1920, 1080}, engine::int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace Journeys
