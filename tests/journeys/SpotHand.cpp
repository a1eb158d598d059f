#include "journeys/SpotHand.h"

#include <limits>

#include "autopilot/pilot/Autopilot.h"
#include "drive/driver/Driver.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/runs/level/LevelFormat.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/TrickCombo.h"
#include "game/shell/Game.h"

namespace Journeys {

namespace {

using Kandrel::Ptr;
using Scrimlands::Game;

/// The steps for which a let-go leaves Space up, as a tap of the thumb does.
constexpr int LET_GO_FRAMES = 6;
/// How far past the last filled air spot's take-off a ride goes on, so that its landing is seen.
constexpr float PAST_LAST_SPOT = 10;
/// The longest that a ride goes on, in seconds of game time.
constexpr double RIDE_LIMIT_SECONDS = 300;
/// A rider that has not gone this far along the lane in this many steps is stuck (at a wall that the ride has not
/// jumped, say), and the ride ends there rather than waiting out its limit.
constexpr float STALL_GAIN = 0.25f;
constexpr int STALL_FRAMES = 240;
constexpr int MAX_STALL_TAPS = 3;

bool SpotTrick(const Scrimlands::TrickExecution* trick) {
    return trick && trick->spotStyle != Scrimlands::TrickStyle::NONE;
}

}  // namespace

Scrimlands::GameplayRun* ActiveRun() {
    if (!Tolvex::App::TryInstance()) return nullptr;
    const auto* run = Tolvex::App::EntityManager().TryGetSingleton<Ptr<Scrimlands::GameplayRun>>();
    return run ? run->Get() : nullptr;
}

std::string SpotTry::Describe() const {
    return fmt::format("spot {} ({}): let go {} at {:.1f}/s, {}{}{}{}{}", index, trick,
                       letGo ? fmt::format("{:+.2f}", *letGo) : "never", speed, started ? "started" : "not started",
                       completed ? ", done" : "", banked ? ", landed" : "", named ? ", named" : "",
                       bail ? fmt::format(", bailed (cause {})", int(*bail)) : "");
}

std::vector<SpotTry> RideSpotsByHand(Scrimlands::Driver& driver, float offset,
                                     const std::function<void(const SpotTry&)>& atLetGo) {
    std::vector<SpotTry> tries;
    Scrimlands::GameplayRun* active = ActiveRun();
    if (!active) return tries;
    Scrimlands::GameplayRun& run = *active;
    const Scrimlands::LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(Game::SelectedSport());
    // Where Space is let go along the lane, and for which filled air spot (by its place in `tries`), if any.
    std::vector<std::pair<float, int>> letGoes;
    for (const Ptr<Scrimlands::Spot>& spot : lane.AllSpots()) {
        if (spot->Type() != Scrimlands::SpotType::AIR) {
            letGoes.emplace_back(Scrimlands::AutopilotPolicy::TakeOff({spot->Type(), spot->Position().x}), -1);
        } else if (spot->Tricks().front()) {
            tries.push_back({.index = spot->Index(),
                             .takeOff = spot->Position().x + 2 * Scrimlands::LevelFormat::GRID_PITCH,
                             .trick = spot->Tricks().front()->GetName()});
        }
    }
    std::ranges::sort(tries, {}, &SpotTry::takeOff);
    for (size_t i = 0; i < tries.size(); ++i) letGoes.emplace_back(tries[i].takeOff + offset, int(i));
    std::ranges::sort(letGoes);

    int reached = -1;  // the filled air spot that the rider is at, by its place in `tries`
    std::vector<Ptr<Kandrel::Object>> tokens;
    tokens.push_back(run.OnSpotChange.Subscribe([&](int index) {
        reached = -1;
        for (size_t i = 0; i < tries.size(); ++i)
            if (tries[i].index == index) reached = int(i);
    }));
    // The spot stays the active one through its flight.
    int doing = -1;
    tokens.push_back(run.OnTrickStarted.Subscribe([&](const Scrimlands::TrickCombo& combo) {
        if (reached >= 0 && SpotTrick(combo.CurrentTrick())) tries[size_t(doing = reached)].started = true;
    }));
    tokens.push_back(run.OnTrickCompleted.Subscribe([&](const Scrimlands::TrickCombo& combo) {
        if (doing >= 0 && SpotTrick(combo.LastTrick())) tries[size_t(doing)].completed = true;
    }));
    tokens.push_back(run.OnComboCompleted.Subscribe([&](const Scrimlands::TrickCombo&) {
        for (SpotTry& spot : tries) spot.banked = spot.banked || spot.completed;
    }));

    driver.Key("space", true);
    size_t next = 0;
    int up = 0;  // frames left with Space up
    float furthest = -std::numeric_limits<float>::infinity();
    int still = 0;  // frames since the rider last went further than `furthest`
    int stallTaps = 0;
    driver.RunUntil(
        [&] {
            if (ActiveRun() != &run || !run.IsRunning() || run.Failed() || run.IsFinished()) return true;
            if (!run.Player()) return false;
            const float x = Scrimlands::PlayerExtensions::GetPosition(*run.Player()).x;
            if (x > furthest + STALL_GAIN) {
                furthest = x;
                still = 0;
            } else if (++still >= STALL_FRAMES) {
                // A player who stands still at a wall lets go to jump at it; one who gets nowhere so gives up.
                if (stallTaps == MAX_STALL_TAPS || up > 0) return true;
                ++stallTaps;
                still = 0;
                driver.Key("space", false);
                up = LET_GO_FRAMES;
            }
            if (up > 0 && --up == 0) driver.Key("space", true);
            // A filled air spot's let-go comes where it was asked for, in the air too; another only on the ground.
            if (up == 0 && next < letGoes.size() && x >= letGoes[next].first &&
                (letGoes[next].second >= 0 || !run.IsOnAir())) {
                if (const int spot = letGoes[next].second; spot >= 0) {
                    tries[size_t(spot)].letGo = x - tries[size_t(spot)].takeOff;
                    tries[size_t(spot)].speed = Scrimlands::PlayerExtensions::GetSpeed(*run.Player());
                    if (atLetGo) atLetGo(tries[size_t(spot)]);
                }
                driver.Key("space", false);
                up = LET_GO_FRAMES;
                ++next;
            }
            if (doing >= 0 && !tries[size_t(doing)].named) {
                const std::string name = Kandrel::ToLower(tries[size_t(doing)].trick);
                for (const std::string& text : driver.VisibleTexts())
                    if (Kandrel::ToLower(text) == name) tries[size_t(doing)].named = true;
            }
            return !tries.empty() && x > tries.back().takeOff + PAST_LAST_SPOT && !run.IsOnAir();
        },
        RIDE_LIMIT_SECONDS);
    // A bail is put down to the last spot at which Space was let go.
    for (auto spot = tries.rbegin(); run.Failed() && spot != tries.rend(); ++spot) {
        if (!spot->letGo) continue;
        spot->bail = run.FailCause();
        break;
    }
    driver.Key("space", false);
    return tries;
}

}  // namespace Journeys
