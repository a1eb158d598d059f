// The texts that a run shows over the world, read frame by frame while a rider grinds, jumps and does tricks: the
// distance line of a grind or manual and its score under the rider, the combo's names at the foot of the screen, a
// flip's name and score over the rider and under the combo's score, and the floaters that fly into the total.

#include "engine/scene/SceneObject.h"
#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/run/Floaters.h"
#include "game/layouts/run/HudUIA.h"
#include "game/riders/IPlayer.h"
#include "game/runs/hud/TrickIndicatorUI.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/TrickCombo.h"
#include "game/runs/states/HudState.h"
#include "game/shell/Game.h"
#include "journeys/ScreensJourney.h"
#include "ui/core/runtime/Updatable.h"
#include "ui/elements/layout/Modifiers.h"
#include "ui/elements/text/Text.h"

namespace Journeys {
namespace {

using Kandrel::Ptr;
using Kandrel::Rect;
using Pravix::UIElement;
using Scrimlands::Game;
using Tolvex::App;

/// One text as it is drawn now.
struct DrawnText {
    UIElement element;
    std::string text;
    std::string path;
    Rect at;
};

/// The path of names from the HUD down to the element, for a report.
std::string PathOf(UIElement element, UIElement top) {
    std::string path = element.Name();
    for (UIElement up = element.Parent(); up && up != top; up = up.Parent()) path = up.Name() + "/" + path;
    return path;
}

bool Visible(UIElement element, UIElement top) {
    for (UIElement up = element; up; up = up.Parent()) {
        if (!up.IsActive() || !up.IsVisible()) return false;
        if (up == top) break;
    }
    return element.RenderColor().a > 0.05f;
}

/// Every drawn text under the element, with where its characters are on the screen.
void CollectTexts(UIElement element, UIElement top, std::vector<DrawnText>& texts) {
    if (element.IsDestroyed() || !element.IsActive()) return;
    for (Pravix::Graphics* graphics : element.Graphics()) {
        auto* text = dynamic_cast<Pravix::Text*>(graphics);
        if (!text || !text->GetVisibility() || text->ContentString().empty() || !Visible(element, top)) continue;
        texts.push_back({element, text->ContentString(), PathOf(element, top), Testing::DrawnTextRect(element)});
        break;
    }
    for (UIElement child : element.Children()) CollectTexts(child, top, texts);
}

class RunTextsJourney : public ScreensJourney, public testing::WithParamInterface<engine::int2> {
protected:
    RunTextsJourney() : ScreensJourney(GetParam()) {}

    /// A rider who owns every piece and trick of the sport rides a lane of the best pieces, rails among them.
    void SetUp() override {
        ScreensJourney::SetUp();
        if (HasFatalFailure()) return;
        const Scrimlands::Sport sport = Game::SelectedSport();
        OwnTheSportAndEnterTheLobby();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PressButton("action_best_blocks"));
        m_driver.Step(30);
        ASSERT_FALSE(Game::HomeTrackManager().TrackControl().Lane(sport).GrindSpots().empty()) << Report();
    }

    std::string Size() const { return fmt::format("{}x{}", GetParam().x, GetParam().y); }
};

TEST_P(RunTextsJourney, AMovesDistanceLineAndItsScoreStayApartAndNoFloaterBanksNothing) {
    ASSERT_TRUE(PressButton("action_go"));
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HudState>() != nullptr; })) << Report();
    Scrimlands::HudState* hud = Active<Scrimlands::HudState>();
    Scrimlands::GameplayRun* run = (*App::EntityManager().TryGetSingleton<Ptr<Scrimlands::GameplayRun>>()).Get();
    ASSERT_TRUE(run);

    int frame = 0, grinds = 0, combos = 0, clashes = 0;
    // The frames since the combo's names last came back or went out of sight.
    bool namesShown = true;
    int namesFrames = 0, flickers = 0;
    std::set<int> pictures;
    std::vector<std::string> banked;
    const auto bank = [&](const char* what, int score) {
        banked.push_back(fmt::format("frame {}: {} {}", frame, what, score));
        EXPECT_GT(score, 0) << banked.back();
    };
    const Ptr<Kandrel::Object> tokens[] = {
        run->OnGrindScored.Subscribe([&](int score, Scrimlands::ScoreMultiplier) {
            ++grinds;
            bank("grind", score);
            pictures.insert(frame + 8);
        }),
        run->OnManualScored.Subscribe([&](int score, Scrimlands::ScoreMultiplier) { bank("manual", score); }),
        run->OnSlideScored.Subscribe([&](int score, Scrimlands::ScoreMultiplier) { bank("slide", score); }),
        run->OnComboCompleted.Subscribe([&](const Scrimlands::TrickCombo& combo) {
            ++combos;
            bank("combo", combo.FinalScore());
        }),
        run->OnBackFlipScored.Subscribe([&](int, Scrimlands::ScoreMultiplier) { pictures.insert(frame + 3); }),
    };

    const auto look = [&] {
        ++frame;
        Scrimlands::HudState* now = Active<Scrimlands::HudState>();
        if (now != hud || !now || now->IsDestroyed()) return;
        if (pictures.erase(frame)) Picture(fmt::format("run-texts-{}-grind-{}", Size(), frame));
        Scrimlands::TrickIndicatorUI* indicator = now->TrickIndicator();
        if (!indicator || !indicator->UIA()) return;
        const UIElement top = now->UIA().BaseElement();
        // Names that wait out of sight come back for longer than a blink.
        ++namesFrames;
        if (const bool shown = now->UIA().ComboTextList().Activity(); shown != namesShown) {
            if (!shown && namesFrames <= 3 && ++flickers <= 3)
                ADD_FAILURE() << Size() << " frame " << frame << ": the names came back for " << namesFrames
                              << " frames only";
            namesShown = shown;
            namesFrames = 0;
        }
        std::vector<DrawnText> line, scores, banked, names, flown;
        CollectTexts(indicator->UIA()->DistanceCounterContainer(), top, line);
        CollectTexts(indicator->UIA()->ManualScoreContainer(), top, scores);
        CollectTexts(indicator->UIA()->BankedScoreContainer(), top, banked);
        scores.insert(scores.end(), banked.begin(), banked.end());
        // The names of a combo stay in their list, faded out, until the next combo starts.
        if (now->UIA().ComboTextList().Color().a > 0) CollectTexts(now->UIA().ComboTextList(), top, names);
        const auto clash = [&](const DrawnText& score, const DrawnText& text) {
            if (++clashes > 5) return;
            ADD_FAILURE() << Size() << " frame " << frame << ": \"" << score.text << "\" " << score.at.ToString()
                          << " over \"" << text.text << "\" " << text.at.ToString();
            Picture(fmt::format("run-texts-{}-clash-{}", Size(), frame));
        };
        // A move's score stays off its line until it has flown into the total. With the rider low on the screen the
        // line and the score stand in the row of the combo's names at the foot of the screen: a manual or grind begun
        // as a combo lands, a trick taken off a rail, a score banked as the rider takes off with a trick. Neither is
        // ever drawn on a name, in any frame, pulses and pops included: the names wait out of sight meanwhile.
        for (const DrawnText& score : scores) {
            for (const DrawnText& text : line)
                if (Testing::Overlap(score.at, text.at)) clash(score, text);
            for (const DrawnText& text : names)
                if (Testing::SitOnEachOther(score.at, text.at)) clash(score, text);
        }
        for (const DrawnText& text : line)
            for (const DrawnText& name : names)
                if (Testing::SitOnEachOther(text.at, name.at)) clash(text, name);
        for (const DrawnText& score : banked)
            for (const DrawnText& text : names)
                if (Testing::Overlap(score.at, text.at)) clash(score, text);
        // The combo's names pop and flash in their row without running over each other or the "+" between them, and
        // a flip's name pops in under the combo's score and a styled trick's bonus without touching them.
        std::vector<DrawnText> flips, combo;
        CollectTexts(indicator->UIA()->TrickContainer(), top, flips);
        CollectTexts(indicator->UIA()->ComboScoreContainer(), top, combo);
        for (auto a = names.begin(); a != names.end(); ++a)
            for (auto b = a + 1; b != names.end(); ++b)
                if (Testing::Overlap(a->at, b->at)) clash(*a, *b);
        for (const DrawnText& flip : flips)
            for (const DrawnText& text : combo)
                if (Testing::Overlap(flip.at, text.at)) clash(flip, text);
        // A combo begun as the last one banks never counts its score over the banked one, which rises and pops in the
        // same place before it flies.
        std::vector<DrawnText> comboScores;
        for (const DrawnText& text : combo)
            if (text.path.find("Style Bonus") == std::string::npos) comboScores.push_back(text);
        for (auto a = comboScores.begin(); a != comboScores.end(); ++a)
            for (auto b = a + 1; b != comboScores.end(); ++b)
                if (Testing::Overlap(a->at, b->at)) clash(*a, *b);
        // What flies into the total is worth something.
        const UIElement total = now->UIA().Score().Score();
        CollectTexts(total.Parent(), top, flown);
        for (const DrawnText& text : flown) {
            if (text.element == total) continue;
            EXPECT_NE(text.text, "0") << Size() << " frame " << frame << ": a floater flies 0 into the total";
            // Nor does it cross the names: it sets off slowly, so a move's banked score is still in the names' row
            // as its flight begins.
            for (const DrawnText& name : names)
                if (Testing::Overlap(text.at, name.at)) clash(text, name);
        }
    };
    const Ptr<Pravix::UpdateLoop> loop = Kandrel::New<Pravix::UpdateLoop>("RunTexts", look);
    const auto [outcome, score] = m_driver.Ride();
    loop->Destroy();
    m_log << outcome << " " << score << "\n";
    for (const std::string& line : banked) m_log << line << "\n";
    EXPECT_EQ(clashes, 0) << Report();
    EXPECT_GE(grinds, 2) << "the ride grinds the lane's rails\n" << Report();
    EXPECT_GE(combos, 4) << "and jumps with tricks around them\n" << Report();
}

/// Where the rider's body is drawn on the screen: the box of its bones, up to the top of the head.
Rect RiderOnScreen(const Scrimlands::IPlayer& rider) {
    // From the head's bone, at the neck, to the top of the helmet.
    constexpr float HEAD_HEIGHT = 0.38f;
    std::vector<engine::float3> points;
    for (const char* bone : {"head", "neck", "chest", "hips", "hand_l", "hand_r", "foot_l", "foot_r"}) {
        if (const engine::SceneObject* part = rider.RigObject()->FindDescendant(bone))
            points.push_back(engine::float3(part->LocalToWorldMatrix()[3]));
    }
    const engine::SceneObject* head = rider.RigObject()->FindDescendant("head");
    const engine::SceneObject* chest = rider.RigObject()->FindDescendant("chest");
    if (head && chest) {
        const engine::float3 top = engine::float3(head->LocalToWorldMatrix()[3]);
        const engine::float3 up = top - engine::float3(chest->LocalToWorldMatrix()[3]);
        if (glm::length(up) > 0) points.push_back(top + glm::normalize(up) * HEAD_HEIGHT);
    }
    if (points.empty()) return {};
    engine::float2 low = App::CameraManager().WorldToScreenPoint(points.front()), high = low;
    for (const engine::float3& point : points) {
        const engine::float2 seen = App::CameraManager().WorldToScreenPoint(point);
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A flip is scored as the rider lands it, the moment a player most needs to see him: its name and score pop in and
// stand over him, clear of his body and head, and clear of the combo's score and a styled trick's bonus above.
/// The same ride in each sport, at each size of screen.
class RunFlipsJourney : public ScreensJourney,
                        public testing::WithParamInterface<std::tuple<Scrimlands::Sport, engine::int2>> {
protected:
    RunFlipsJourney() : ScreensJourney(std::get<1>(GetParam())) {}

    void SetUp() override {
        ScreensJourney::SetUp();
        if (HasFatalFailure()) return;
        Game::Instance().ChangeSport(std::get<0>(GetParam()));
        OwnTheSportAndEnterTheLobby();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(PressButton("action_best_blocks"));
        m_driver.Step(30);
    }

    std::string Size() const {
        return fmt::format("{}-{}x{}", engine::EnumName(std::get<0>(GetParam())), std::get<1>(GetParam()).x,
                           std::get<1>(GetParam()).y);
    }
};

TEST_P(RunFlipsJourney, AFlipsNameAndScoreStandOverTheRiderWhoLandsIt) {
    ASSERT_TRUE(PressButton("action_go"));
    ASSERT_TRUE(Until([] { return Active<Scrimlands::HudState>() != nullptr; })) << Report();
    Scrimlands::HudState* hud = Active<Scrimlands::HudState>();
    Scrimlands::GameplayRun* run = (*App::EntityManager().TryGetSingleton<Ptr<Scrimlands::GameplayRun>>()).Get();
    ASSERT_TRUE(run);

    int frame = 0, flips = 0, looked = 0, clashes = 0, flipFrame = 0;
    float riderTop = 0, widest = 0;
    std::set<int> pictures;
    const auto scored = [&](int, Scrimlands::ScoreMultiplier) {
        ++flips;
        flipFrame = frame;
        riderTop = -1e9f;
        for (int after : {6, 15, 30, 50}) pictures.insert(frame + after);
    };
    const Ptr<Kandrel::Object> tokens[] = {
        run->OnBackFlipScored.Subscribe(scored),
        run->OnFrontFlipScored.Subscribe(scored),
    };
    // Once the pop-in is over the score stands just clear of the highest that the rider has reached over his anchor
    // since the flip, not a pop's height above it (in the layouts' units).
    constexpr int POP_FRAMES = 15;
    constexpr float MOST_ROOM = 50;
    const float unit = std::min(float(std::get<1>(GetParam()).x) / 1920, float(std::get<1>(GetParam()).y) / 1080);
    const auto look = [&] {
        ++frame;
        Scrimlands::HudState* now = Active<Scrimlands::HudState>();
        if (now != hud || !now || now->IsDestroyed() || !run->Player()) return;
        Scrimlands::TrickIndicatorUI* indicator = now->TrickIndicator();
        if (!indicator || !indicator->UIA()) return;
        if (pictures.erase(frame)) Picture(fmt::format("run-flips-{}-{}", Size(), frame));
        const UIElement top = now->UIA().BaseElement();
        std::vector<DrawnText> flipTexts, combo;
        CollectTexts(indicator->UIA()->TrickContainer(), top, flipTexts);
        if (flipTexts.empty()) return;
        CollectTexts(indicator->UIA()->ComboScoreContainer(), top, combo);
        ++looked;
        const Rect rider = RiderOnScreen(*run->Player());
        const auto clash = [&](const DrawnText& flip, const std::string& what, const Rect& at) {
            if (++clashes > 5) return;
            ADD_FAILURE() << Size() << " frame " << frame << ": \"" << flip.text << "\" " << flip.at.ToString()
                          << " over " << what << " " << at.ToString();
            Picture(fmt::format("run-flips-{}-clash-{}", Size(), frame));
        };
        for (const DrawnText& flip : flipTexts) {
            if (Testing::Overlap(flip.at, rider)) clash(flip, "the rider", rider);
            for (const DrawnText& text : combo)
                if (Testing::Overlap(flip.at, text.at)) clash(flip, "\"" + text.text + "\"", text.at);
        }
        // Both measured from the rider's anchor, which the indicator follows.
        const float anchor = indicator->GetPosition().y;
        riderTop = std::max(riderTop, rider.y + rider.height - anchor);
        if (frame < flipFrame + POP_FRAMES) return;
        const auto lowest = std::ranges::min_element(flipTexts, {}, [](const DrawnText& text) { return text.at.y; });
        const float room = (lowest->at.y - anchor - riderTop) / unit;
        widest = std::max(widest, room);
        if (room > MOST_ROOM && ++clashes <= 5) {
            ADD_FAILURE() << Size() << " frame " << frame << ": \"" << lowest->text << "\" " << lowest->at.ToString()
                          << " stands " << room << " above the rider's top " << riderTop;
            Picture(fmt::format("run-flips-{}-high-{}", Size(), frame));
        }
    };
    const Ptr<Pravix::UpdateLoop> loop = Kandrel::New<Pravix::UpdateLoop>("RunFlips", look);
    const auto [outcome, score] = m_driver.Ride();
    loop->Destroy();
    m_log << outcome << " " << score << ", " << flips << " flips, their floaters seen in " << looked
          << " frames, at most " << widest << " over the rider\n";
    EXPECT_EQ(clashes, 0) << Report();
    EXPECT_GE(flips, 1) << "the ride flips off a kicker of the lane\n" << Report();
}

INSTANTIATE_TEST_SUITE_P(, RunTextsJourney,
                         testing::Values(engine::int2{1280, 720}, engine::int2{1920, 1080}, engine::int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

INSTANTIATE_TEST_SUITE_P(
    , RunFlipsJourney,
    testing::Combine(testing::Values(Scrimlands::Sport::BMX, Scrimlands::Sport::SKATE, Scrimlands::Sport::FREERUN),
                     testing::Values(engine::int2{1280, 720}, engine::int2{1920, 1080}, engine::int2{1024, 768})),
    [](const auto& info) {
        const engine::int2 size = std::get<1>(info.param);
        return fmt::format("{}_{}x{}", engine::EnumName(std::get<0>(info.param)), size.x, size.y);
    });

}  // namespace
}  // namespace Journeys
