// A new player who does what the tutorial shows: its pages, its fingers and its runs, against the local backend.

#include <map>
#include <optional>
#include <set>

#include "autopilot/pilot/Autopilot.h"
#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "engine/Engine.h"
#include "engine/entities/Transforms.h"
#include "engine/entities/World.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "foundation/text/Strings.h"
#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/entities/EntityManagerExtensions.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/UIManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/hometrack/model/DeckData.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/LaneLayout.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/hometrack/overview/NewTrackOverviewUI.h"
#include "game/hometrack/overview/TrackOverviewSpotUI.h"
#include "game/hometrack/overview/TrackOverviewTrackPieceUI.h"
#include "game/hometrack/overview/TrackOverviewTrickUI.h"
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/CostButtonContents.h"
#include "game/layouts/buttons/ZVButtonBaseUIA.h"
#include "game/layouts/tutorial/TutorialMentorPopups.h"
#include "game/menus/popups/PopupManager.h"
#include "game/menus/ranks/RankProgressionPopup.h"
#include "game/menus/tricks/TrickUpgradePopup.h"
#include "game/menus/tutorial/TutorialPopup.h"
#include "game/meta/missions/Mission.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/sports/Challenge.h"
#include "game/meta/sports/SportManager.h"
#include "game/riders/IPlayer.h"
#include "game/riders/PlayerExtensions.h"
#include "game/riders/PlayerSystemState.h"
#include "game/riders/PlayerUtils.h"
#include "game/riders/freerun/FreerunState.h"
#include "game/riders/physics/Casts.h"
#include "game/riders/players/BmxPlayer.h"
#include "game/riders/world/WorldGrid.h"
#include "game/runs/level/Spot.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/GameplayRun.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/runs/states/GameState.h"
#include "game/runs/states/HudState.h"
#include "game/runs/states/LobbyStates.h"
#include "game/runs/states/PlayState.h"
#include "game/runs/states/RunResultStates.h"
#include "game/runs/tutorial/FTUE.h"
#include "game/runs/tutorial/FTUEManager.h"
#include "game/shell/Game.h"
#include "game/shell/startup/StartupUIImpl.h"
#include "game/shell/states/RootState.h"
#include "journeys/JourneyFixture.h"
#include "journeys/SpotHand.h"
#include "ui/core/runtime/PravixCore.h"
#include "ui/elements/graphics/UISystem.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Journeys {
namespace {

using Scrimlands::Game;
using Scrimlands::Sport;
using Tolvex::App;

/// How far the lobby's home-track mission of a sport with that action has come, or -1 when there is none.
int MissionProgress(Sport sport, std::string_view action) {
    const Scrimlands::SportMissions* missions =
        Game::MissionManager().GetCurrentMissions(Scrimlands::MissionGameMode::single, sport);
    if (!missions) return -1;
    for (const Scrimlands::Mission& mission : missions->missions)
        if (mission.action == action) return mission.currentAmount;
    return -1;
}

/// The tutorial's finger under the element, once its skeleton is loaded; null when there is none.
Pravix::SpineSkeleton* FingerUnder(Pravix::UIElement element) {
    for (Pravix::Graphics* graphics : element.Graphics()) {
        auto* skeleton = dynamic_cast<Pravix::SpineSkeleton*>(graphics);
        if (skeleton && skeleton->GetAssetName().starts_with("TutorialFinger/") && element.IsActive() &&
            skeleton->Skeleton())
            return skeleton;
    }
    for (int i = 0; i < element.ChildCount(); ++i)
        if (Pravix::SpineSkeleton* found = FingerUnder(element.GetChildAt(i))) return found;
    return nullptr;
}

/// Where a point of the finger's skeleton is drawn on the screen.
Kandrel::Float2 OnScreen(const Pravix::SpineSkeleton& finger, engine::float2 world) {
    engine::Skeleton& pose = *finger.Skeleton();
    const engine::Bone& ring = *pose.FindBone("ring");
    const engine::Bone& hand = *pose.FindBone("hand");
    const Kandrel::Float2 ringAt = finger.LayoutPosition(ring), handAt = finger.LayoutPosition(hand);
    const float scale = (handAt - ringAt).Magnitude() / glm::length(hand.WorldPosition() - ring.WorldPosition());
    const engine::float2 layout = engine::float2(ringAt.x, ringAt.y) + (world - ring.WorldPosition()) * scale;
    const Pravix::UIElement element = finger.Element();
    return element.ToScreenPosition(Kandrel::Float2(layout.x, layout.y) - element.Position());
}

/// The point that the finger taps.
Kandrel::Float2 FingerTip(const Pravix::SpineSkeleton& finger) {
    return OnScreen(finger, finger.Skeleton()->FindBone("ring")->WorldPosition());
}

/// A point of the hand's picture that is drawn inside the rectangle, if there is one.
std::optional<Kandrel::Float2> HandOver(const Pravix::SpineSkeleton& finger, Kandrel::Rect rect) {
    engine::Skeleton& pose = *finger.Skeleton();
    const engine::Bone& hand = *pose.FindBone("hand");
    const engine::Attachment* picture = nullptr;
    for (const engine::Slot& slot : pose.Slots())
        if (slot.data->name == "hand") picture = slot.attachment;
    if (!picture) return std::nullopt;
    const auto drawnInside = [&](float u, float v) -> std::optional<Kandrel::Float2> {
        const engine::float3 world = hand.world * picture->placement.Matrix() * engine::float3(u, v, 1);
        const Kandrel::Float2 point = OnScreen(finger, engine::float2(world.x, world.y));
        if (point.x > rect.x && point.x < rect.x + rect.width && point.y > rect.y && point.y < rect.y + rect.height)
            return point;
        return std::nullopt;
    };
    // The palm, then the pointing finger, which reaches up to the picture's top edge left of its middle.
    for (float u = -0.35f; u <= 0.35f; u += 0.05f)
        for (float v = -0.35f; v <= 0.35f; v += 0.05f)
            if (const auto point = drawnInside(u, v)) return point;
    for (float u = -0.19f; u <= -0.05f; u += 0.035f)
        for (float v = 0.35f; v <= 0.45f; v += 0.025f)
            if (const auto point = drawnInside(u, v)) return point;
    return std::nullopt;
}

/// A runner's thumb on Space: held, let go when asked (at most every 20 steps), and held again 5 steps later.
struct SpaceHand {
    bool held = true;
    int sinceLetGo = 0;

    void Step(Scrimlands::Driver& driver, bool letGo) {
        ++sinceLetGo;
        if (held && sinceLetGo > 20 && letGo) {
            driver.Key("space", false);
            held = false;
            sinceLetGo = 0;
        } else if (!held && sinceLetGo > 4) {
            driver.Key("space", true);
            held = true;
        }
    }
};

class TutorialJourney : public Journey {
protected:
    TutorialJourney() = default;
    explicit TutorialJourney(engine::int2 size) : Journey("LinuxPlayer", size) {}
    explicit TutorialJourney(StartLevel start) : Journey(start) {}
    TutorialJourney(StartLevel start, engine::int2 size) : Journey(start, size) {}

    Scrimlands::Backend::Account Stored() const {
        const std::string id = App::AccountManager().PlayerId();
        for (const auto& account : m_host.LocalBackend()->Accounts())
            if (account.id == id) return account;
        ADD_FAILURE() << "no stored account " << id;
        return {};
    }

    /// Keeps a picture of the screen when SCRIMLANDS_PICTURES names a folder, to be looked at.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("SCRIMLANDS_PICTURES"))
            m_driver.Shot(std::filesystem::path(folder) / fmt::format("tutorial-{}.png", name));
    }

    static Scrimlands::GameplayRun* ActiveRun() {
        if (!App::TryInstance()) return nullptr;
        const auto* run = App::EntityManager().TryGetSingleton<Kandrel::Ptr<Scrimlands::GameplayRun>>();
        return run ? run->Get() : nullptr;
    }

    static bool InRun() { return ActiveRun() && ActiveRun()->IsRunning(); }

    /// How dark the black screen lies over everything: 0 while it is off.
    static float BlackScreenAlpha() {
        const Pravix::UIElement black = App::UI().Core().UI().FindElement("black_screen");
        if (!black || !black.IsActive() || !black.GetGraphicAt(0)) return 0;
        return black.GetGraphicAt(0)->GetColorA();
    }

    /// One move of a player who follows the tutorial: the starter sport is chosen, a gift is claimed, a page is tapped
    /// on, a new rank is seen and the rating question answered, a run is ridden, and otherwise the button under the
    /// finger is pressed.
    void Play() {
        if (m_driver.IsStateActive("MentorUnlockPopup")) {
            // The mentor token of the tenth trial: the first mentor is chosen.
            if (!TapIfShown("CHOOSE")) {
                std::vector<Scrimlands::Driver::Button> cards;
                for (const auto& button : m_driver.Buttons())
                    if (button.text.find("MENTOR") != std::string::npos) cards.push_back(button);
                std::ranges::sort(cards, {}, [](const auto& card) { return card.center.x; });
                if (!cards.empty()) m_driver.TapAt(cards.front().center);
            }
            m_driver.Step(20);
        } else if (m_driver.IsStateActive("SportSelectionPopup")) {
            if (!TapIfShown("sport_choose_click")) {
                std::vector<Scrimlands::Driver::Button> cards;
                for (const auto& button : m_driver.Buttons())
                    if (button.key == "sport_card_click") cards.push_back(button);
                std::ranges::sort(cards, {}, [](const auto& card) { return card.center.x; });
                // Freerun, skate and BMX from left to right.
                const size_t card = m_starter == Sport::FREERUN ? 0 : m_starter == Sport::SKATE ? 1 : 2;
                if (cards.size() == 3) m_driver.TapAt(cards[card].center);
            }
        } else if (m_driver.IsStateActive("RewardClaimPopup")) {
            if (!TapIfShown("claim")) m_driver.TapAt({640, 360});
            m_driver.Step(40);  // past the box's opening
        } else if (m_driver.IsStateActive("TutorialPopup")) {
            m_driver.Step(10);
            m_driver.TapAt({640, 360});
        } else if (m_driver.IsStateActive("NameInputPopup")) {
            TapIfShown("confirm_name");  // the name that it offers
            m_driver.Step(20);
        } else if (m_driver.IsStateActive("MailPopup")) {
            if (!TapIfShown("claim")) TapIfShown("close");
        } else if (m_driver.IsStateActive("RatingPopup")) {
            // Asked whether the game is fun after the first new rank: no, and no to the support page.
            if (!TapIfShown("close_button")) TapIfShown("no_button");
            m_driver.Step(5);
        } else if (const auto* trials = m_driver.ActiveState<Scrimlands::RankProgressionPopup>();
                   trials && trials->RankUpUI()) {
            // A new rank is celebrated first: its COOL, once shown, leads on to what the rank brings.
            if (!TapIfShown("COOL")) m_driver.Step(5);
        } else if (InRun() && m_ride) {
            Picture(fmt::format("run-{}", ++m_runs));
            const int level = Game::SportManager().GetLevel(Game::SelectedSport());
            const bool badly = m_loseAt.erase(level) > 0;
            const auto [outcome, score] = m_driver.Ride(Scrimlands::Driver::WAIT_LIMIT_SECONDS, badly);
            m_rides.push_back(fmt::format("{} {}", outcome, score));
            m_driver.Step(60);
            Picture(fmt::format("after-run-{}", m_runs));
        } else if (!m_driver.FingerTargets().empty()) {
            const std::vector<std::string> screen = m_driver.ActiveStateIds();
            m_driver.Step(10);  // the finger settles on its button
            // A popup that has come over the finger meanwhile, such as the rating question, is the next move's.
            if (m_driver.ActiveStateIds() != screen) return;
            if (!m_driver.FingerTargets().empty()) {
                m_followed.push_back({Game::SportManager().GetLevel(Game::SelectedSport()),
                                      m_driver.FingerTargets().back().key, Game::PlayerData().SkillPoints(),
                                      m_driver.ActiveStateIds().back(),
                                      PlaceInLobby(m_driver.FingerTargets().back().element)});
                if (m_followed.back().screen.starts_with("MainMenuState"))
                    m_trialsButton = m_driver.FingerTargets().back().center;
                try {
                    m_driver.Follow();
                } catch (const Scrimlands::DriveError& error) {
                    // A screen that fades to black over its finger, on the way to the next: wait for that.
                    if (std::string_view(error.what()).find("black screen") == std::string_view::npos) throw;
                }
            }
            m_idle = 0;
        } else if (++m_idle > 20 && m_driver.IsStateActive("HomeTrackLobbyState") && TapIfShown("action_done")) {
            // A piece or spot was chosen and no finger shows what next, because an upgrade elsewhere is pending that
            // only the overview points at: a player leaves the choice with DONE.
            m_idle = 0;
        } else if (m_goWithoutFinger && m_idle > 20 && m_driver.IsStateActive("HomeTrackLobbyState") &&
                   !m_driver.IsStateActive("TutorialPopup") && TapIfShown("action_go")) {
            // A trial's lobby with no finger left to follow: the player rides again.
            m_idle = 0;
        } else if (m_goWithoutFinger && m_idle > 20 && m_driver.ActiveStateIds().back().starts_with("MainMenuState") &&
                   m_trialsButton) {
            // Back on the main menu after the game was closed: the trials, where the finger once led.
            m_driver.TapAt(*m_trialsButton);
            m_idle = 0;
        } else if (m_goWithoutFinger && m_idle > 20 && m_driver.IsStateActive("RankProgressionPopup") &&
                   TapIfShown("PLAY")) {
            m_idle = 0;
        } else if (m_idle > 20 && m_driver.IsStateActive("JamLobbyState") && !m_driver.IsStateActive("TutorialPopup")) {
            // The jam's own run, which no finger points at.
            if (TapIfShown("action_go") || TapIfShown("start_run")) m_idle = 0;
        } else if (m_idle > 20 && !m_driver.IsStateActive("HomeTrackLobbyState") &&
                   !m_driver.IsStateActive("JamLobbyState") && TapIfShown("back")) {
            // Out of a screen that the tutorial only shows, such as the customisation, or an offer.
            m_idle = 0;
        }
        m_driver.Step(5);
    }

    /// Plays until the lobby is shown and stays so, with the tutorial's pages that open over it read.
    bool ReachLobby(const std::function<bool()>& inLobby) {
        for (int settled = 0; settled < 2; ++settled) {
            const bool reached = m_driver.RunUntil(
                [&] {
                    if (!inLobby()) Play();
                    return inLobby();
                },
                600);
            if (!reached) return false;
            m_driver.Step(30);
        }
        return inLobby();
    }

    /// From a new player's start, plays through the tutorial's screens without riding until `reached` holds.
    bool PlayFromStartUntil(const std::function<bool()>& reached) {
        m_host.Start();
        if (!ReachHomeTrack()) return false;
        m_ride = false;
        return m_driver.RunUntil(
            [&] {
                Play();
                return reached();
            },
            600);
    }

    /// A trial's reward box drops in after its popup opens: it and the line that asks for a tap come together.
    void ExpectRewardBoxShown() {
        ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("RewardClaimPopup"); }, 10)) << Report();
        const auto showsTapHint = [this] {
            const std::vector<std::string> texts = m_driver.VisibleTexts();
            return std::ranges::find(texts, "Tap the box to open it") != texts.end();
        };
        ASSERT_TRUE(m_driver.RunUntil(showsTapHint, 5)) << Report();
        m_driver.Step(30);
    }

    void RestartAndReachHomeTrack() {
        const Game* game = Game::TryInstance();
        App::Instance().Restart();
        ASSERT_TRUE(m_driver.RunUntil([&] { return Game::TryInstance() && Game::TryInstance() != game; }, 60))
            << Report();
        ASSERT_TRUE(ReachHomeTrack()) << Report();
    }

    /// A button that the player pressed because the finger was on it.
    struct Followed {
        int level;
        std::string key;
        int skillPoints;
        std::string screen;
        /// In the lobby, the piece (and the spot, from the left, counting from 1) or the catalog card pressed.
        std::string place;
    };

    /// Where the element lies in the lobby's overview: on which of the lane's pieces and spots, or on which card of
    /// a catalog; empty outside the overview.
    static std::string PlaceInLobby(Pravix::UIElement element) {
        const auto* lobby = Scrimlands::Driver::ActiveState<Scrimlands::LobbyState>();
        const Scrimlands::NewTrackOverviewUI* overview = lobby ? lobby->TrackOverviewUI() : nullptr;
        if (!overview) return {};
        const auto within = [&](const auto& card) {
            if (!card || !card->UIA()) return false;
            for (Pravix::UIElement at = element; at; at = at.Parent())
                if (at == card->UIA()->BaseElement()) return true;
            return false;
        };
        for (const auto& piece : overview->BlockUIs()) {
            const std::string id = piece->BlockControl() ? piece->BlockControl()->LevelId() : piece->LevelId();
            for (size_t spot = 0; spot < piece->SpotUIs().size(); ++spot)
                if (within(piece->SpotUIs()[spot])) return fmt::format("{} spot {}", id, spot + 1);
            if (within(piece)) return id;
        }
        for (const auto& piece : overview->BlockCatalogUIs())
            if (within(piece)) return "catalog " + piece->LevelId();
        for (const auto& trick : overview->TrickCatalogUIs())
            if (within(trick)) return "catalog " + (trick->TrickPtr() ? trick->TrickPtr()->id : std::string("?"));
        return {};
    }

    Sport m_starter = Sport::BMX;
    bool m_ride = true;
    /// Whether the player goes on into the trial and its run where no finger shows.
    bool m_goWithoutFinger = false;
    /// Where the finger showed the main menu's trials.
    std::optional<engine::float2> m_trialsButton;
    /// The levels whose next run is ridden badly, so that it is lost.
    std::set<int> m_loseAt;
    std::vector<Followed> m_followed;
    int m_runs = 0;
    /// The moves since a finger was last followed.
    int m_idle = 0;
    std::vector<std::string> m_rides;
};

TEST_F(TutorialJourney, ANewPlayerFollowsTheFingersThroughTheFirstTrialToTheSecondLevel) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            Play();
            return Game::SportManager().GetLevel(Sport::BMX) == 2 && m_driver.IsStateActive("RankProgressionPopup");
        },
        600))
        << Report();
    EXPECT_EQ(Game::SelectedSport(), Sport::BMX);
    ASSERT_FALSE(m_rides.empty());
    EXPECT_EQ(m_rides.back().substr(0, 8), "finished") << m_rides.back();
    EXPECT_EQ(Stored().careers[Sport::BMX].level, 2) << "the backend has the rank-up";
    EXPECT_EQ(Stored().claimedMails, std::vector<std::string>{"welcome"}) << "the gift on the way";
    ExpectRewardBoxShown();
    Picture("level-2");

    // The second level's trial opens on its lobby, where the level state keeps the world grid system.
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            Play();
            return m_driver.IsStateActive("HomeTrackLobbyState") && !m_driver.IsStateActive("TutorialPopup");
        },
        600))
        << Report();
    EXPECT_NE(App::World().FindSystem<Scrimlands::WorldGridSystem>(), nullptr);
    m_driver.Step(30);
    Picture("level-2-lobby");
}

TEST_F(TutorialJourney, OneTapOnClaimClosesTheFirstTrialsRewards) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            Play();
            return Game::SportManager().GetLevel(Sport::BMX) == 2 && m_driver.IsStateActive("RewardClaimPopup");
        },
        600))
        << Report();
    // The box is opened and each new item seen, as a player does, until the overview offers CLAIM: a new item's own
    // screen has none, and a tap there (even one aimed at the trial's CLAIM under the popup) shows the next.
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            if (m_driver.FindButton("Claim Button")) return true;
            m_driver.TapAt({640, 360});
            m_driver.Step(40);
            return false;
        },
        60))
        << Report();
    Picture("trial-rewards-overview");
    m_driver.Step(60);
    ASSERT_TRUE(TapIfShown("Claim Button")) << Report();
    m_driver.Step(60);
    Picture("trial-rewards-after-one-claim");
    EXPECT_FALSE(m_driver.IsStateActive("RewardClaimPopup")) << Report();
}

TEST_F(TutorialJourney, ANewPlayerFollowsTheFingersThroughTheTwelveLevelsOfASportIntoTheFirstJam) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    // Eleven trials, each won by a run and claimed; the twelfth level leads through the customisation into a jam,
    // whose result closes the tutorial with its last page.
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            Play();
            return Game::SportManager().GetLevel(Sport::BMX) == 12 && m_driver.IsStateActive("JamRunFinishState") &&
                   m_driver.IsStateActive("TutorialPopup");
        },
        2400))
        << Report() << "\nrides: " << Kandrel::Join(m_rides, ", ");
    Picture("jam-finished");
    // Each trial is won by its first run: the tricks that the player puts on the spots land, the eleventh level's
    // twin dunes after the lagoon's gap included.
    const auto finished =
        std::ranges::count_if(m_rides, [](const std::string& ride) { return ride.starts_with("finished"); });
    EXPECT_EQ(finished, 12) << Kandrel::Join(m_rides, ", ");
    EXPECT_EQ(m_rides.size(), 12u) << Kandrel::Join(m_rides, ", ");
    EXPECT_TRUE(m_rides.back().starts_with("finished")) << "the jam's run";

    const Scrimlands::Backend::Account account = Stored();
    EXPECT_EQ(account.careers.at(Sport::BMX).level, 12);
    EXPECT_EQ(Scrimlands::SportManager::RankOfLevel(account.careers.at(Sport::BMX).level), 3);
    EXPECT_TRUE(account.homeTrack.has_value()) << "the changed pieces, saved with a run";
    EXPECT_TRUE(account.hasChosenName) << "asked on the way out of the customisation";
    // The tenth trial's mentor, chosen, and the first reward of that mentor claimed at the eleventh level.
    ASSERT_EQ(account.inventory.mentors.size(), 1u);
    EXPECT_GE(account.inventory.mentors.begin()->second, 1);
    const auto upgraded =
        std::ranges::count_if(account.inventory.tricks, [](const auto& trick) { return trick.second > 1; });
    EXPECT_GE(upgraded, 1) << "tricks upgraded from the fourth level on";
    const auto bmxPieces = std::ranges::count_if(account.inventory.trackPieces,
                                                 [](const std::string& piece) { return piece.starts_with("bmx_"); });
    EXPECT_GT(bmxPieces, 5) << "pieces won in the trials, beyond the five of the first track";
}

// A player who follows the finger through the first trials, loses one now and then and leaves the game in the middle
// of a run, is led through each of the tutorial's steps once, and the run starts from GO whenever the finger is on it.
TEST_F(TutorialJourney, EachStepIsShownOnceAndGoUnderTheFingerStartsTheRun) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    m_loseAt = {3, 9};
    m_goWithoutFinger = true;
    bool restarted = false;
    std::vector<std::string> unstarted;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            const int level = Game::SportManager().GetLevel(Sport::BMX);
            if (level == 6 && InRun() && !restarted) {
                // The game is closed in the middle of the sixth trial's run.
                restarted = true;
                m_driver.Step(120);
                RestartAndReachHomeTrack();
                return false;
            }
            const size_t followed = m_followed.size();
            Play();
            if (m_followed.size() > followed && m_followed.back().key == "action_go") {
                if (!m_driver.RunUntil([] { return InRun(); }, 10)) unstarted.push_back(fmt::format("level {}", level));
            }
            return level == 10;
        },
        1200))
        << Report() << "\nrides: " << Kandrel::Join(m_rides, ", ");
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(std::ranges::any_of(m_rides, [](const std::string& ride) { return ride.starts_with("failed"); }))
        << Kandrel::Join(m_rides, ", ");
    EXPECT_TRUE(unstarted.empty()) << "GO under the finger started no run at " << Kandrel::Join(unstarted, ", ");

    // Once a level's run has been started from the finger, the lost runs and the closed game lead through no upgrade
    // and no shuffle again: each level's upgrade is made once, and the pieces chosen since stay.
    std::vector<std::string> lines;
    std::map<int, bool> started;
    std::map<int, int> upgrades;
    std::vector<std::string> again;
    for (const Followed& f : m_followed) {
        lines.push_back(fmt::format("{} {} {} {}", f.level, f.screen, f.key, f.skillPoints));
        const bool spends = f.screen.starts_with("TrickUpgradePopup") || f.key == "action_upgrade" ||
                            f.key == "action_randomise_blocks";
        if (started[f.level] && spends) again.push_back(lines.back());
        if (f.key == "action_go") started[f.level] = true;
        if (f.screen.starts_with("TrickUpgradePopup") && f.key == "button_action") ++upgrades[f.level];
    }
    // The upgrade lesson leads to Back only once the upgrade under its finger is paid for; the popup then shows the
    // next level's price, which the points left may not reach.
    int backs = 0;
    for (size_t i = 1; i < m_followed.size(); ++i) {
        const Followed &upgrade = m_followed[i - 1], &back = m_followed[i];
        if (!back.screen.starts_with("TrickUpgradePopup") || back.key != "back") continue;
        ++backs;
        EXPECT_EQ(upgrade.key, "button_action") << lines[i];
        EXPECT_LT(back.skillPoints, upgrade.skillPoints) << lines[i];
    }
    EXPECT_EQ(backs, 6) << "one upgrade lesson at each of levels 4 to 9";
    EXPECT_TRUE(again.empty()) << Kandrel::Join(again, "\n") << "\nall:\n" << Kandrel::Join(lines, "\n");
    for (const auto& [level, count] : upgrades) EXPECT_EQ(count, 1) << "upgrades at level " << level;
    for (int level = 4; level <= 9; ++level) EXPECT_TRUE(upgrades.contains(level)) << level;
    // The popups seen before the game was closed do not open again in the next run of the game.
    for (const std::string& popup : Game::FTUEManager().m_alreadyOpenedPopups)
        EXPECT_FALSE(popup.starts_with("BMX_6_")) << popup;
}

// The player follows the fourth trial's upgrade lesson as far as the upgrade's popup and closes the game there, with
// the skill points unspent: the next run of the game leads through the upgrade again before it points at GO.
TEST_F(TutorialJourney, AnUpgradeLeftUnpaidAsTheGameClosesIsLedThroughAgainBeforeGo) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    m_goWithoutFinger = true;
    std::optional<size_t> restartedAt;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            Play();
            if (!restartedAt && !m_followed.empty() && m_followed.back().level == 4 &&
                m_followed.back().key == "action_upgrade") {
                m_driver.Step(30);
                restartedAt = m_followed.size();
                RestartAndReachHomeTrack();
            }
            return restartedAt && (InRun() || Game::SportManager().GetLevel(Sport::BMX) > 4);
        },
        600))
        << Report();
    std::vector<std::string> after;
    bool paid = false;
    int pointsBefore = -1;
    for (size_t i = *restartedAt; i < m_followed.size() && m_followed[i].key != "action_go"; ++i) {
        const Followed& f = m_followed[i];
        after.push_back(fmt::format("{} {} {}", f.screen, f.key, f.skillPoints));
        if (f.screen.starts_with("TrickUpgradePopup") && f.key == "button_action") {
            paid = true;
            pointsBefore = f.skillPoints;
        }
    }
    EXPECT_TRUE(paid) << "GO came before the upgrade:\n" << Kandrel::Join(after, "\n");
    EXPECT_LT(Game::PlayerData().SkillPoints(), pointsBefore) << Kandrel::Join(after, "\n");
}

// The game closed on the trial list, in the lobby, on a won run's result and after the trial's claim comes back to the
// main menu each time, with everything earned still there: the welcome gift, the won trial (claimed after the start
// that follows) and its reward.
TEST_F(TutorialJourney, NothingEarnedIsLostWhenTheGameClosesOnTheWayThroughTheFirstTrial) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    m_goWithoutFinger = true;
    const auto earned = [this] {
        Scrimlands::Backend::Account account = Stored();
        const Scrimlands::Backend::Career& career = account.careers[Sport::BMX];
        return fmt::format("level {} trial won {} gems {} skill points {} claimed mails [{}]", career.level,
                           career.isTrialWon, account.inventory.gems, Game::PlayerData().SkillPoints(),
                           Kandrel::Join(account.claimedMails, " "));
    };
    std::vector<std::string> closedAt;
    const auto closeHere = [&](const std::string& where) {
        const std::string before = earned();
        RestartAndReachHomeTrack();
        EXPECT_TRUE(m_driver.RunUntil([] { return Game::RootState() && Game::RootState()->EnteredMainMenu(); }, 60))
            << where << "\n"
            << Report();
        m_driver.Step(60);
        EXPECT_EQ(earned(), before) << "closed " << where;
        closedAt.push_back(where);
    };
    const auto settledOn = [this](const char* screen) {
        return m_driver.IsStateActive(screen) && !m_driver.IsStateActive("TutorialPopup") && !IsCovered();
    };
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            const int level = Game::SportManager().GetLevel(Sport::BMX);
            if (closedAt.empty() && settledOn("RankProgressionPopup") && !Stored().claimedMails.empty()) {
                closeHere("on the trial list");
            } else if (closedAt.size() == 1 && settledOn("HomeTrackLobbyState")) {
                closeHere("in the lobby");
            } else if (closedAt.size() == 2 && settledOn("HomeTrackRunFinishState") &&
                       Stored().careers[Sport::BMX].isTrialWon) {
                closeHere("on the won run's result");
            } else if (closedAt.size() == 3 && level == 2 && settledOn("HomeTrackLobbyState")) {
                closeHere("after the claim");
            } else {
                Play();
            }
            return closedAt.size() == 4;
        },
        900))
        << Report() << "\nclosed: " << Kandrel::Join(closedAt, ", ");
    EXPECT_EQ(Stored().careers[Sport::BMX].level, 2) << "the claimed trial";
    EXPECT_FALSE(Stored().careers[Sport::BMX].isTrialWon);
    EXPECT_EQ(Stored().claimedMails, std::vector<std::string>{"welcome"});
}

// A trial past the first two asks for the tricks that the player puts on the track's spots: a run that only jumps,
// each take-off starting a quick trick, falls short of its score, and the same run with the tricks beats it.
TEST_F(TutorialJourney, ATrialPastTheFirstTwoIsWonByTheTricksOnTheSpotsNotByJumpingAlone) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            m_ride = Game::SportManager().GetLevel(Sport::BMX) < 4;
            if (!m_ride && InRun()) return true;
            Play();
            return false;
        },
        1200))
        << Report() << "\nrides: " << Kandrel::Join(m_rides, ", ");
    EXPECT_EQ(m_rides.size(), 3u) << "each of the first three trials is won by its first run: "
                                  << Kandrel::Join(m_rides, ", ");
    const Scrimlands::Challenge* trial = Game::SportManager().GetCurrentChallenge(Sport::BMX);
    ASSERT_NE(trial, nullptr);
    const int target = trial->requiredScore;

    // The fourth trial's track, with its spots emptied for one run.
    const Scrimlands::LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(Sport::BMX);
    std::vector<std::pair<Kandrel::Ptr<Scrimlands::Spot>, Scrimlands::Tricks>> placed;
    for (const Kandrel::Ptr<Scrimlands::Spot>& spot : lane.AllSpots()) {
        placed.emplace_back(spot, spot->Tricks());
        spot->RemoveTricks();
    }
    const auto tricks = std::ranges::count_if(placed, [](const auto& spot) { return spot.second.front() != nullptr; });
    ASSERT_GE(tricks, 2) << "the tutorial has placed a trick on two spots";
    const auto [bare, bareScore] = m_driver.Ride();
    ASSERT_EQ(bare, "finished");
    EXPECT_LT(bareScore, target) << "jumps alone";

    // Ridden again, with the tricks back on their spots, the run wins the trial.
    for (const auto& [spot, kept] : placed)
        for (size_t slot = 0; slot < kept.size(); ++slot) spot->SetTrick(int(slot), kept[slot]);
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            TapIfShown("start_run");  // the result's ride again
            m_driver.Step(5);
            return InRun();
        },
        60))
        << Report();
    const auto [full, fullScore] = m_driver.Ride();
    ASSERT_EQ(full, "finished");
    EXPECT_GE(fullScore, target);
    EXPECT_TRUE(m_driver.RunUntil([this] { return Stored().careers[Sport::BMX].isTrialWon; }, 30))
        << "the backend has the trial won";
}

// Every page that the tutorial's mentors speak, in each sport, keeps its words inside the speech bubble with room to
// spare, on each screen that the game is played on.
class TutorialPagesJourney : public TutorialJourney, public testing::WithParamInterface<engine::int2> {
protected:
    TutorialPagesJourney() : TutorialJourney(GetParam()) {}
};

TEST_P(TutorialPagesJourney, EveryPageOfEverySportFitsInsideItsBubble) {
    ASSERT_TRUE(PlayFromStartUntil([this] { return m_driver.ActiveStateIds().back().starts_with("MainMenuState"); }))
        << Report();
    // The tutorial's own steps stay out of the way: only the pages shown here open.
    Game::FTUEManager().SetDisabled(true);
    const float margin = 10 * float(GetParam().y) / 720;
    int pages = 0;
    for (const Sport sport : {Sport::BMX, Sport::SKATE, Sport::FREERUN}) {
        Game::PlayerData().SaveSelectedSport(sport);  // each sport's pages, in its own words
        for (const Scrimlands::FTUEStep& step : Game::FTUEManager().Steps(sport)) {
            for (const std::string& page : step.m_contentLocaIds) {
                Scrimlands::FTUEStep shown = step;
                shown.m_contentLocaIds = {page};
                Scrimlands::FTUE::ShowPopup(shown);
                ASSERT_TRUE(m_driver.RunUntil(
                    [] {
                        const auto* popup = dynamic_cast<Scrimlands::TutorialPopup*>(Scrimlands::FTUE::TutorialPopup());
                        return popup && popup->Content();
                    },
                    10))
                    << page << "\n"
                    << Report();
                m_driver.Step(30);  // past the popup's fade and the bubble's growth
                const auto* popup = dynamic_cast<Scrimlands::TutorialPopup*>(Scrimlands::FTUE::TutorialPopup());
                ASSERT_TRUE(popup && popup->IsEntered()) << page << "\n" << Report();
                const Pravix::UIElement bubble = popup->Content()->SpeechBubble();
                const Pravix::UIElement text = Testing::Descend(bubble, {"text"});
                const Pravix::Bounds box = Testing::TextPart(text).GetBounds();
                // Both on the screen, whatever scales the popup's canvas: the bubble's corners and the words' block.
                const auto corners = [](Pravix::UIElement element, Pravix::Float2 a, Pravix::Float2 b) {
                    const Pravix::Float2 p = element.ToScreenPosition(a), q = element.ToScreenPosition(b);
                    return std::array<float, 4>{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x),
                                                std::max(p.y, q.y)};
                };
                const auto frame = corners(bubble, {0, 0}, {bubble.Width(), bubble.Height()});
                const auto words = corners(text, {box.left, box.bottom}, {box.right, box.top});
                const std::string where =
                    fmt::format("{} {} ({} rows)", step.m_id, page, Testing::TextPart(text).GetRowCount());
                for (int side = 0; side < 2; ++side) {
                    EXPECT_GE(words[side] - frame[side], margin) << where << (side ? " top or bottom" : " left");
                    EXPECT_GE(frame[side + 2] - words[side + 2], margin)
                        << where << (side ? " top or bottom" : " right");
                }
                if (page.starts_with("tutorial_3_") || page == "tutorial_track_piece_1_alt" ||
                    page == "tutorial_add_trick_2_alt")
                    Picture(fmt::format("page-{}-{}", engine::EnumName(sport), page));
                ++pages;
                Scrimlands::FTUE::DestroyPopup();
                ASSERT_TRUE(m_driver.RunUntil([this] { return !m_driver.IsStateActive("TutorialPopup"); }, 10));
                m_driver.Step(2);
            }
        }
    }
    EXPECT_GE(pages, 3 * 20);
}

INSTANTIATE_TEST_SUITE_P(, TutorialPagesJourney,
                         testing::Values(engine::int2{1280, 720}, engine::int2{1920, 1080}, engine::int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

class OtherSportTutorialJourney : public TutorialJourney, public testing::WithParamInterface<Sport> {};

TEST_P(OtherSportTutorialJourney, ANewPlayerOfTheSportFollowsTheFingersThroughItsFirstTrial) {
    m_starter = GetParam();
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            Play();
            return Game::SportManager().GetLevel(m_starter) == 2 && m_driver.IsStateActive("RankProgressionPopup");
        },
        600))
        << Report();
    EXPECT_EQ(Game::SelectedSport(), m_starter);
    ASSERT_EQ(m_rides.size(), 1u);
    EXPECT_EQ(m_rides.back().substr(0, 8), "finished") << m_rides.back();
    EXPECT_EQ(Stored().careers[m_starter].level, 2) << "the backend has the rank-up";
    ExpectRewardBoxShown();
    Picture(fmt::format("{}-level-2", engine::EnumName(m_starter)));
    ASSERT_TRUE(ReachLobby([this] {
        return m_driver.IsStateActive("HomeTrackLobbyState") && !m_driver.IsStateActive("TutorialPopup");
    })) << Report();
    Picture(fmt::format("{}-level-2-lobby", engine::EnumName(m_starter)));
}

INSTANTIATE_TEST_SUITE_P(, OtherSportTutorialJourney, testing::Values(Sport::SKATE, Sport::FREERUN),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

TEST_F(TutorialJourney, ARunnerWhoFlipsAsTheFirstLobbyToldBeatsTheFirstTrialByHand) {
    m_starter = Sport::FREERUN;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    const Scrimlands::Challenge* trial = Game::SportManager().GetCurrentChallenge(Sport::FREERUN);
    ASSERT_NE(trial, nullptr);
    // Space held for speed, then D pressed as it is let go, jump after jump to the end.
    int jumps = 0;
    while (InRun() && !ActiveRun()->IsFinished() && !ActiveRun()->Failed() && jumps < 40) {
        m_driver.Key("space", true);
        m_driver.Step(70);
        m_driver.Key("d", true);
        m_driver.Key("space", false);
        m_driver.Step(20);
        m_driver.Key("d", false);
        m_driver.Step(40);
        if (++jumps == 3) Picture("runner-flips");
    }
    ASSERT_NE(ActiveRun(), nullptr);
    EXPECT_FALSE(ActiveRun()->Failed()) << "after " << jumps << " jumps";
    EXPECT_TRUE(ActiveRun()->IsFinished()) << "after " << jumps << " jumps";
    EXPECT_GE(ActiveRun()->Score(), trial->requiredScore);
}

/// The take-off ahead of a rider along the lane, looked for from `behind` metres back: the last point of the highest
/// ground before it falls away, a kicker's lip or a roof's edge.
float TakeOffAhead(engine::float3 rider, float behind) {
    float takeOff = rider.x, top = -1e9f;
    for (float x = rider.x - behind; x < rider.x + 4; x += 0.05f) {
        const Scrimlands::Raycast down =
            Scrimlands::Raycast::Cast({x, rider.y + 3, rider.z}, {x, rider.y - 6, rider.z},
                                      Scrimlands::PlayerUtils::PLAYER_CAST_COLLISION_FILTER);
        const float ground = down ? down.hit.position.y : -1e9f;
        if (ground < top - 0.3f) break;
        if (ground >= top - 0.01f) takeOff = x;
        top = std::max(top, ground);
    }
    return takeOff;
}

// The first run's slow motion on the start kicker (on the rooftops, before the start's low wall) asks for the let-go
// with words that name the take-off, while the rider is on the kicker's face short of its lip, where a let-go at a
// spot takes the spot's trick; one there jumps, and scores a named trick.
class FirstLetGoJourney : public TutorialJourney, public testing::WithParamInterface<Sport> {};

TEST_P(FirstLetGoJourney, TheSlowMotionAsksForTheLetGoJustBeforeTheTakeOff) {
    m_starter = GetParam();
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    Scrimlands::GameplayRun& run = *ActiveRun();
    const std::string asked = App::LocalizationManager().GetString("tutorial_release_action").value_or("");
    ASSERT_NE(Kandrel::ToLower(asked).find("just before the take-off"), std::string::npos) << asked;
    const auto shown = [&] {
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        return std::ranges::find(texts, asked) != texts.end();
    };
    m_driver.Key("space", true);
    ASSERT_TRUE(m_driver.RunUntil([&] { return shown() || run.Failed(); }, 120)) << Report();
    ASSERT_FALSE(run.Failed());
    m_driver.Step(10);
    Picture(fmt::format("{}-first-let-go", engine::EnumName(m_starter)));
    const engine::float3 rider = Scrimlands::PlayerExtensions::GetPosition(*run.Player());
    const float takeOff = TakeOffAhead(rider, 3);
    std::cout << "[ asked ] " << engine::EnumName(m_starter) << " " << rider.x - takeOff << " m from the take-off\n";
    EXPECT_LE(rider.x - takeOff, 0) << "asked past the take-off\n" << Report();
    // A runner is asked two steps short of a low wall's face, so that a let-go a body's length from it still vaults;
    // the take-off found is the wall top's far edge. A let-go there still jumps and scores, as below.
    EXPECT_GE(rider.x - takeOff, -3) << "asked long before the take-off\n" << Report();
    // What the let-go does is a trick with a name, whose points the landing banks: on a bike or a board a quick
    // trick off the kicker, on foot the vault of the wall, as a runner's plain jump over a gap scores nothing.
    std::string named;
    bool nameShown = false;
    const auto started = run.OnTrickStarted.Subscribe([&](const Scrimlands::TrickCombo& combo) {
        if (named.empty() && combo.CurrentTrick()) named = combo.CurrentTrick()->trick->GetName();
    });
    m_driver.Key("space", false);
    EXPECT_TRUE(m_driver.RunUntil([&] { return run.IsOnAir(); }, 2)) << "the let-go jumps\n" << Report();
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            for (const std::string& text : m_driver.VisibleTexts())
                nameShown = nameShown || (!named.empty() && Kandrel::ToLower(text) == Kandrel::ToLower(named));
            return run.Score() > 0 || run.Failed();
        },
        6))
        << "the asked let-go scored nothing\n"
        << Report();
    EXPECT_FALSE(run.Failed()) << Report();
    EXPECT_FALSE(named.empty());
    EXPECT_TRUE(nameShown) << named << " was never on the screen\n" << Report();
    std::cout << "[ let-go ] " << engine::EnumName(m_starter) << " " << named << " " << run.Score() << "\n";
}

INSTANTIATE_TEST_SUITE_P(, FirstLetGoJourney, testing::Values(Sport::BMX, Sport::SKATE, Sport::FREERUN),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

// The first lobby's page tells a new skater: "The first kicker is too small to flip, so just jump it. From the next
// kicker on, press A or D as you let go to flip", and the next one to hold it "a second or more" and let go of it
// nearly round. The first run asks for the let-go again at that next kicker, in slow motion as at the start's, where a
// flip comes round: Space held from the start and let go where each slow motion asks, and A or D pressed with the
// second let-go, lands one flip for a run of holds. Without that ask a thumb guesses where the kicker's take-off is,
// and a guess on the flat before it hops too low for any flip, which bailed every time.
class FirstFlipJourney : public TutorialJourney {
protected:
    FirstFlipJourney() { m_starter = Sport::SKATE; }

    /// One try at the first flip, and what came of it.
    struct Try {
        bool asked = false;
        /// How far the rider stood from the take-off when the second let-go was asked for, along the lane.
        float fromTakeOff = 0;
        int flips = 0;
        bool failed = false;
        Scrimlands::BailCause cause = Scrimlands::BailCause::UNKNOWN;

        bool Landed() const { return asked && flips == 1 && !failed; }
    };

    /// Whether the slow motion's words that ask for the let-go are on the screen.
    bool Asked() const {
        const std::string asked = App::LocalizationManager().GetString("tutorial_release_action").value_or("?");
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        return std::ranges::find(texts, asked) != texts.end();
    }

    /// A fresh first run, from the lobby's GO or the pause's restart.
    void StartAgain() {
        m_driver.Key("space", false);
        if (InRun() && !ActiveRun()->Failed() && !ActiveRun()->IsFinished() && ActiveRun()->RunTicks() >= 30) {
            ASSERT_TRUE(m_driver.RunUntil([&] { return m_driver.FindButton("pause").has_value(); }, 5)) << Report();
            m_driver.Tap("pause");
            ASSERT_TRUE(m_driver.RunUntil([] { return ActiveRun()->IsPaused(); }, 5)) << Report();
            m_driver.Tap("restart");
        }
        ASSERT_TRUE(m_driver.RunUntil(
            [&] {
                if (!InRun()) Play();
                return InRun() && !ActiveRun()->Failed() && ActiveRun()->RunTicks() < 30;
            },
            60))
            << Report();
    }

    /// Space held from the start and let go where the slow motion asks; held again, and at the next ask let go with
    /// the lean `key` pressed, held for `held` steps.
    Try Flip(const std::string& key, int held) {
        Try result;
        StartAgain();
        if (!InRun()) return result;
        Scrimlands::GameplayRun& run = *ActiveRun();
        const auto flipped = [&](int, Scrimlands::ScoreMultiplier) { ++result.flips; };
        const auto back = run.OnBackFlipScored.Subscribe(flipped);
        const auto front = run.OnFrontFlipScored.Subscribe(flipped);
        const auto over = [&] { return !InRun() || run.Failed() || run.IsFinished(); };
        m_driver.Key("space", true);
        if (!m_driver.RunUntil([&] { return Asked() || over(); }, 60) || over()) return result;
        m_driver.Key("space", false);
        m_driver.Step(5);
        m_driver.Key("space", true);
        // The first ask is answered; the next is the next kicker's.
        m_driver.RunUntil([&] { return !Asked() || over(); }, 10);
        result.asked = m_driver.RunUntil([&] { return Asked() || over(); }, 60) && !over();
        if (result.asked) {
            const engine::float3 rider = Scrimlands::PlayerExtensions::GetPosition(*run.Player());
            result.fromTakeOff = rider.x - TakeOffAhead(rider, 1);
            m_driver.Key(key, true);
            m_driver.Key("space", false);
            m_driver.Step(held);
            m_driver.Key(key, false);
            // Down and a second on, or bailed.
            m_driver.RunUntil([&] { return over() || !run.IsOnAir(); }, 10);
            m_driver.Step(60);
        }
        result.failed = ActiveRun() == &run && run.Failed();
        if (result.failed) result.cause = run.FailCause();
        return result;
    }
};

TEST_F(FirstFlipJourney, ASkaterWhoFlipsWhereTheFirstRunAsksAtTheNextKickerLandsForARunOfHolds) {
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    for (const char* key : {"a", "d"}) {
        std::string line;
        int longest = 0, run = 0;
        bool aSecondOrMore = false;
        for (int held = 30; held <= 95; held += 5) {
            const Try flip = Flip(key, held);
            ASSERT_TRUE(flip.asked) << "no let-go was asked for after the start's kicker\n" << Report();
            // On the kicker's face, short of its top, as the start's slow motion asks.
            EXPECT_LE(flip.fromTakeOff, 0) << "asked past the take-off";
            EXPECT_GE(flip.fromTakeOff, -2) << "asked long before the take-off";
            line += fmt::format(" {}:{}/{:.2f}", held, flip.Landed() ? "L" : fmt::format("b{}", int(flip.cause)),
                                flip.fromTakeOff);
            run = flip.Landed() ? run + 1 : 0;
            longest = std::max(longest, run);
            aSecondOrMore = aSecondOrMore || (flip.Landed() && held >= 60);
        }
        std::cout << "[ first flip ] " << key << line << "\n";
        EXPECT_GE(longest, 3) << key << line;
        EXPECT_TRUE(aSecondOrMore) << key << line;
    }
}

// A new player at the level whose tutorial puts a trick on a spot reads where to let go for it, follows the fingers
// that put one there, and rides by hand: Space held, and let go just before each filled spot's take-off, a kicker's
// lip or a roof's edge, as the page said. Each such trick is done, named on the screen and landed.
class SpotTrickTutorialJourney : public TutorialJourney, public testing::WithParamInterface<Sport> {
protected:
    SpotTrickTutorialJourney() : TutorialJourney(StartLevel{3}) {}

    /// How far before the take-off the hand lets go: a rider's length, as "just before" reads.
    static constexpr float LET_GO = -0.5f;
};

TEST_P(SpotTrickTutorialJourney, ALetGoWhereThePageSaysTakesTheTrickThatTheFingersPutOnTheSpot) {
    m_starter = GetParam();
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    // Past the first level there is no starter sport to pick: the player changes to it.
    Game::Instance().ChangeSport(m_starter);
    m_ride = false;
    std::set<std::string> pages;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            if (const auto* popup = dynamic_cast<Scrimlands::TutorialPopup*>(Scrimlands::FTUE::TutorialPopup());
                popup && popup->Content()) {
                const Pravix::UIElement text = Testing::Descend(popup->Content()->SpeechBubble(), {"text"});
                const std::string page = Kandrel::ToLower(Testing::TextPart(text).ContentString());
                if (pages.insert(page).second && page.find("let go") != std::string::npos)
                    Picture(fmt::format("{}-spot-trick-page", engine::EnumName(m_starter)));
            }
            Play();
            return InRun();
        },
        600))
        << Report();
    ASSERT_EQ(Game::SportManager().GetLevel(m_starter), 3);
    const std::string read = Kandrel::Join(std::vector<std::string>(pages.begin(), pages.end()), "\n");
    EXPECT_NE(read.find("let go of space just before"), std::string::npos) << read;
    EXPECT_NE(read.find(m_starter == Sport::FREERUN ? "roof's edge" : "kicker's lip"), std::string::npos) << read;

    const std::vector<SpotTry> tries = RideSpotsByHand(m_driver, LET_GO, [&](const SpotTry& spot) {
        Picture(fmt::format("{}-spot-{}-let-go", engine::EnumName(m_starter), spot.index));
    });
    m_log << Kandrel::Join(m_rides, ", ") << "\n";
    ASSERT_FALSE(tries.empty()) << "the fingers put a trick on a spot\n" << Report();
    for (const SpotTry& spot : tries) {
        std::cout << "[ by hand ] " << spot.Describe() << "\n";
        EXPECT_TRUE(spot.Taken()) << spot.Describe() << "\n" << Report();
        EXPECT_TRUE(spot.named) << spot.Describe();
    }
    EXPECT_GT(ActiveRun()->Score(), 0);
    Picture(fmt::format("{}-spot-trick-by-hand", engine::EnumName(m_starter)));
}

INSTANTIATE_TEST_SUITE_P(, SpotTrickTutorialJourney, testing::Values(Sport::BMX, Sport::SKATE, Sport::FREERUN),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

// A new runner rides the first lane by hand: a let-go before each wall vaults or climbs it, with the feet on the wall
// that it runs up, the slope down is slid into a roll, and a D with a let-go elsewhere flips, whose name the run shows
// as it shows every other trick's.
TEST_F(TutorialJourney, ARunnerByHandVaultsRunsUpAWallWithItsFeetOnItSlidesRollsAndFlipsOnTheFirstLane) {
    m_starter = Sport::FREERUN;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    using Scrimlands::FreerunState;
    std::map<FreerunState, int> moves;
    std::set<std::string> texts;
    FreerunState last = FreerunState::NOT_SET;
    int sinceLetGo = 0, climbSteps = 0;
    std::vector<float> soleGaps;
    bool held = true;
    m_driver.Key("space", true);
    for (int step = 0; step < 3000 && InRun() && !ActiveRun()->IsFinished() && !ActiveRun()->Failed(); ++step) {
        const Scrimlands::IPlayer& runner = *ActiveRun()->Player();
        const auto& rider = App::EntityManager().Get<Scrimlands::PlayerSystemState>(runner.PlayerEntity());
        const FreerunState state = rider.m_freerunState;
        if (state != last) ++moves[state];
        last = state;
        const engine::float3 at = Scrimlands::PlayerExtensions::GetPosition(runner);
        // Mid wall-run: waiting at the wall, a fifth of the way into the move and still below the wall's top. The
        // wait holds her half a unit from the wall's top point, a step on and a step stopped.
        if (state == FreerunState::CLIMB_HIGH && rider.vaultAnimationTime >= 12 &&
            rider.vaultContactPosition.x - at.x < 0.51f && at.y < rider.vaultContactPosition.y - 0.7f) {
            // How far the front of the nearer sole is from the wall's face at its height.
            float nearest = 9;
            for (const char* foot : {"foot_l", "foot_r"}) {
                const engine::float4x4& m = runner.RigObject()->FindDescendant(foot)->LocalToWorldMatrix();
                const engine::float3 toe = engine::TransformPoint(m, {0, -0.08f, 0.2f});
                const engine::float3 heel = engine::TransformPoint(m, {0, -0.08f, -0.07f});
                const engine::float3 front = toe.x > heel.x ? toe : heel;
                const auto face = Scrimlands::Raycast::Cast({at.x, front.y, at.z}, {at.x + 2, front.y, at.z},
                                                            Scrimlands::PlayerUtils::PLAYER_CAST_COLLISION_FILTER);
                if (face) nearest = std::min(nearest, std::abs(face.hit.position.x - front.x));
            }
            soleGaps.push_back(nearest);
        }
        if (state == FreerunState::CLIMB_HIGH && climbSteps++ % 6 == 0) {
            Picture(fmt::format("runner-wall-run-{}", climbSteps / 6));
        }
        // A wall within reach ahead, as the runner's own look ahead finds it; a pit, which is jumped; a slope down,
        // which is run onto.
        const bool wall = bool(Scrimlands::PlayerExtensions::RayCast(runner, {0, 0.4f, 0}, {2.2f, 0, 0}));
        const Scrimlands::Raycast below = Scrimlands::PlayerExtensions::RayCast(runner, {1.2f, 0.5f, 0}, {0, -3, 0});
        // The slope is looked for as far ahead as a hop flies, so that no hop leaps it.
        const Scrimlands::Raycast farBelow = Scrimlands::PlayerExtensions::RayCast(runner, {3.0f, 0.5f, 0}, {0, -3, 0});
        const bool pit = !below,
                   downhill = (below && below.HitDistance() > 0.8f) || (farBelow && farBelow.HitDistance() > 0.8f);
        ++sinceLetGo;
        if (held && ((wall && sinceLetGo > 20) || state == FreerunState::STOP || (pit && sinceLetGo > 20) ||
                     (sinceLetGo > 90 && !downhill && state != FreerunState::SLIDE))) {
            const bool flip = !wall && state != FreerunState::STOP;
            if (flip) m_driver.Key("d", true);
            m_driver.Key("space", false);
            held = false;
            sinceLetGo = 0;
            m_driver.Step(1);
            if (flip) {
                m_driver.Step(25);
                m_driver.Key("d", false);
            }
        } else if (!held && sinceLetGo > 4) {
            m_driver.Key("space", true);
            held = true;
        }
        for (const std::string& text : m_driver.VisibleTexts()) texts.insert(text);
        m_driver.Step(1);
    }
    ASSERT_NE(ActiveRun(), nullptr);
    EXPECT_TRUE(ActiveRun()->IsFinished() && !ActiveRun()->Failed()) << Report();
    for (const FreerunState move :
         {FreerunState::VAULT, FreerunState::CLIMB_HIGH, FreerunState::SLIDE, FreerunState::ROLL}) {
        EXPECT_GT(moves[move], 0) << engine::EnumName(move);
    }
    std::cout << "[ wall run ] " << soleGaps.size() << " steps at the wall, soles off it by at most "
              << (soleGaps.empty() ? 0 : std::ranges::max(soleGaps)) << "\n";
    EXPECT_GT(soleGaps.size(), 5u) << "the runner ran up the wall";
    EXPECT_LT(std::ranges::max(soleGaps), 0.1f) << "the feet stood off the wall, or in it";
    EXPECT_TRUE(texts.contains("FRONTFLIP")) << Kandrel::Join(std::vector(texts.begin(), texts.end()), " | ");
    EXPECT_FALSE(texts.contains("Frontflip"));
}

// A new runner who lets go just before each low wall of the first lane vaults them, and the lobby's first mission
// counts every vault of the run; on the way, the roofs' boxes and chimneys stand behind the lane (pictures).
TEST_F(TutorialJourney, TheVaultsOfARunnersFirstRunFillTheVaultMission) {
    m_starter = Sport::FREERUN;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    const auto vaultMission = [] { return MissionProgress(Sport::FREERUN, "vaults"); };
    ASSERT_EQ(vaultMission(), 0);
    SpaceHand hand;
    std::set<std::string> prompts;
    m_driver.Key("space", true);
    for (int step = 0; step < 3000 && InRun() && !ActiveRun()->IsFinished() && !ActiveRun()->Failed(); ++step) {
        const Scrimlands::IPlayer& runner = *ActiveRun()->Player();
        const auto& rider = App::EntityManager().Get<Scrimlands::PlayerSystemState>(runner.PlayerEntity());
        const bool wall = bool(Scrimlands::PlayerExtensions::RayCast(runner, {0, 0.4f, 0}, {2.2f, 0, 0}));
        const Scrimlands::Raycast below = Scrimlands::PlayerExtensions::RayCast(runner, {1.2f, 0.5f, 0}, {0, -3, 0});
        hand.Step(m_driver, wall || !below || rider.m_freerunState == Scrimlands::FreerunState::STOP);
        if (step % 90 == 0) Picture(fmt::format("runner-roof-{}", step / 90));
        for (const std::string& text : m_driver.VisibleTexts()) {
            for (const char* prompt : {"Hold Space for speed", "Release to jump"}) {
                if (text == prompt && prompts.insert(text).second)
                    Picture(fmt::format("runner-prompt-{}", prompts.size()));
            }
        }
        m_driver.Step(1);
    }
    ASSERT_NE(ActiveRun(), nullptr);
    ASSERT_TRUE(ActiveRun()->IsFinished() && !ActiveRun()->Failed()) << Report();
    const int vaults = ActiveRun()->RunMissionData().totalVaults;
    EXPECT_GE(vaults, 2);
    ASSERT_TRUE(m_driver.RunUntil([&] { return vaultMission() > 0; }, 600)) << Report();
    EXPECT_EQ(vaultMission(), vaults);
}

// A new runner who does only what the first run's prompts say: Space held for speed from the start, and let go for a
// moment each time the slow motion asks for it. Each ask comes where the let-go scores, a low wall's vault, or where
// the runner would otherwise stand, at the high step that it climbs; held into a wall that nothing asked about, the
// runner would stand there to the end. So the runner beats the first trial.
TEST_F(TutorialJourney, ARunnerWhoLetsGoOnlyWhereTheFirstRunAsksVaultsEachWallAndBeatsTheFirstTrial) {
    m_starter = Sport::FREERUN;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    const Scrimlands::Challenge* trial = Game::SportManager().GetCurrentChallenge(Sport::FREERUN);
    ASSERT_NE(trial, nullptr);
    Scrimlands::GameplayRun& run = *ActiveRun();
    const engine::Time& time = engine::Engine::Current().Time();
    int asks = 0, letGoFor = 0;
    bool asked = false;
    // How far ahead the wall's face stood at each ask, and whether it was the high step, taller than a vault clears.
    std::vector<std::pair<float, bool>> facesAhead;
    m_driver.Key("space", true);
    for (int step = 0; step < 4000 && InRun() && !run.IsFinished() && !run.Failed(); ++step) {
        const auto& rider = App::EntityManager().Get<Scrimlands::PlayerSystemState>(run.Player()->PlayerEntity());
        const bool asking = rider.activeFtueTrigger == Scrimlands::FtueTrigger::RELEASE_ACTION &&
                            !rider.activeFtueTriggerFinished && time.TimeScale() < 0.1f;
        if (asking && !asked) {
            ++asks;
            const Scrimlands::Raycast face =
                Scrimlands::PlayerExtensions::RayCast(*run.Player(), {0, 0.4f, 0}, {4, 0, 0});
            const bool high = bool(Scrimlands::PlayerExtensions::RayCast(*run.Player(), {0, 1.6f, 0}, {4, 0, 0}));
            facesAhead.emplace_back(face ? face.HitDistance() : 9.0f, high);
            Picture(fmt::format("runner-asked-{}", asks));
            m_driver.Key("space", false);
            letGoFor = 6;
        } else if (letGoFor > 0 && --letGoFor == 0) {
            m_driver.Key("space", true);
        }
        asked = asking;
        m_driver.Step(1);
    }
    ASSERT_NE(ActiveRun(), nullptr);
    EXPECT_FALSE(run.Failed()) << "cause " << int(run.FailCause());
    ASSERT_TRUE(run.IsFinished()) << "after " << asks << " asks\n" << Report();
    EXPECT_EQ(asks, 4) << "the start's wall, the two low walls and the high step";
    EXPECT_EQ(run.RunMissionData().totalVaults, 3);
    // In the slow motion the runner creeps on towards the wall until the let-go: the ask at the high step comes while
    // she is still well short of it, where the camera shows the roof between them.
    ASSERT_EQ(std::ranges::count(facesAhead, true, &std::pair<float, bool>::second), 1);
    for (const auto& [ahead, high] : facesAhead) {
        std::cout << "[ asked ] " << ahead << " before the " << (high ? "high step" : "wall") << "\n";
        if (high) {
            EXPECT_GT(ahead, 2.2f) << "the high step was asked for with the runner at its face";
        }
    }
    std::cout << "[ by hand ] " << run.Score() << " against " << trial->requiredScore << "\n";
    EXPECT_GE(run.Score(), trial->requiredScore);
}

// A new runner lets go on reflex a little early, about a body's length before the first low wall, where its face is
// already in sight: the coach's "just before the take-off". That let-go must count: she vaults, the slow motion ends,
// and the coach does not go back to asking her to hold Space.
TEST_F(TutorialJourney, ARunnerWhoLetsGoABodysLengthBeforeTheFirstLowWallVaultsIt) {
    m_starter = Sport::FREERUN;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    Scrimlands::GameplayRun& run = *ActiveRun();
    const engine::Time& time = engine::Engine::Current().Time();
    bool letGo = false, vaulted = false, slowAfter = false;
    float letGoAt = 0;
    m_driver.Key("space", true);
    for (int step = 0; step < 1200 && InRun() && !run.IsFinished() && !run.Failed() && !vaulted; ++step) {
        const auto& rider = App::EntityManager().Get<Scrimlands::PlayerSystemState>(run.Player()->PlayerEntity());
        const Scrimlands::Raycast face = Scrimlands::PlayerExtensions::RayCast(*run.Player(), {0, 0.4f, 0}, {4, 0, 0});
        if (!letGo && face && face.HitDistance() < 1.9f) {
            letGo = true;
            letGoAt = face.HitDistance();
            Picture("runner-let-go-early");
            m_driver.Key("space", false);
            m_driver.Step(6);
            m_driver.Key("space", true);
            continue;
        }
        if (letGo) {
            vaulted = rider.m_freerunState == Scrimlands::FreerunState::VAULT;
            slowAfter = slowAfter || time.TimeScale() < 0.5f;
        }
        m_driver.Step(1);
    }
    std::cout << "[ let go ] " << letGoAt << " before the wall\n";
    ASSERT_TRUE(letGo) << Report();
    EXPECT_TRUE(vaulted) << "the let-go " << letGoAt << " before the wall was thrown away\n" << Report();
    EXPECT_FALSE(slowAfter) << "the slow motion came back after the let-go";
}

// The second trial has no slow motion: a runner who lets go just before each wall, as the first run asked, and just
// before the new piece's roof's edge, as the second level's page says, beats it by hand.
class SecondTrialByHandJourney : public TutorialJourney {
protected:
    SecondTrialByHandJourney() : TutorialJourney(StartLevel{2}) {}

    // Starts a runner's game at the second level and enters its run, which is ridden by hand.
    bool EnterTheRun() {
        m_starter = Sport::FREERUN;
        m_host.Start();
        if (!ReachHomeTrack()) return false;
        Game::Instance().ChangeSport(m_starter);
        m_ride = false;
        return m_driver.RunUntil(
            [&] {
                Play();
                return InRun();
            },
            600);
    }
};

TEST_F(SecondTrialByHandJourney, ARunnerWhoLetsGoJustBeforeEachWallAndRoofsEdgeBeatsTheSecondTrial) {
    ASSERT_TRUE(EnterTheRun()) << Report();
    ASSERT_EQ(Game::SportManager().GetLevel(m_starter), 2);
    const Scrimlands::Challenge* trial = Game::SportManager().GetCurrentChallenge(Sport::FREERUN);
    ASSERT_NE(trial, nullptr);
    Scrimlands::GameplayRun& run = *ActiveRun();
    SpaceHand hand;
    m_driver.Key("space", true);
    for (int step = 0; step < 4000 && InRun() && !run.IsFinished() && !run.Failed(); ++step) {
        const Scrimlands::IPlayer& runner = *run.Player();
        const auto& rider = App::EntityManager().Get<Scrimlands::PlayerSystemState>(runner.PlayerEntity());
        const bool wall = bool(Scrimlands::PlayerExtensions::RayCast(runner, {0, 0.4f, 0}, {2.2f, 0, 0}));
        // The roof's edge a rider's length ahead.
        const bool edge = !Scrimlands::PlayerExtensions::RayCast(runner, {0.5f, 0.5f, 0}, {0, -3, 0});
        hand.Step(m_driver, wall || edge || rider.m_freerunState == Scrimlands::FreerunState::STOP);
        m_driver.Step(1);
    }
    ASSERT_NE(ActiveRun(), nullptr);
    EXPECT_FALSE(run.Failed()) << "cause " << int(run.FailCause());
    ASSERT_TRUE(run.IsFinished()) << Report();
    std::cout << "[ by hand ] " << run.Score() << " against " << trial->requiredScore << ", "
              << run.RunMissionData().totalVaults << " vaults\n";
    EXPECT_GE(run.Score(), trial->requiredScore);
}

// Past the first run there is no slow motion: a runner held into the first low wall meets it at full speed and stops
// flush against its face, with her hands on its near edge and not inside its top.
TEST_F(SecondTrialByHandJourney, ARunnerHeldIntoALowWallAtFullSpeedStopsWithItsHandsOutOfIt) {
    ASSERT_TRUE(EnterTheRun()) << Report();
    Scrimlands::GameplayRun& run = *ActiveRun();
    int stopped = 0;
    float deepest = -9;
    m_driver.Key("space", true);
    for (int step = 0; step < 2000 && InRun() && !run.IsFinished() && !run.Failed() && stopped <= 40; ++step) {
        const Scrimlands::IPlayer& runner = *run.Player();
        const auto& rider = App::EntityManager().Get<Scrimlands::PlayerSystemState>(runner.PlayerEntity());
        if (rider.m_freerunState == Scrimlands::FreerunState::STOP && ++stopped > 4) {
            const auto at = [&](const char* bone) {
                return engine::float3(runner.RigObject()->FindDescendant(bone)->LocalToWorldMatrix()[3]);
            };
            // The fingertips, a hand's length (0.16) on from the wrist along the forearm.
            for (const auto& [forearm, hand] : {std::pair{"forearm_l", "hand_l"}, std::pair{"forearm_r", "hand_r"}}) {
                const engine::float3 tips = at(hand) + engine::NormalizeSafe(at(hand) - at(forearm)) * 0.16f;
                deepest = std::max(deepest, tips.x - rider.vaultContactPosition.x);
            }
            if (stopped == 20) Picture("runner-stopped-at-full-speed");
        }
        m_driver.Step(1);
    }
    ASSERT_GT(stopped, 40) << Report();
    std::cout << "[ fingertips ] at most " << deepest << " past the wall's face\n";
    EXPECT_LT(deepest, 0.05f) << "the fingers reached into the wall's top";
}

// A runner who holds Space into the first low wall stops at it (and climbs it with the next let-go) with its hands on
// the wall's near edge, not reaching through its face: the stop serves every wall height, so the hands go no further
// than the face.
TEST_F(TutorialJourney, ARunnerWhoRunsIntoALowWallStopsWithItsHandsOnIt) {
    m_starter = Sport::FREERUN;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    SpaceHand hand;
    int stopped = 0;
    float deepest = -9;
    m_driver.Key("space", true);
    for (int step = 0; step < 3000 && InRun() && !ActiveRun()->IsFinished() && !ActiveRun()->Failed(); ++step) {
        const Scrimlands::IPlayer& runner = *ActiveRun()->Player();
        const auto& rider = App::EntityManager().Get<Scrimlands::PlayerSystemState>(runner.PlayerEntity());
        const Scrimlands::Raycast below = Scrimlands::PlayerExtensions::RayCast(runner, {1.2f, 0.5f, 0}, {0, -3, 0});
        if (rider.m_freerunState == Scrimlands::FreerunState::STOP) {
            if (++stopped > 12) {
                for (const char* hand : {"hand_l", "hand_r"}) {
                    const engine::float3 p = runner.RigObject()->FindDescendant(hand)->LocalToWorldMatrix()[3];
                    deepest = std::max(deepest, p.x - rider.vaultContactPosition.x);
                }
                if (stopped == 13) Picture("runner-stopped-at-the-wall");
            }
            if (stopped > 40) break;
        } else {
            hand.Step(m_driver, !below);
        }
        m_driver.Step(1);
    }
    ASSERT_GT(stopped, 12) << Report();
    EXPECT_LT(deepest, 0.05f) << "the hands reached past the wall's face";
}

// The mission of seconds in the air counts a new rider's hops, each under a second, as the lobby shows it after the
// run.
TEST_F(TutorialJourney, HopsRiddenByHandFillTheMissionOfSecondsInTheAir) {
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    const auto airMission = [] { return MissionProgress(Sport::BMX, "airTime"); };
    ASSERT_EQ(airMission(), 0);
    // Space held for speed and let go, hop after hop, with no lean, to the end.
    int hops = 0;
    while (InRun() && !ActiveRun()->IsFinished() && !ActiveRun()->Failed() && hops < 60) {
        m_driver.Key("space", true);
        m_driver.Step(60);
        m_driver.Key("space", false);
        m_driver.Step(10);
        ++hops;
    }
    ASSERT_NE(ActiveRun(), nullptr);
    ASSERT_TRUE(ActiveRun()->IsFinished() && !ActiveRun()->Failed()) << "after " << hops << " hops\n" << Report();
    const float seconds = ActiveRun()->RunMissionData().totalAirTime;
    EXPECT_GT(seconds, 3) << "after " << hops << " hops";
    ASSERT_TRUE(m_driver.RunUntil([&] { return airMission() > 0; }, 600)) << Report();
    EXPECT_EQ(airMission(), std::min(int(seconds), 15));
}

TEST_F(TutorialJourney, ARunIsPausedResumedRestartedAndFinished) {
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun() && m_driver.FindButton("pause").has_value(); })) << Report();
    m_driver.Step(60);
    // No manual yet, so no distance counter on the screen, nor among the texts that the driver reads off it.
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_EQ(std::ranges::find(texts, "0m"), texts.end()) << Report();
    EXPECT_NE(std::ranges::find(texts, "II"), texts.end()) << Report();

    m_driver.Tap("pause");
    ASSERT_TRUE(m_driver.RunUntil([] { return ActiveRun()->IsPaused(); }, 5)) << Report();
    const int ticks = ActiveRun()->RunTicks();
    m_driver.Step(60);
    EXPECT_EQ(ActiveRun()->RunTicks(), ticks) << "a paused run stands still";
    EXPECT_TRUE(m_driver.FindButton("restart")) << Report();
    Picture("paused");

    // A tap beside the buttons resumes the run where it stood.
    m_driver.TapAt({640, 360});
    ASSERT_TRUE(m_driver.RunUntil([] { return ActiveRun()->IsRunning(); }, 5)) << Report();
    m_driver.Step(30);
    EXPECT_GT(ActiveRun()->RunTicks(), ticks);

    // Ride again starts over from the first tick.
    m_driver.Tap("pause");
    ASSERT_TRUE(m_driver.RunUntil([] { return ActiveRun()->IsPaused(); }, 5)) << Report();
    m_driver.Tap("restart");
    ASSERT_TRUE(
        m_driver.RunUntil([] { return ActiveRun() && ActiveRun()->IsRunning() && ActiveRun()->RunTicks() < 30; }, 30))
        << Report();
    EXPECT_EQ(ActiveRun()->Score(), 0);

    const auto [outcome, score] = m_driver.Ride();
    EXPECT_EQ(outcome, "finished");
    EXPECT_GT(score, 0);
    // It is the track's best score now, as the track's screens read it back.
    ASSERT_TRUE(Game::RootState()->CurrentGameState());
    EXPECT_EQ(Game::RootState()->CurrentGameState()->GetHighScore(), score);
}

// The pause button is on the screen for half a second before the run gets under way. A press then pauses nothing,
// so it opens no pause popup: under one the run would ride on to its end, and the popup's buttons would then act on
// a run that is over, leaving a screen with no way on.
TEST_F(TutorialJourney, APauseBeforeTheRunGetsUnderWayOpensNoPopupOverTheRidingRun) {
    ASSERT_TRUE(PlayFromStartUntil([this] {
        return ActiveRun() && !ActiveRun()->IsStarted() && m_driver.FindButton("pause").has_value();
    })) << Report();

    m_driver.Tap("pause");
    ASSERT_TRUE(m_driver.RunUntil([] { return InRun(); }, 5)) << Report();
    m_driver.Step(5);
    EXPECT_FALSE(m_driver.FindButton("restart")) << "a pause popup over a running run\n" << Report();

    const auto [outcome, score] = m_driver.Ride();
    EXPECT_EQ(outcome, "finished");
    EXPECT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("HomeTrackRunFinishState"); }, 5)) << Report();
    EXPECT_FALSE(m_driver.FindButton("restart")) << Report();
}

// A new player's first flip by hand: Space held to the take-off, D pressed as it is let go and held on through the
// flight. The let-go's trick shows its points over the rider; whatever the landing then does, the screen says what
// became of them. Landed, they are banked into the HUD's total; bailed on, the failure screen names the combo's points
// that the bail lost, and a message of what made the rider fall, not a run that never scored.
class HandFlipPointsJourney : public TutorialJourney, public testing::WithParamInterface<Sport> {};

TEST_P(HandFlipPointsJourney, TheScreenSaysWhatBecameOfTheTricksPoints) {
    m_starter = GetParam();
    const std::string sport(engine::EnumName(m_starter));
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    Scrimlands::GameplayRun& run = *ActiveRun();
    const auto onScreen = [this](const std::string& text) {
        return std::ranges::count(m_driver.VisibleTexts(), text) > 0;
    };
    const std::string asked = App::LocalizationManager().GetString("tutorial_release_action").value_or("");
    m_driver.Key("space", true);
    m_driver.Step(80);
    ASSERT_TRUE(m_driver.RunUntil([&] { return onScreen(asked) || run.Failed(); }, 30)) << Report();
    m_driver.Key("d", true);
    m_driver.Key("space", false);

    // The flight, to the touchdown: the combo's points as the floater over the rider shows them.
    int shown = 0, steps = 0;
    bool seen = false;
    const auto watch = [&] {
        const Scrimlands::TrickCombo* combo = run.CurrentCombo();
        if (!combo || combo->CurrentScore() <= 0) return;
        shown = combo->CurrentScore();
        if (!seen && onScreen(std::to_string(shown))) {
            seen = true;
            Picture(sport + "-hand-flip-points");
        }
    };
    for (; steps < 45 && InRun() && !run.Failed(); ++steps) {
        m_driver.Step(1);
        watch();
    }
    m_driver.Key("d", false);
    bool landed = false;
    for (; steps < 600 && InRun() && !run.Failed() && !landed; ++steps) {
        m_driver.Step(1);
        watch();
        landed = shown > 0 && !run.CurrentCombo() && !run.IsOnAir();
    }
    ASSERT_GT(shown, 0) << "the let-go's trick scored nothing\n" << Report();
    EXPECT_TRUE(seen) << "the combo's " << shown << " points were never on the screen\n" << Report();

    if (!run.Failed()) {
        // Landed: the floater flies into the total, which then counts the combo's points.
        ASSERT_TRUE(landed) << Report();
        const auto* hud = m_driver.ActiveState<Scrimlands::HudState>();
        ASSERT_NE(hud, nullptr) << Report();
        EXPECT_TRUE(m_driver.RunUntil([&] { return hud->TotalScore() == run.Score(); }, 2)) << Report();
        EXPECT_GE(hud->TotalScore(), shown);
        // The total's pulse shows the new figure at its peak.
        EXPECT_TRUE(m_driver.RunUntil([&] { return onScreen(std::to_string(hud->TotalScore())); }, 1)) << Report();
        Picture(sport + "-hand-flip-banked");
        return;
    }

    // Bailed: the landing never banked the combo, and the failure screen says that its points are what was lost.
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("HomeTrackRunFailureState"); }, 2))
        << Report();
    EXPECT_EQ(run.Score(), 0);
    EXPECT_EQ(run.DroppedComboScore(), shown);
    m_driver.Step(30);
    const auto* failure = dynamic_cast<const Scrimlands::RunFailureState*>(&App::RootState().ActiveState());
    ASSERT_NE(failure, nullptr) << Report();
    EXPECT_EQ(std::ranges::count(Scrimlands::RunFailureState::BailMessages(run.FailCause()), failure->RandomBail()), 1)
        << failure->RandomBail();
    EXPECT_TRUE(onScreen(App::LocalizationManager().GetString(failure->RandomBail()).value_or("?"))) << Report();
    EXPECT_TRUE(onScreen(fmt::format("Bailed before the landing - the combo's {} points are lost.", shown)))
        << Report();
    EXPECT_FALSE(onScreen("Bailed before a single point.")) << Report();
    Picture(sport + "-hand-flip-bailed");
}

INSTANTIATE_TEST_SUITE_P(, HandFlipPointsJourney, testing::Values(Sport::BMX, Sport::SKATE),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

TEST_F(TutorialJourney, ABadLandingBailsIntoTheFailureScreenAndTheRunIsRiddenAgain) {
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();

    // Leaning back through every flight lands the rider on its head.
    const auto [outcome, score] = m_driver.Ride(Scrimlands::Driver::WAIT_LIMIT_SECONDS, true);
    EXPECT_EQ(outcome, "failed");
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("HomeTrackRunFailureState"); }, 5))
        << Report();
    EXPECT_TRUE(ActiveRun()->Failed());
    EXPECT_FALSE(ActiveRun()->IsFinished());
    // A pause asked for now, as by a tap on the pause button in the frame of the bail, opens nothing over the result.
    for (Tolvex::State* state = &App::RootState(); state; state = state->SubState())
        if (auto* play = dynamic_cast<Scrimlands::PlayState*>(state)) play->PauseRun();
    EXPECT_FALSE(ActiveRun()->IsPaused());

    // The bail's message and the points that the run loses stand over the fallen rider, in the clear, for a while
    // before the screen goes dark.
    const auto onScreen = [this](const std::string& text) {
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        return std::ranges::find(texts, text) != texts.end();
    };
    const auto* failure = dynamic_cast<const Scrimlands::RunFailureState*>(&App::RootState().ActiveState());
    ASSERT_NE(failure, nullptr) << Report();
    const std::string message = App::LocalizationManager().GetString(failure->RandomBail()).value();
    // The message is one of those for what happened: a flip landed on the head, not a rail or a wall.
    EXPECT_EQ(ActiveRun()->FailCause(), Scrimlands::BailCause::UPSIDE_DOWN);
    EXPECT_EQ(
        std::ranges::count(Scrimlands::RunFailureState::BailMessages(ActiveRun()->FailCause()), failure->RandomBail()),
        1)
        << message;
    const std::string points = BailPointsLine();
    int seen = 0;
    while (m_driver.IsStateActive("HomeTrackRunFailureState") && BlackScreenAlpha() < 0.5f) {
        EXPECT_TRUE(onScreen(message)) << Report();
        EXPECT_TRUE(onScreen(points)) << Report();
        if (++seen == 5) Picture("bailed");  // the message over the rider on the ground
        m_driver.Step(6);
    }
    EXPECT_GE(seen, 15) << "the message stood for a tenth of a second " << seen << " times only";
    EXPECT_FALSE(m_driver.IsStateActive("HomeTrackLobbyState"));

    // The failure screen goes back to the lobby by itself, and the run is ridden again from there.
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("HomeTrackLobbyState"); }, 3)) << Report();
    EXPECT_FALSE(m_driver.IsStateActive("HomeTrackRunFailureState"));
    EXPECT_EQ(BlackScreenAlpha(), 0) << "the lobby comes back in the clear";
    m_driver.Step(30);
    Picture("after-bail");
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            if (!m_driver.IsStateActive("TutorialPopup") && !TapIfShown("action_go")) Play();
            return InRun();
        },
        60))
        << Report();
    EXPECT_EQ(ActiveRun()->Score(), 0);
    EXPECT_FALSE(ActiveRun()->Failed());
    const auto [again, againScore] = m_driver.Ride();
    EXPECT_EQ(again, "finished");
    EXPECT_GT(againScore, 0);
}

// A track stored with a piece too many, as a piece replaced in the frame of a save once left it, comes back after a
// restart with its end block in place: the next run, left alone, ends at that block's line and not at its first step.
TEST_F(TutorialJourney, ARunAfterARestartOnATrackStoredWithAPieceTooManyEndsAtItsLine) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    // The first trial ridden and claimed, and the new piece swapped in, the finger is on GO.
    const auto onGo = [this] {
        const auto targets = m_driver.FingerTargets();
        return !m_rides.empty() && m_driver.IsStateActive("HomeTrackLobbyState") && !targets.empty() &&
               targets.back().key == "action_go";
    };
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            m_ride = m_rides.empty();
            if (onGo()) return true;
            Play();
            return false;
        },
        600))
        << Report();
    Scrimlands::HomeTrackManager& track = Game::HomeTrackManager();
    Scrimlands::LaneControl& lane = track.TrackControl().Lane(Sport::BMX);
    const std::string extra = lane.Blocks()[1]->BlockId();
    ASSERT_TRUE(lane.InsertBlock(Scrimlands::LaneLayout::BLOCK_COUNT - 1, extra));
    track.MarkHomeTrackChanged();

    RestartAndReachHomeTrack();
    m_ride = false;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            Play();
            return ActiveRun() && ActiveRun()->IsStarted();
        },
        600))
        << Report();
    const Scrimlands::LaneControl& restored = Game::HomeTrackManager().TrackControl().Lane(Sport::BMX);
    ASSERT_EQ(restored.Blocks().size(), size_t(Scrimlands::LaneLayout::BLOCK_COUNT));
    EXPECT_EQ(restored.Blocks().back()->BlockId(), "bmx_end_beach_copy");
    m_driver.Step(240);
    Picture("restart-run");
    const float x = Scrimlands::PlayerExtensions::GetPosition(*ActiveRun()->Player()).x;
    EXPECT_FALSE(ActiveRun()->IsFinished())
        << "finished at " << x << " with the line at " << ActiveRun()->Course().end.x << "\n"
        << Report();
    EXPECT_GT(ActiveRun()->Course().end.x, x);
    const auto [outcome, score] = m_driver.Ride();
    EXPECT_EQ(outcome, "finished");
    EXPECT_GE(Scrimlands::PlayerExtensions::GetPosition(*ActiveRun()->Player()).x, ActiveRun()->Course().end.x);
    m_driver.Step(60);
    Picture("restart-run-finished");
}

TEST_F(TutorialJourney, EachSportsFirstLevelsTeachLeaningLandingAndASpotTrickBeforeTheRunsThatNeedThem) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    for (const Sport sport : {Sport::BMX, Sport::SKATE, Sport::FREERUN}) {
        SCOPED_TRACE(engine::EnumName(sport));
        // What the mentor has said before each run of the first three levels, read as the steps show it.
        std::string said;
        std::map<int, std::string> saidBeforeRun;
        for (const Scrimlands::FTUEStep& step : Game::FTUEManager().Steps(sport)) {
            if (step.m_expectedSportRank > 3) break;
            for (const std::string& page : step.m_contentLocaIds) {
                const std::optional<std::string> text =
                    App::LocalizationManager().GetString(Scrimlands::TutorialPopup::SportPage(page, sport));
                ASSERT_TRUE(text && !text->empty()) << page;
                said += lower(*text) + "\n";
            }
            if (step.m_expectedButtonId == Scrimlands::FTUE::LOBBY_GO_BUTTON)
                saidBeforeRun.emplace(step.m_expectedSportRank, said);
        }
        ASSERT_EQ(saidBeforeRun.size(), 3u);
        // The first run bails on a crooked landing: turning and landing come before it, with their keys.
        EXPECT_NE(saidBeforeRun[1].find("press a or d as you let go"), std::string::npos) << saidBeforeRun[1];
        EXPECT_NE(saidBeforeRun[1].find("land level"), std::string::npos) << saidBeforeRun[1];
        EXPECT_NE(saidBeforeRun[1].find("bail"), std::string::npos) << saidBeforeRun[1];
        // The second level brings a piece with a spot and a trick to put on it, which a player may ride before the
        // third level's finger puts one there: where to let go for it, at the spot's take-off, comes before that run.
        const std::string takeOff = sport == Sport::FREERUN ? "roof's edge" : "kicker's lip";
        for (const int level : {2, 3}) {
            const std::string& before = saidBeforeRun[level];
            const size_t letGo = before.find("let go of space just before the");
            ASSERT_NE(letGo, std::string::npos) << level << ": " << before;
            EXPECT_NE(before.find(takeOff, letGo), std::string::npos) << level << ": " << before;
        }
    }
}

// The tutorial's pages, the loading screen's tips and the result's tips are shared between sports where their lists
// are: whatever a sport's player can be shown speaks of nothing that only another sport's rider has or does.
TEST_F(TutorialJourney, EveryPageAndTipThatASportsPlayerCanBeShownIsTrueForThatSport) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    const std::map<Sport, std::vector<std::string>> othersOnly = {
        {Sport::BMX, {"board", "skater", "on foot", "runner", "vault", "roof"}},
        {Sport::SKATE, {"bike", "on foot", "runner", "vault", "roof"}},
        {Sport::FREERUN, {"bike", "board", "skater", "wheel", "manual", "hold s", "kicker"}},
    };
    std::set<std::string> loading;
    for (int draw = 0; draw < 400; ++draw) {
        for (const bool jam : {false, true}) loading.insert(Game::StartUpUI().GetRandomTip(jam));
    }
    ASSERT_EQ(loading.size(), 20u);
    engine::Random random(7);
    for (const auto& [sport, words] : othersOnly) {
        SCOPED_TRACE(engine::EnumName(sport));
        std::set<std::string> shown = loading;
        for (const Scrimlands::FTUEStep& step : Game::FTUEManager().Steps(sport)) {
            for (const std::string& page : step.m_contentLocaIds)
                shown.insert(Scrimlands::TutorialPopup::SportPage(page, sport));
        }
        // A low score against a higher target and best draws a tip.
        for (int draw = 0; draw < 200; ++draw)
            shown.insert(Scrimlands::RunFinishState::ChooseCheer(100, 5000, 5000, sport, random));
        // A bail's message, drawn among those of the causes that the sport's rider reports: a runner hits a wall,
        // rolls back off a rail, comes down mid-flip or mid-trick.
        using enum Scrimlands::BailCause;
        const std::vector<Scrimlands::BailCause> causes =
            sport == Sport::FREERUN
                ? std::vector{OBSTACLE, RAIL_BACKWARDS, UPSIDE_DOWN, SHORT_OF_ROUND, OVERTURNED, MID_TRICK}
                : std::vector{OBSTACLE,     RAIL_BACKWARDS,       ON_RAIL,        MID_TRICK,
                              TOO_FAR_BACK, TOO_FAR_FORWARD,      UPSIDE_DOWN,    OVERTURNED,
                              LEAN_HELD,    LEAN_HELD_OFF_KICKER, SHORT_OF_ROUND, FLIP_OFF_FLAT};
        for (const Scrimlands::BailCause cause : causes) {
            for (const std::string& key : Scrimlands::RunFailureState::BailMessages(cause)) shown.insert(key);
        }
        for (const std::string& key : shown) {
            const std::optional<std::string> text = App::LocalizationManager().GetString(key);
            ASSERT_TRUE(text && !text->empty()) << key;
            const std::string lower = Kandrel::ToLower(*text);
            // A bail fails the whole run, whose points are lost: no text makes it cost only the combo.
            if (lower.find("bail") != std::string::npos && lower.find("combo") != std::string::npos) {
                EXPECT_NE(lower.find("run"), std::string::npos) << key << ": " << *text;
            }
            for (const std::string& word : words) {
                // As a word of its own, or its plural: "leaderboard" or "hold space" name nothing of a sport.
                for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
                    const auto letter = [&](size_t i) { return i < lower.size() && std::isalpha(lower[i]); };
                    size_t end = at + word.size();
                    if (letter(end) && lower[end] == 's') ++end;
                    EXPECT_TRUE((at > 0 && letter(at - 1)) || letter(end)) << key << ": " << *text;
                }
            }
        }
    }
}

TEST_F(TutorialJourney, TheTutorialsPagesAskOnlyForWhatItsFingersThenShow) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    for (const Sport sport : {Sport::BMX, Sport::SKATE, Sport::FREERUN}) {
        SCOPED_TRACE(engine::EnumName(sport));
        const auto said = [sport](const Scrimlands::FTUEStep& step) {
            std::string text;
            for (const std::string& page : step.m_contentLocaIds) {
                const std::string shown = Scrimlands::TutorialPopup::SportPage(page, sport);
                text += App::LocalizationManager().GetString(shown).value_or(shown) + "\n";
            }
            return text;
        };
        const std::vector<Scrimlands::FTUEStep>& steps = Game::FTUEManager().Steps(sport);
        std::set<int> addsTrick, upgrades;
        for (const Scrimlands::FTUEStep& step : steps) {
            if (step.m_expectedButtonId == Scrimlands::FTUE::LOBBY_ADD_TRICK_BUTTON)
                addsTrick.insert(step.m_expectedSportRank);
            if (step.m_expectedButtonId == Scrimlands::FTUE::LOBBY_UPGRADEABLE_TRICK_BUTTON)
                upgrades.insert(step.m_expectedSportRank);
        }
        for (size_t i = 0; i + 1 < steps.size(); ++i) {
            // A level whose fingers never go to a spot's ADD leaves the spot empty: its lobby pages speak of the spot
            // only as the next trial's.
            if (steps[i].m_type == Scrimlands::FTUEStepType::Popup &&
                steps[i].m_stateId.starts_with("HomeTrackLobbyState") &&
                !addsTrick.contains(steps[i].m_expectedSportRank)) {
                const std::string text = Kandrel::ToLower(said(steps[i]));
                if (text.find("spot") != std::string::npos) {
                    EXPECT_NE(text.find("next trial"), std::string::npos) << steps[i].m_id << ": " << text;
                }
            }
            // Picking a piece from the catalog swaps it in and closes the catalog: no DONE comes up to be tapped.
            if (steps[i].m_id.ends_with("popup_track_piece")) {
                EXPECT_EQ(said(steps[i]).find("DONE"), std::string::npos) << said(steps[i]);
            }
            // From the second level on every trial brings a better piece, and the lobby's finger goes to it first, then
            // to the new trick: a lobby page that speaks of the upgrade or the shuffle says to swap the piece before.
            if (steps[i].m_type == Scrimlands::FTUEStepType::Popup &&
                steps[i].m_stateId.starts_with("HomeTrackLobbyState") && steps[i].m_expectedSportRank >= 2) {
                const std::string text = Kandrel::ToLower(said(steps[i]));
                const size_t later = std::min(text.find("upgrade"), text.find("shuffle"));
                if (later != std::string::npos) {
                    EXPECT_LT(text.find("piece"), later) << steps[i].m_id << ": " << text;
                }
                // The finger comes as the last page closes: that page, too, names the piece before what comes after.
                const std::string& page = steps[i].m_contentLocaIds.back();
                const std::string shown = Scrimlands::TutorialPopup::SportPage(page, sport);
                const std::string last = Kandrel::ToLower(App::LocalizationManager().GetString(shown).value_or(shown));
                const size_t lastLater = std::min(last.find("upgrade"), last.find("shuffle"));
                if (lastLater != std::string::npos) {
                    EXPECT_LT(last.find("piece"), lastLater) << steps[i].m_id << ": " << last;
                }
                // A pending upgrade holds the shuffle's finger back: at a level that has both, a last page that
                // speaks of the shuffle names the upgrade before it.
                const size_t shuffle = last.find("shuffle");
                if (shuffle != std::string::npos && upgrades.contains(steps[i].m_expectedSportRank)) {
                    EXPECT_LT(last.find("upgrade"), shuffle) << steps[i].m_id << ": " << last;
                }
            }
            // The jams open on the main menu, whose finger then goes to the customisation (the shirt) first.
            if (steps[i].m_id.ends_with("popup_jams_open")) {
                ASSERT_EQ(steps[i + 1].m_expectedButtonId, Scrimlands::FTUE::CUSTOMIZE_BUTTON);
                EXPECT_NE(said(steps[i]).find("shirt"), std::string::npos) << said(steps[i]);
            }
        }
    }
}

TEST_F(TutorialJourney, APressThatTheTutorialHoldsBackSaysWhyAndOpensNothing) {
    ASSERT_TRUE(PlayFromStartUntil([this] {
        const auto fingers = m_driver.FingerTargets();
        return m_driver.IsStateActive("MainMenuState.BMX") && !m_driver.IsStateActive("TutorialPopup") &&
               !fingers.empty() && fingers.front().text.starts_with("RANK TRIALS");
    })) << Report();
    m_driver.Tap("SHOP");
    m_driver.Step(10);
    const std::vector<std::string> texts = m_driver.VisibleTexts();
    EXPECT_NE(std::ranges::find(texts, "Not yet - follow the finger first!"), texts.end()) << Report();
    EXPECT_FALSE(m_driver.IsStateActive("ShopPopup")) << Report();
    Picture("held-back");
}

// Below the rank that opens the jams their card is grey and says so; a tap on it repeats at which rank it opens, and
// neither the tutorial's hint nor the jams answer it.
TEST_F(TutorialJourney, TheLockedJamsCardSaysAtWhichRankItOpensAndOpensNothing) {
    ASSERT_TRUE(PlayFromStartUntil([this] {
        const auto fingers = m_driver.FingerTargets();
        return m_driver.IsStateActive("MainMenuState.BMX") && !m_driver.IsStateActive("TutorialPopup") &&
               !fingers.empty() && fingers.front().text.starts_with("RANK TRIALS");
    })) << Report();
    const std::string reason = "Unlocks at rank 3";
    const auto shown = [this](const std::string& text) { return std::ranges::count(m_driver.VisibleTexts(), text); };
    const auto buttons = m_driver.Buttons();
    const auto card =
        std::ranges::find_if(buttons, [](const auto& button) { return button.text.starts_with("COMPETITIVE"); });
    ASSERT_NE(card, buttons.end()) << Report();
    ASSERT_EQ(shown(reason), 1) << "the card itself says it" << Report();
    m_driver.TapAt(card->center);
    m_driver.Step(10);
    EXPECT_EQ(shown(reason), 2) << Report();
    EXPECT_EQ(shown("Not yet - follow the finger first!"), 0) << Report();
    EXPECT_FALSE(m_driver.IsStateActive("LeagueProgressionPopup")) << Report();
    Picture("locked-jams-card");
}

// A rider of one sport who picks a second one meets its tutorial on the menu: the shop and the mail that it holds
// back say why, for long enough to be read, and open nothing.
TEST_F(TutorialJourney, ASecondSportsTutorialSaysWhyItHoldsBackTheShopAndTheMail) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [](Scrimlands::Backend::Account& account) {
        account.careers[Sport::BMX].level = 11;  // the third rank, where the shop and the jams are open
    });
    RestartAndReachHomeTrack();
    const auto onSkateMenu = [this] {
        if (m_driver.IsStateActive("MailPopup") && !TapIfShown("claim")) TapIfShown("close");
        if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
        m_driver.Step(5);
        const auto fingers = m_driver.FingerTargets();
        return App::RootState().ActiveState().GetStateIDForAnalytics() == "MainMenuState.SKATE" && !fingers.empty() &&
               fingers.front().text.starts_with("RANK TRIALS");
    };
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            if (m_driver.IsStateActive("MailPopup") && !TapIfShown("claim")) TapIfShown("close");
            m_driver.Step(5);
            return App::RootState().ActiveState().GetStateIDForAnalytics() == "MainMenuState.BMX";
        },
        120))
        << Report();
    // The sport column lists skate, BMX and freerun from the top; the selected sport's tab is no button.
    std::vector<Scrimlands::Driver::Button> tabs;
    for (const auto& button : m_driver.Buttons())
        if (button.key == "sport_selection_click") tabs.push_back(button);
    ASSERT_EQ(tabs.size(), 2u) << Report();
    m_driver.TapAt(std::ranges::min(tabs, {}, [](const auto& tab) { return tab.center.y; }).center);
    ASSERT_TRUE(m_driver.RunUntil(onSkateMenu, 120)) << Report();
    const std::string hint = "Not yet - follow the finger first!";
    for (const auto& [button, popup] : {std::pair{"SHOP", "ShopPopup"}, {"messaging", "MailInboxPopup"}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(m_driver.RunUntil(onSkateMenu, 60)) << Report();
        m_driver.Tap(button);
        m_driver.Step(10);
        const std::vector<std::string> texts = m_driver.VisibleTexts();
        EXPECT_NE(std::ranges::find(texts, hint), texts.end()) << Report();
        Picture(fmt::format("second-sport-held-back-{}", button));
        m_driver.Step(50);  // about a second later it is still there to be read
        const std::vector<std::string> later = m_driver.VisibleTexts();
        EXPECT_NE(std::ranges::find(later, hint), later.end()) << Report();
        EXPECT_FALSE(m_driver.IsStateActive(popup)) << Report();
        m_driver.Step(120);  // gone before the next press
    }
}

// The customisation's finger belongs to the sport whose tutorial asks for it: a change of sport on the menu takes it
// away with that sport's other fingers, so that the new sport's tutorial points at one button.
TEST_F(TutorialJourney, AChangeOfSportTakesTheCustomisationsFingerAwayWithTheOldSportsTutorial) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [](Scrimlands::Backend::Account& account) {
        account.careers[Sport::BMX].level = 12;  // the level whose tutorial leads through the customisation
    });
    RestartAndReachHomeTrack();
    const auto fingerKeys = [this] {
        std::vector<std::string> keys;
        for (const auto& finger : m_driver.FingerTargets()) keys.push_back(finger.key + " \"" + finger.text + "\"");
        return keys;
    };
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            if (m_driver.IsStateActive("MailPopup") && !TapIfShown("claim")) TapIfShown("close");
            if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
            m_driver.Step(5);
            return App::RootState().ActiveState().GetStateIDForAnalytics() == "MainMenuState.BMX" &&
                   !m_driver.IsStateActive("TutorialPopup") && m_driver.FingerTargets().size() == 1;
        },
        200))
        << Report();
    const std::vector<std::string> onBmx = fingerKeys();
    std::vector<Scrimlands::Driver::Button> tabs;
    for (const auto& button : m_driver.Buttons())
        if (button.key == "sport_selection_click") tabs.push_back(button);
    ASSERT_EQ(tabs.size(), 2u) << Report();
    m_driver.TapAt(std::ranges::min(tabs, {}, [](const auto& tab) { return tab.center.y; }).center);
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
            m_driver.Step(5);
            return App::RootState().ActiveState().GetStateIDForAnalytics() == "MainMenuState.SKATE" &&
                   !m_driver.IsStateActive("TutorialPopup") && !m_driver.FingerTargets().empty();
        },
        120))
        << Report();
    const std::vector<std::string> onSkate = fingerKeys();
    Picture("second-sport-one-finger");
    ASSERT_EQ(onSkate.size(), 1u) << "on BMX: " << Kandrel::Join(onBmx, ", ")
                                  << "\non skate: " << Kandrel::Join(onSkate, ", ");
    EXPECT_NE(onSkate.front().find("RANK TRIALS"), std::string::npos) << Kandrel::Join(onSkate, ", ");
}

// A trial on its cooldown cannot be ridden: the tutorial points at it only once the wait is over, and meanwhile the
// main menu's other open buttons do what they show.
TEST_F(TutorialJourney, ATrialOnItsCooldownGetsTheFingerOnlyOnceItsWaitIsOver) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    const engine::DateTime opens = m_host.LocalBackend()->Now() + std::chrono::seconds(90);
    m_host.LocalBackend()->EditAccount(
        App::AccountManager().PlayerId(), [opens](Scrimlands::Backend::Account& account) {
            account.careers[Sport::BMX].level = 11;  // the first trial of rank 3, where the jams are open
            account.careers[Sport::BMX].trialOpensAt = opens;
        });
    RestartAndReachHomeTrack();
    const auto onMainMenu = [] {
        return App::RootState().ActiveState().GetStateIDForAnalytics() == "MainMenuState.BMX";
    };
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            if (m_driver.IsStateActive("MailPopup") && !TapIfShown("claim")) TapIfShown("close");
            m_driver.Step(5);
            return onMainMenu();
        },
        120))
        << Report();
    m_driver.Step(60);  // past the menu's own tutorial check
    ASSERT_TRUE(onMainMenu()) << Report();
    const Scrimlands::Challenge* challenge = Game::SportManager().GetCurrentChallenge(Sport::BMX);
    ASSERT_TRUE(challenge && challenge->IsOnTimer()) << Report();
    EXPECT_TRUE(m_driver.FingerTargets().empty()) << Report();
    Picture("trial-on-cooldown");

    m_driver.Tap("COMPETITIVE JAMS Bronze");
    EXPECT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("LeagueProgressionPopup"); }, 10))
        << "the open jams held back by a finger that is not shown\n"
        << Report();
    App::RootState().ActiveState().Exit();
    ASSERT_TRUE(m_driver.RunUntil(onMainMenu, 10)) << Report();

    // The finger comes back by itself when the wait runs out on the menu.
    EXPECT_TRUE(m_driver.RunUntil(
        [this] {
            const auto fingers = m_driver.FingerTargets();
            return !fingers.empty() && fingers.front().text.starts_with("RANK TRIALS");
        },
        120))
        << Report();
    EXPECT_FALSE(Game::SportManager().GetCurrentChallenge(Sport::BMX)->IsOnTimer());
}

// A lesson of an earlier level, and everything after the mentor's goodbye, is only pointed at: while the finger
// points at the trial, the main menu's shop, mail and (from rank 3) jams open, and in the trial's lobby GO starts the
// run while the finger points at a piece or a spot.
class HintTutorialJourney : public TutorialJourney, public testing::WithParamInterface<int> {
protected:
    /// Runs until the main menu is the active screen with the finger on the rank trials, taking popups out of the way.
    bool ReachMenuWithTheTrialsFinger() {
        return m_driver.RunUntil(
            [&] {
                if (m_driver.IsStateActive("MailPopup") && !TapIfShown("claim")) TapIfShown("close");
                if (m_driver.IsStateActive("TutorialPopup")) m_driver.TapAt({640, 360});
                m_driver.Step(5);
                const auto fingers = m_driver.FingerTargets();
                return App::RootState().ActiveState().GetStateIDForAnalytics() == "MainMenuState.BMX" &&
                       !fingers.empty() && fingers.front().text.starts_with("RANK TRIALS");
            },
            120);
    }

    /// Taps a main-menu button and tells whether the popup came up over the menu, which is then closed again.
    bool Opens(const std::string& button, std::string_view popup) {
        m_driver.Tap(button);
        const bool opened = m_driver.RunUntil([&] { return m_driver.IsStateActive(popup); }, 10);
        m_driver.Step(20);
        Picture(fmt::format("hint-{}-{}", GetParam(), popup));
        if (opened) App::RootState().ActiveState().Exit();
        return opened && ReachMenuWithTheTrialsFinger();
    }
};

TEST_P(HintTutorialJourney, AFingerOnALessonTaughtBeforeHoldsBackNoOtherButton) {
    const int level = GetParam();
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    m_host.LocalBackend()->EditAccount(
        App::AccountManager().PlayerId(), [level](Scrimlands::Backend::Account& account) {
            account.careers[Sport::BMX].level = level;
            // Pieces won in the trials so far, better than the first track's, for the lobby's finger to point at.
            for (const char* piece : {"bmx_driftwood_kicker", "bmx_big_dune", "bmx_pier_rail", "bmx_lifeguard_gap"})
                account.inventory.trackPieces.push_back(piece);
        });
    RestartAndReachHomeTrack();
    ASSERT_TRUE(ReachMenuWithTheTrialsFinger()) << Report();
    ASSERT_FALSE(Game::FTUEManager().IsDisabled(Sport::BMX));
    Picture(fmt::format("hint-{}-menu", level));

    EXPECT_TRUE(Opens("SHOP", "ShopPopup")) << Report();
    EXPECT_TRUE(Opens("messaging", "MailInboxPopup")) << Report();
    if (Scrimlands::SportManager::RankOfLevel(level) >= 3) {
        EXPECT_TRUE(Opens("COMPETITIVE JAMS Bronze", "LeagueProgressionPopup")) << Report();
    }

    // Into the trial's lobby as the finger shows, where it points at a piece or a spot first.
    const auto fingerInLobby = [this] {
        if (!m_driver.IsStateActive("HomeTrackLobbyState") || m_driver.IsStateActive("TutorialPopup")) return false;
        const auto fingers = m_driver.FingerTargets();
        return !fingers.empty() && fingers.front().key != "action_go";
    };
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            if (!m_driver.IsStateActive("HomeTrackLobbyState")) Play();
            if (m_driver.IsStateActive("TutorialPopup")) Play();
            m_driver.Step(5);
            return fingerInLobby();
        },
        120))
        << Report();
    m_driver.Step(30);
    ASSERT_TRUE(fingerInLobby()) << Report();
    Picture(fmt::format("hint-{}-lobby", level));
    m_driver.Tap("action_go");
    EXPECT_TRUE(m_driver.RunUntil([] { return InRun(); }, 30)) << "GO held back by the finger\n" << Report();
}

// The seventh level repeats the lessons of the second to the fifth; the eleventh comes after the goodbye.
INSTANTIATE_TEST_SUITE_P(, HintTutorialJourney, testing::Values(7, 11),
                         [](const auto& info) { return fmt::format("Level{}", info.param); });

// Through the first nine trials, with the tricks of the earlier levels on their spots and cards to upgrade them, the
// tutorial points at one button at a time: a spot chosen shows the upgrade buttons of the catalog and of the other
// spots of its style, and none of them gets a finger beside the one that the lesson is at.
TEST_F(TutorialJourney, TheTutorialPointsAtOneButtonAtATimeThroughTheFirstNineTrials) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    std::vector<std::string> together;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            if (const auto fingers = m_driver.FingerTargets(); fingers.size() > 1) {
                std::vector<std::string> keys;
                for (const auto& finger : fingers) keys.push_back(finger.key + " \"" + finger.text + "\"");
                together.push_back(m_driver.ActiveStateIds().back() + ": " + Kandrel::Join(keys, ", "));
            }
            Play();
            return Game::SportManager().GetLevel(Sport::BMX) == 10;
        },
        900))
        << Report() << "\nrides: " << Kandrel::Join(m_rides, ", ");
    EXPECT_TRUE(std::ranges::any_of(m_followed, [](const Followed& f) { return f.key == "action_upgrade"; }))
        << "the upgrade lessons led to no upgrade";
    EXPECT_TRUE(together.empty()) << Kandrel::Join(together, "\n");
}

/// The lane's spots by piece and spot from the left, each with the trick on it; "empty" for a spot that holds none,
/// and "empty+" for one that an owned trick not on the track fits.
std::vector<std::string> LaneSpots() {
    const auto* lobby = Scrimlands::Driver::ActiveState<Scrimlands::LobbyState>();
    const Scrimlands::NewTrackOverviewUI* overview = lobby ? lobby->TrackOverviewUI() : nullptr;
    std::vector<std::string> spots;
    if (!overview) return spots;
    for (const auto& piece : overview->BlockUIs()) {
        if (!piece->BlockControl()) continue;
        for (size_t index = 0; index < piece->SpotUIs().size(); ++index) {
            const Scrimlands::Spot* spot = piece->SpotUIs()[index]->GetSpot();
            if (!spot) continue;
            const Scrimlands::Trick* trick = spot->Tricks().empty() ? nullptr : spot->Tricks().front().Get();
            const bool fillable =
                !trick && !overview->GetCatalogTricks(spot->Type(), spot->Style(), 1, 1, true).empty();
            spots.push_back(fmt::format("{} spot {}: {}", piece->BlockControl()->LevelId(), index + 1,
                                        trick      ? trick->id
                                        : fillable ? "empty+"
                                                   : "empty"));
        }
    }
    return spots;
}

// A new rider who presses only what the finger shows, from the first lobby to the sixth trial's run: each lobby's
// finger leads through its level's lessons in their order (the new piece, then the new trick on a spot, then an
// upgrade, and the shuffle once the upgrade is made), and no spot that an owned trick fits is left empty at GO from the
// third level on, when tricks come in.
TEST_F(TutorialJourney, EachLobbysFingerLeadsThroughItsLessonsInOrderAndFillsTheSpots) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    std::map<int, std::vector<std::string>> spotsAtGo;
    std::vector<std::string> spotsNow;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            if (const auto fingers = m_driver.FingerTargets(); !fingers.empty() && fingers.back().key == "action_go")
                spotsNow = LaneSpots();
            const size_t followed = m_followed.size();
            Play();
            if (m_followed.size() > followed) {
                const Followed& f = m_followed.back();
                if (f.key == "action_go") spotsAtGo[f.level] = spotsNow;
                if (f.place.starts_with("catalog") || f.key == "action_upgrade")
                    Picture(fmt::format("level-{}-{}", f.level, f.key == "action_upgrade" ? "upgrade" : "catalog"));
            }
            return spotsAtGo.contains(6);
        },
        1500))
        << Report() << "\nrides: " << Kandrel::Join(m_rides, ", ");

    // Each press in a lobby, or in the upgrade it opened, named by the lesson it belongs to; a lesson's further presses
    // (a spot before its catalog, DONE) name none.
    std::map<int, std::vector<std::string>> lessons;
    std::vector<std::string> lines;
    for (const Followed& f : m_followed) {
        lines.push_back(fmt::format("{} {} {} {}", f.level, f.screen, f.key, f.place));
        std::string lesson;
        if (f.screen.starts_with("TrickUpgradePopup") || f.key == "action_upgrade")
            lesson = "upgrade";
        else if (!f.screen.starts_with("HomeTrackLobbyState"))
            continue;
        else if (f.key == "select_block")
            lesson = "piece";
        else if (f.key == "action_trick" && f.place.starts_with("catalog"))
            lesson = "trick";
        else if (f.key == "action_randomise_blocks")
            lesson = "shuffle";
        else if (f.key == "action_go")
            lesson = "go";
        std::vector<std::string>& order = lessons[f.level];
        if (!lesson.empty() && (order.empty() || order.back() != lesson)) order.push_back(lesson);
    }
    const std::map<int, std::vector<std::string>> expected = {
        {1, {"go"}},
        {2, {"piece", "go"}},
        {3, {"piece", "trick", "go"}},
        {4, {"piece", "trick", "upgrade", "go"}},
        {5, {"piece", "trick", "upgrade", "shuffle", "go"}},
        {6, {"piece", "trick", "upgrade", "go"}},
    };
    for (const auto& [level, order] : expected)
        EXPECT_EQ(lessons[level], order) << "level " << level << "\n" << Kandrel::Join(lines, "\n");

    // What each GO started on: the spots of the second level's piece wait for the tricks of the third.
    for (const auto& [level, spots] : spotsAtGo) {
        const auto empty =
            std::ranges::count_if(spots, [](const std::string& spot) { return spot.ends_with("empty+"); });
        EXPECT_EQ(empty, level == 2 ? 1 : 0) << "level " << level << ": " << Kandrel::Join(spots, ", ");
    }
}

// The piece that the coach asks to swap in is the newest, listed last in the catalog and, with a few owned, past the
// edge of the screen: the catalog opens on it, so that the finger is seen and its card can be tapped.
class CatalogFingerJourney : public TutorialJourney, public testing::WithParamInterface<engine::int2> {
protected:
    CatalogFingerJourney() : TutorialJourney(StartLevel{8}, GetParam()) {}
};

TEST_P(CatalogFingerJourney, TheCatalogOpensOnTheCardThatTheFingerPointsAt) {
    static constexpr std::string_view NEWEST = "bmx_twin_dunes";
    const auto ownNewest = [this](bool own) {
        m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(),
                                           [own](Scrimlands::Backend::Account& account) {
                                               auto& pieces = account.inventory.trackPieces;
                                               std::erase(pieces, NEWEST);
                                               if (own) pieces.emplace_back(NEWEST);  // won last, listed last
                                           });
    };
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    // The lane as the earlier lessons left it: the best of the pieces won before the newest.
    ownNewest(false);
    RestartAndReachHomeTrack();
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            if (!m_driver.IsStateActive("HomeTrackLobbyState") || m_driver.IsStateActive("TutorialPopup")) Play();
            m_driver.Step(5);
            return m_driver.IsStateActive("HomeTrackLobbyState") && !m_driver.IsStateActive("TutorialPopup");
        },
        300))
        << Report();
    Game::FTUEManager().SetDisabled(true);
    m_driver.Tap("action_best_blocks");
    m_driver.Step(30);
    Game::FTUEManager().SetDisabled(false);
    ownNewest(true);
    RestartAndReachHomeTrack();

    std::optional<Scrimlands::Driver::Button> card;
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            m_driver.Step(10);  // the catalog's scroll is applied and the finger settles
            for (const auto& finger : m_driver.FingerTargets())
                if (PlaceInLobby(finger.element).starts_with("catalog")) card = finger;
            if (!card) Play();
            return card.has_value();
        },
        300))
        << Report();
    const auto* lobby = Scrimlands::Driver::ActiveState<Scrimlands::LobbyState>();
    ASSERT_TRUE(lobby && lobby->TrackOverviewUI());
    ASSERT_EQ(PlaceInLobby(card->element), "catalog " + std::string(NEWEST));
    EXPECT_EQ(lobby->TrackOverviewUI()->BlockCatalogUIs().back()->LevelId(), NEWEST) << "listed last";
    EXPECT_GE(lobby->TrackOverviewUI()->BlockCatalogUIs().size(), 6u) << "a catalog too short to run past the edge";
    Picture(fmt::format("catalog-finger-{}x{}", GetParam().x, GetParam().y));
    const float halfWidth = card->element.ScreenSize().x / 2;
    EXPECT_GE(card->center.x - halfWidth, 0) << card->text;
    EXPECT_LE(card->center.x + halfWidth, float(GetParam().x)) << card->text;
    EXPECT_GE(card->center.y, 0) << card->text;
    EXPECT_LE(card->center.y, float(GetParam().y)) << card->text;

    // The tap under the finger takes the piece: the catalog closes with it in the lane.
    const std::string piece = PlaceInLobby(card->element).substr(std::string("catalog ").size());
    m_driver.TapAt(card->center);
    m_driver.Step(20);
    EXPECT_TRUE(std::ranges::any_of(
        lobby->TrackOverviewUI()->BlockUIs(),
        [&](const auto& block) { return block->BlockControl() && block->BlockControl()->LevelId() == piece; }))
        << piece << "\n"
        << Report();
}

INSTANTIATE_TEST_SUITE_P(, CatalogFingerJourney, testing::Values(engine::int2{1280, 720}, engine::int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

// The finger on the trick upgrade's button touches it beside its price and reaches in from below, clear of the price
// that the player is asked to pay.
TEST_F(TutorialJourney, TheFingerOnTheUpgradeButtonLeavesItsPriceInSight) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    const std::string id = "bmxAirTrickTabletop";
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [&id](Scrimlands::Backend::Account& account) {
        account.careers[Sport::BMX].level = 4;  // the level that brings in the upgrade
        account.inventory.tricks[id] = 1;
        account.inventory.trickCards[id] = 1000;
        account.inventory.skillPoints = 1000;
    });
    RestartAndReachHomeTrack();
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            if (m_driver.IsStateActive("MailPopup") && !TapIfShown("claim")) TapIfShown("close");
            return App::RootState().ActiveState().GetStateIDForAnalytics() == "MainMenuState.BMX" && !IsCovered();
        },
        120))
        << Report();
    Game::Popups().OpenTrickUpgrade(Game::TrickManager().GetTrick(id), {});
    Scrimlands::TrickUpgradePopup* popup = nullptr;
    const auto finger = [&]() -> Pravix::SpineSkeleton* {
        popup = Scrimlands::Driver::ActiveState<Scrimlands::TrickUpgradePopup>();
        return popup && popup->UpgradeButton() ? FingerUnder(popup->UpgradeButton()->BaseElement()) : nullptr;
    };
    ASSERT_TRUE(m_driver.RunUntil([&] { return finger() != nullptr; }, 10)) << Report();
    m_driver.Step(20);
    Picture("upgrade-finger");

    const auto inside = [](Kandrel::Float2 point, Kandrel::Rect rect) {
        return point.x > rect.x && point.x < rect.x + rect.width && point.y > rect.y && point.y < rect.y + rect.height;
    };
    const Kandrel::Rect price = Testing::ScreenRect(popup->UpgradeButtonContent()->ZVTokenCost().BaseElement());
    const Kandrel::Rect button = Testing::ScreenRect(popup->UpgradeButton()->BaseElement());
    // Through a whole tap of the finger: its tip on the button, and no part of the hand's picture on the price.
    for (int frame = 0; frame < 60; frame += 3) {
        m_driver.Step(3);
        Pravix::SpineSkeleton* skeleton = finger();
        ASSERT_NE(skeleton, nullptr) << Report();
        EXPECT_TRUE(inside(FingerTip(*skeleton), button)) << "the tip off the button at frame " << frame;
        const std::optional<Kandrel::Float2> over = HandOver(*skeleton, price);
        ASSERT_FALSE(over) << "the hand over the price at frame " << frame << ": " << over->x << " " << over->y;
    }
}

/// Where the words under the element are drawn on the screen.
void WordsUnder(Pravix::UIElement element, std::vector<std::pair<std::string, Kandrel::Rect>>& words) {
    if (!element.IsActive()) return;
    for (Pravix::Graphics* graphics : element.Graphics()) {
        auto* text = dynamic_cast<Pravix::Text*>(graphics);
        if (text && text->GetVisibility() && element.IsVisible() && element.RenderColor().a > 0 &&
            !Kandrel::Trim(text->ContentString()).empty())
            words.emplace_back(text->ContentString(), Testing::DrawnTextRect(element));
    }
    for (int i = 0; i < element.ChildCount(); ++i) WordsUnder(element.GetChildAt(i), words);
}

/// Where the other cards of the catalog that the button's card stands in are drawn, each with its words, which stand
/// over it: a hand that lies on one of them points at it as much as at its own card. None outside a catalog.
std::vector<std::pair<std::string, Kandrel::Rect>> OtherCardsOfItsCatalog(Pravix::UIElement button) {
    std::vector<std::pair<std::string, Kandrel::Rect>> others;
    for (Pravix::UIElement card = button; card; card = card.Parent()) {
        const Pravix::UIElement row = card.Parent();
        if (!row || (row.Name() != "trick_catalog_content_container" && row.Name() != "track_piece_catalog_content"))
            continue;
        for (int i = 0; i < row.ChildCount(); ++i) {
            const Pravix::UIElement other = row.GetChildAt(i);
            if (other == card || !other.IsActive()) continue;
            std::vector<std::pair<std::string, Kandrel::Rect>> words;
            WordsUnder(other, words);
            std::vector<std::string> texts;
            for (const auto& [text, drawn] : words) texts.push_back(text);
            const std::string name =
                texts.empty() ? std::string("a card") : "the card \"" + Kandrel::Join(texts, " ") + "\"";
            others.emplace_back(name, Testing::ScreenRect(other));
            for (const auto& [text, drawn] : words) others.emplace_back(name, drawn);
        }
        break;
    }
    return others;
}

/// What is wrong with where the finger on the button taps: its tip off the button or on its words, or, on the buttons
/// and cards whose words fill them, its hand over the words at some moment of a whole tap; on a card of a catalog, its
/// hand over another card of the catalog. Steps the game through that tap.
std::vector<std::string> FingerFaults(Scrimlands::Driver& driver, const Scrimlands::Driver::Button& target,
                                      Pravix::SpineSkeleton* finger) {
    std::vector<std::string> faults;
    const std::string name = target.key + " \"" + target.text + "\"";
    const Kandrel::Float2 tip = FingerTip(*finger);
    const Kandrel::Rect button = Testing::ScreenRect(target.element);
    const auto on = [&tip](Kandrel::Rect rect) {
        return tip.x >= rect.x && tip.x <= rect.x + rect.width && tip.y >= rect.y && tip.y <= rect.y + rect.height;
    };
    const std::string at = fmt::format("{}: the tip at {:.0f} {:.0f}", name, tip.x, tip.y);
    if (!on(button)) faults.push_back(fmt::format("{} is off the button {}", at, button.ToString()));
    std::vector<std::pair<std::string, Kandrel::Rect>> words;
    WordsUnder(target.element, words);
    for (const auto& [text, drawn] : words)
        if (on(drawn)) faults.push_back(fmt::format("{} is on \"{}\" at {}", at, text, drawn.ToString()));
    // On the wide buttons of the lobby and the menu, the hand keeps clear of the words through a whole tap, by half a
    // line: a fingertip that touches their foot reads as lying on them. On the round PLAY of the trials and JOIN of the
    // jams and on a trick's "Upgrade", whose words fill them, it keeps off the words themselves. On the result's CLAIM
    // TRIAL, whose two lines fill it, and on the cards of the lobby and of the mentor's rewards, whose names, scores
    // and badges lie on and over their pictures, it keeps a quarter of a line off them.
    const bool wide = target.key == "action_go" || target.key == "action_done" || target.key == "game_mode_click";
    const bool reward = driver.IsStateActive("MentorsPopup") && target.key == "not_set";
    const bool tight =
        target.text == "CLAIM TRIAL" || target.key == "action_trick" || target.key == "select_block" || reward;
    const bool filled =
        target.text == "PLAY" || target.text.starts_with("JOIN ") || target.key == "action_upgrade" || tight;
    if (!wide && !filled) return faults;
    std::set<std::string> covered;
    const std::vector<std::pair<std::string, Kandrel::Rect>> others = OtherCardsOfItsCatalog(target.element);
    for (int frame = 0; frame < 60 && FingerUnder(target.element) == finger; frame += 3) {
        for (const auto& [card, drawn] : others)
            if (const auto point = HandOver(*finger, drawn); point && covered.insert(card).second)
                faults.push_back(fmt::format("{}: the hand over {} at {:.0f} {:.0f}, frame {}", name, card, point->x,
                                             point->y, frame));
        for (const auto& [text, drawn] : words) {
            const float gap = wide ? drawn.height / 2 : tight ? drawn.height / 4 : 0;
            const Kandrel::Rect near{drawn.x - gap, drawn.y - gap, drawn.width + 2 * gap, drawn.height + 2 * gap};
            if (const auto point = HandOver(*finger, near); point && covered.insert(text).second)
                faults.push_back(fmt::format("{}: the hand by \"{}\" at {:.0f} {:.0f}, frame {}", name, text, point->x,
                                             point->y, frame));
        }
        driver.Step(3);
    }
    return faults;
}

class EachFingerJourney : public TutorialJourney, public testing::WithParamInterface<engine::int2> {
protected:
    EachFingerJourney() : TutorialJourney(GetParam()) {}
};

// Through the tutorial's trials, up to the lobby of the first jam, each finger touches its button beside the words on
// it, so that the player reads what the button does while the finger shows where it is; on a card of a catalog, the
// hand lies on that card and on none of its neighbours.
TEST_P(EachFingerJourney, EachFingerOfTheTrialsTouchesItsButtonBesideItsWords) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    std::set<std::string> checked;
    std::vector<std::string> faults;
    const auto look = [&] {
        for (const Scrimlands::Driver::Button& target : m_driver.FingerTargets()) {
            Pravix::SpineSkeleton* finger = FingerUnder(target.element);
            if (!finger || m_driver.IsStateActive("TutorialPopup")) continue;
            // A finger under a popup that has come over its screen is the same finger; the trials' PLAY and the jams'
            // are two.
            const std::vector<std::string> ids = m_driver.ActiveStateIds();
            const std::string state = ids.empty() ? std::string() : ids.back().substr(0, ids.back().find('.'));
            if (!checked.insert(state + " " + target.key + " \"" + target.text + "\"").second) continue;
            Picture(fmt::format("finger-{}x{}-{}", GetParam().x, GetParam().y, checked.size()));
            std::ranges::move(FingerFaults(m_driver, target, finger), std::back_inserter(faults));
        }
    };
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            if (!m_driver.FingerTargets().empty()) {
                m_driver.Step(10);  // the finger settles on its button
                look();
            }
            Play();
            return Game::SportManager().GetLevel(Sport::BMX) == 12 && m_driver.IsStateActive("JamLobbyState");
        },
        2400))
        << Report() << "\nrides: " << Kandrel::Join(m_rides, ", ");
    m_log << "fingers looked at:\n" << Kandrel::Join(std::vector(checked.begin(), checked.end()), "\n") << "\n";
    // The menu's trials, their PLAY, GO!, the result's claim, the rank's claim, the pieces of the lane and of the
    // catalog, a trick of the catalog, its upgrade, the mentor's first reward and the jam's PLAY, each at least.
    const auto seen = [&](std::string_view what, std::string_view text) {
        return std::ranges::any_of(checked, [&](const std::string& name) {
            return name.find(what) != std::string::npos && name.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(seen(" action_upgrade ", "Upgrade")) << m_log.str();
    EXPECT_TRUE(seen(" action_trick ", "Upgrade")) << m_log.str();
    EXPECT_TRUE(seen(" action_trick ", "TABLETOP")) << "a trick of the picker beside a locked one\n" << m_log.str();
    EXPECT_TRUE(seen(" select_block ", "GRIND")) << "a piece of the lane with a trick on it\n" << m_log.str();
    EXPECT_TRUE(seen("MentorsPopup ", "Box")) << "the mentor's first reward\n" << m_log.str();
    EXPECT_TRUE(seen("LeagueProgressionPopup ", "PLAY")) << m_log.str();
    EXPECT_GE(checked.size(), 20u) << m_log.str();
    EXPECT_TRUE(faults.empty()) << Kandrel::Join(faults, "\n") << "\n" << m_log.str();
}

INSTANTIATE_TEST_SUITE_P(, EachFingerJourney,
                         testing::Values(engine::int2{1280, 720}, engine::int2{1024, 768}, engine::int2{1920, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

class JamsFingerJourney : public TutorialJourney, public testing::WithParamInterface<engine::int2> {
protected:
    JamsFingerJourney() : TutorialJourney(GetParam()) {}
};

// The fingers that lead from the menu into the first jam tap their buttons beside their words: the menu's stands off
// its button by its own measure, not by that of the trials' button above it, and the jam card's lies on its JOIN.
TEST_P(JamsFingerJourney, TheFingersIntoTheFirstJamTapBesideTheirWords) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [](Scrimlands::Backend::Account& account) {
        account.careers[Sport::BMX].level = 12;  // the level whose tutorial leads into the first jam
    });
    RestartAndReachHomeTrack();
    m_ride = false;
    std::vector<std::string> faults;
    for (const std::string wanted : {"COMPETITIVE", "JOIN"}) {
        SCOPED_TRACE(wanted);
        std::optional<Scrimlands::Driver::Button> target;
        Pravix::SpineSkeleton* finger = nullptr;
        ASSERT_TRUE(m_driver.RunUntil(
            [&] {
                for (const auto& shown : m_driver.FingerTargets()) {
                    if (!shown.text.starts_with(wanted)) continue;
                    m_driver.Step(10);  // the finger settles on its button
                    if (m_driver.IsStateActive("TutorialPopup") || !(finger = FingerUnder(shown.element))) break;
                    target = shown;
                    return true;
                }
                Play();
                return false;
            },
            300))
            << Report();
        Picture(fmt::format("finger-{}-{}x{}", wanted, GetParam().x, GetParam().y));
        std::ranges::move(FingerFaults(m_driver, *target, finger), std::back_inserter(faults));
    }
    EXPECT_TRUE(faults.empty()) << Kandrel::Join(faults, "\n") << "\n" << Report();
}

INSTANTIATE_TEST_SUITE_P(, JamsFingerJourney, testing::Values(engine::int2{1280, 720}, engine::int2{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

/// The texts of the visible buttons with this action key, from left to right.
std::vector<std::string> TextsOf(const Scrimlands::Driver& driver, std::string_view key) {
    std::vector<Scrimlands::Driver::Button> buttons;
    for (const auto& button : driver.Buttons())
        if (button.key == key) buttons.push_back(button);
    std::ranges::sort(buttons, {}, [](const auto& button) { return button.center.x; });
    std::vector<std::string> texts;
    for (const auto& button : buttons) texts.push_back(button.text);
    return texts;
}

/// The names of the lobby's track pieces, from left to right.
std::vector<std::string> PieceNames(const Scrimlands::Driver& driver) {
    return TextsOf(driver, "select_block");
}

TEST_F(TutorialJourney, ShuffledPiecesAreSavedAndFoundAgainAfterARestart) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    m_ride = false;
    // Pieces won in trials, for the shuffle to choose among.
    m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [](Scrimlands::Backend::Account& account) {
        for (const char* piece : {"bmx_driftwood_kicker", "bmx_big_dune", "bmx_pier_rail", "bmx_lifeguard_gap"})
            account.inventory.trackPieces.push_back(piece);
    });
    RestartAndReachHomeTrack();
    const auto inLobby = [this] {
        return m_driver.IsStateActive("HomeTrackLobbyState") && !m_driver.IsStateActive("TutorialPopup") &&
               m_driver.FindButton("action_randomise_blocks").has_value();
    };
    ASSERT_TRUE(ReachLobby(inLobby)) << Report();
    const std::vector<std::string> before = PieceNames(m_driver);
    ASSERT_EQ(before.size(), 5u) << Report();
    EXPECT_FALSE(Stored().homeTrack) << "nothing changed yet";

    m_driver.Tap("action_randomise_blocks");
    ASSERT_TRUE(m_driver.RunUntil([&] { return PieceNames(m_driver) != before; }, 30)) << Report();
    const std::vector<std::string> shuffled = PieceNames(m_driver);
    Picture("shuffled");
    // The run takes the changed track, which is saved on the way.
    m_driver.Tap("action_go");
    ASSERT_TRUE(m_driver.RunUntil([this] { return Stored().homeTrack.has_value(); }, 60)) << Report();
    EXPECT_GE(Stored().homeTrack->blocks.size(), shuffled.size()) << "every lane's pieces";

    RestartAndReachHomeTrack();
    ASSERT_TRUE(ReachLobby(inLobby)) << Report();
    EXPECT_EQ(PieceNames(m_driver), shuffled) << Report();
}

/// The trick cards of the lane's spots from left to right: a trick's score and name on each, or an invitation to add
/// one.
std::vector<std::string> SpotTexts(const Scrimlands::Driver& driver) {
    return TextsOf(driver, "action_trick");
}

TEST_F(TutorialJourney, ATrickPlacedOnASpotIsSavedAndFoundAgainAfterARestart) {
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    // Two trials on, the tutorial has the player place a trick on a spot; its finger then moves on to GO. The trick
    // that came with the second level's piece is on that piece's spot.
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            m_ride = Game::SportManager().GetLevel(Sport::BMX) < 3;
            if (!m_ride && m_driver.IsStateActive("HomeTrackLobbyState") && !m_driver.IsStateActive("TutorialPopup")) {
                const auto fingers = m_driver.FingerTargets();
                if (!fingers.empty() && fingers.back().key == "action_go") return true;
            }
            Play();
            return false;
        },
        900))
        << Report();
    const std::vector<std::string> spots = SpotTexts(m_driver);
    const auto placed = [](const std::string& spot) { return spot.find("Add") == std::string::npos; };
    ASSERT_EQ(std::ranges::count_if(spots, placed), 2) << Kandrel::Join(spots, " | ");
    const Scrimlands::DeckData* deck = Game::PlayerData().GetDeck("home_track");
    ASSERT_NE(deck, nullptr);
    const Scrimlands::DeckData saved = *deck;
    Picture("trick-placed");
    // The run that the finger starts saves the changed pieces with it; the tricks on their spots stay on the device.
    const auto savedAt = [this] {
        const auto track = Stored().homeTrack;
        return track ? track->savedAt : engine::DateTime();
    };
    const engine::DateTime before = savedAt();
    m_driver.Follow();
    ASSERT_TRUE(m_driver.RunUntil([&] { return savedAt() != before; }, 60)) << Report();

    RestartAndReachHomeTrack();
    const auto inLobby = [this] {
        return m_driver.IsStateActive("HomeTrackLobbyState") && !m_driver.IsStateActive("TutorialPopup") &&
               !SpotTexts(m_driver).empty();
    };
    ASSERT_TRUE(ReachLobby(inLobby)) << Report();
    EXPECT_EQ(SpotTexts(m_driver), spots) << Report();
    ASSERT_NE(Game::PlayerData().GetDeck("home_track"), nullptr);
    EXPECT_EQ(*Game::PlayerData().GetDeck("home_track"), saved);
}

// A forward lean held from the let-go off the home track's first kicker, which bails with the rider's head on the sand.
TEST_F(TutorialJourney, ABailedRidersHelmetComesOutOfTheSandAndSinksNoFurther) {
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    engine::EntityManager& entities = App::EntityManager();
    const engine::Entity player = entities.TryGetSingleton<Scrimlands::ActivePlayer>()->playerEntity;
    const Kandrel::Ptr<Scrimlands::BmxPlayer> bmx = entities.Get<Kandrel::Ptr<Scrimlands::BmxPlayer>>(player);
    // The crown of a helmet, the highest thing that a rider wears, in the head's own space, and how far it lies in
    // the ground below it.
    const engine::Entity head = entities.LinkedTree(bmx->CharacterRagdollEntity())[4];
    const auto depth = [&] {
        const engine::float3 crown =
            engine::TransformPoint(entities.Get<engine::LocalToWorld>(head).value, engine::float3(0, 0.325f, 0));
        const Scrimlands::Raycast down =
            Scrimlands::Raycast::Cast(crown + engine::float3(0, 3, 0), crown - engine::float3(0, 3, 0),
                                      Scrimlands::PlayerUtils::RAGDOLL_KINEMATIC_COLLISION_FILTER);
        return down ? down.hit.position.y - crown.y : 0.0f;
    };
    // Held until the slow motion on the kicker asks for the let-go, and let go there with a forward lean held.
    m_driver.Key("space", true);
    const auto timeScale = [] { return engine::Engine::Current().Time().TimeScale(); };
    ASSERT_TRUE(m_driver.RunUntil([&] { return timeScale() == 1; }, 20)) << Report();
    ASSERT_TRUE(m_driver.RunUntil([&] { return timeScale() < 0.1f; }, 20)) << Report();
    m_driver.Step(20);
    m_driver.Key("space", false);
    m_driver.Key("d", true);
    for (int step = 0; step < 120 && !ActiveRun()->Failed(); ++step) m_driver.Step(1);
    ASSERT_TRUE(ActiveRun()->Failed()) << "the forward lean bails";
    std::vector<float> depths;
    for (int step = 0; step < 12; ++step) {
        depths.push_back(depth());
        m_driver.Step(1);
    }
    // A head above the ground at the bail may fall to it, not into it.
    EXPECT_LE(*std::ranges::max_element(depths), std::max(depths.front(), 0.0f) + 0.01f)
        << "the head's body went deeper after the bail: " << testing::PrintToString(depths);
    EXPECT_LT(depths[5], 0.03f) << "the helmet is still in the sand: " << testing::PrintToString(depths);
}

// What riding well earns on the third trial, the first whose track the player fills with tricks: a fixed rhythm of
// hops (Space held for 50 steps, let go, a tap of D) against a ride that lets go at each spot's take-off, on the same
// trial. The rhythm bails, or ends below the timed ride; the timed ride wins the trial, which asks for most of it.
class TrialBalanceJourney : public TutorialJourney, public testing::WithParamInterface<Sport> {
protected:
    /// Rides the rhythm until the run ends or the rider is a few metres before the line; the run's score then.
    int Rhythm() {
        for (int step = 0; step < 6000 && InRun() && !ActiveRun()->IsFinished() && !ActiveRun()->Failed(); ++step) {
            if (Scrimlands::PlayerExtensions::GetPosition(*ActiveRun()->Player()).x > ActiveRun()->Course().end.x - 4)
                break;
            const int phase = step % 70;
            if (phase == 0) m_driver.Key("space", true);
            if (phase == 50) m_driver.Key("space", false);
            if (phase == 54) m_driver.Key("d", true);
            if (phase == 60) m_driver.Key("d", false);
            m_driver.Step(1);
        }
        m_driver.Key("space", false);
        m_driver.Key("d", false);
        return ActiveRun() && !ActiveRun()->Failed() ? ActiveRun()->Score() : 0;
    }
};

TEST_P(TrialBalanceJourney, ARideTimedToTheSpotsBeatsAFixedRhythmOfHopsOnTheSameTrial) {
    m_starter = GetParam();
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            m_ride = Game::SportManager().GetLevel(m_starter) < 3;
            if (!m_ride && InRun()) return true;
            Play();
            return false;
        },
        1200))
        << Report() << "\nrides: " << Kandrel::Join(m_rides, ", ");
    const Scrimlands::Challenge* trial = Game::SportManager().GetCurrentChallenge(m_starter);
    ASSERT_NE(trial, nullptr);
    const int target = trial->requiredScore;

    const int rhythm = Rhythm();
    if (InRun() && !ActiveRun()->Failed()) {
        m_driver.Tap("pause");
        ASSERT_TRUE(m_driver.RunUntil([] { return ActiveRun()->IsPaused(); }, 5)) << Report();
        m_driver.Tap("restart");
    }
    // Back on the same trial: the restart, or the lobby's GO after a bail.
    ASSERT_TRUE(m_driver.RunUntil(
        [this] {
            if (InRun() && ActiveRun()->RunTicks() < 30) return true;
            m_ride = false;
            Play();
            return false;
        },
        120))
        << Report();
    ASSERT_EQ(Game::SportManager().GetLevel(m_starter), 3);
    const auto [outcome, timed] = m_driver.Ride();
    EXPECT_EQ(outcome, "finished");
    EXPECT_GE(timed, target);
    EXPECT_GT(timed, rhythm) << "the rhythm scored " << rhythm << " against " << target;
    // The score to beat asks for most of what the timed ride makes: 1,200 against 2,050 left the trial to any ride.
    EXPECT_GE(target, 0.6 * timed);
}

INSTANTIATE_TEST_SUITE_P(, TrialBalanceJourney, testing::Values(Sport::BMX, Sport::SKATE),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

// From a new player's start to the third rank's first trial, each trial is won by the first ride timed to its spots on
// the pieces and tricks that the tutorial leaves, and each asks for more than the one before it.
class TrialRiseJourney : public TrialBalanceJourney {};

TEST_P(TrialRiseJourney, EachTrialToTheThirdRankIsWonByARideTimedToTheSpots) {
    m_starter = GetParam();
    m_goWithoutFinger = true;  // a lost trial is ridden again
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    constexpr int LAST = 11;
    struct Trial {
        int level;
        int target;
        std::string ride;
    };
    std::vector<Trial> trials;
    const auto table = [&] {
        std::vector<std::string> lines;
        for (const Trial& t : trials) lines.push_back(fmt::format("{} {} {}", t.level, t.target, t.ride));
        return Kandrel::Join(lines, "\n");
    };
    ASSERT_TRUE(m_driver.RunUntil(
        [&] {
            const int level = Game::SportManager().GetLevel(m_starter);
            if (level > LAST) return true;
            const Scrimlands::Challenge* trial =
                InRun() ? Game::SportManager().GetCurrentChallenge(m_starter) : nullptr;
            const size_t rides = m_rides.size();
            Play();
            if (trial && m_rides.size() > rides) trials.push_back({level, trial->requiredScore, m_rides.back()});
            return false;
        },
        2400))
        << Report() << "\n"
        << table();
    int previous = 0;
    for (int level = 1; level <= LAST; ++level) {
        const auto first = std::ranges::find(trials, level, &Trial::level);
        ASSERT_NE(first, trials.end()) << level << "\n" << table();
        EXPECT_TRUE(first->ride.starts_with("finished")) << level << "\n" << table();
        EXPECT_GE(std::stoi(first->ride.substr(first->ride.find(' ') + 1)), first->target) << level << "\n" << table();
        EXPECT_GT(first->target, previous) << level;
        previous = first->target;
    }
}

INSTANTIATE_TEST_SUITE_P(, TrialRiseJourney, testing::Values(Sport::BMX, Sport::SKATE, Sport::FREERUN),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

// The trials from the third, the first whose track the player fills with tricks, to the sixth, each ridden twice by
// the driver's ride, as a player rides who knows the track: held for speed, let go at each spot's lip and again in its
// flight while there is time, a hop on level ground between spots, and a flip off a long flight. With the track's
// spots emptied, as a player who only jumps, the run falls short of the score to beat (1,700 beat 1,500 at BMX's
// third); with the tricks that the player owns by then on them, it beats the score by a quarter or more, room for a
// new player's rougher ride. On the third, jumps in a rhythm, a hop every half second however the half second is split
// between the hold and the let-go, fall short too (2,202 beat 1,850 at BMX's third). At BMX's third the hops and the
// owned tricks lie too close for a third: once the driftwood kicker threw flips round, hops made 2,278 and the tricks
// 3,000, so its score to beat, 2,350, sits between them with the tricks a quarter above it.
class TrialTargetsJourney : public TrialBalanceJourney {
protected:
    /// A rhythm of hops: the steps that Space is held, and the steps that it is let go.
    struct Hops {
        int hold = 0;
        int rest = 0;
    };
    static constexpr Hops EVERY_HALF_SECOND[] = {{10, 20}, {20, 10}, {25, 5}};

    struct Trial {
        int level = 0;
        int target = 0;
        std::pair<std::string, int> bare, full;
        size_t tricks = 0;
        /// The scores of the rhythms of hops on the emptied spots, where they were ridden; 0 for a bail.
        std::vector<int> hops;
    };

    /// Rides a rhythm of hops with no lean to the end of the run; its score, or 0 after a bail. Bounded by game time.
    int RideHops(Hops hops) {
        for (int step = 0; step < 60 * 180 && InRun() && !ActiveRun()->IsFinished() && !ActiveRun()->Failed(); ++step) {
            const int phase = step % (hops.hold + hops.rest);
            if (phase == 0) m_driver.Key("space", true);
            if (phase == hops.hold) m_driver.Key("space", false);
            m_driver.Step(1);
        }
        m_driver.Key("space", false);
        m_driver.Step(1);
        return ActiveRun() && !ActiveRun()->Failed() ? ActiveRun()->Score() : 0;
    }

    /// Again from the start, as the result's ride again does, or by the lobby's GO after a bail.
    void RideAgain() {
        EXPECT_TRUE(m_driver.RunUntil(
            [this] {
                if (InRun() && ActiveRun()->RunTicks() < 30) return true;
                auto* play = Scrimlands::Driver::ActiveState<Scrimlands::PlayState>();
                if (play && play->HasEnded()) {
                    play->StartRun();
                } else if (m_driver.IsStateActive("HomeTrackLobbyState") && !m_driver.IsStateActive("TutorialPopup")) {
                    TapIfShown("action_go");
                }
                m_driver.Step(5);
                return false;
            },
            60))
            << Report();
    }

    /// Plays on until the run of that level starts, then rides it bare, in the rhythms given, and again with its
    /// tricks.
    Trial Measure(int level, std::span<const Hops> rhythms = {}) {
        Trial trial{.level = level};
        EXPECT_TRUE(m_driver.RunUntil(
            [&] {
                m_ride = Game::SportManager().GetLevel(m_starter) < level;
                if (!m_ride && InRun()) return true;
                Play();
                return false;
            },
            1200))
            << Report() << "\nrides: " << Kandrel::Join(m_rides, ", ");
        if (!InRun() || Game::SportManager().GetLevel(m_starter) != level) return trial;
        trial.target = Game::SportManager().GetCurrentChallenge(m_starter)->requiredScore;
        const Scrimlands::LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(m_starter);
        std::vector<std::pair<Kandrel::Ptr<Scrimlands::Spot>, Scrimlands::Tricks>> placed;
        for (const Kandrel::Ptr<Scrimlands::Spot>& spot : lane.AllSpots()) {
            placed.emplace_back(spot, spot->Tricks());
            spot->RemoveTricks();
        }
        trial.tricks = size_t(std::ranges::count_if(placed, [](const auto& spot) {
            return std::ranges::any_of(spot.second, [](const auto& trick) { return trick != nullptr; });
        }));
        trial.bare = m_driver.Ride();
        for (const Hops& hops : rhythms) {
            RideAgain();
            trial.hops.push_back(InRun() ? RideHops(hops) : 0);
        }
        for (const auto& [spot, kept] : placed)
            for (size_t slot = 0; slot < kept.size(); ++slot) spot->SetTrick(int(slot), kept[slot]);
        RideAgain();
        if (InRun()) trial.full = m_driver.Ride();
        return trial;
    }
};

TEST_P(TrialTargetsJourney, TheThirdToSixthTrialsAskForTheOwnedTricksAndNotForJumpsAlone) {
    m_starter = GetParam();
    m_goWithoutFinger = true;  // a lost trial is ridden again
    m_host.Start();
    ASSERT_TRUE(ReachHomeTrack()) << Report();
    std::vector<Trial> trials;
    const auto table = [&] {
        std::vector<std::string> lines;
        for (const Trial& t : trials) {
            std::string hops;
            for (const int score : t.hops) hops += fmt::format(" {}", score);
            lines.push_back(fmt::format("{}: {} bare {} {}, hops{}, with {} spots' tricks {} {}", t.level, t.target,
                                        t.bare.first, t.bare.second, hops, t.tricks, t.full.first, t.full.second));
        }
        return Kandrel::Join(lines, "\n");
    };
    for (int level = 3; level <= 6; ++level) {
        // The wheeled sports' hops start quick tricks; a runner's do not.
        const bool hops = level == 3 && m_starter != Sport::FREERUN;
        trials.push_back(Measure(level, hops ? std::span<const Hops>(EVERY_HALF_SECOND) : std::span<const Hops>()));
        const Trial& t = trials.back();
        ASSERT_GT(t.target, 0) << table() << "\n" << Report();
        EXPECT_GE(t.tricks, 2u) << table();
        EXPECT_LT(t.bare.second, t.target) << "jumps alone\n" << table();
        for (const int score : t.hops) EXPECT_LT(score, t.target) << "hops in a rhythm\n" << table();
        EXPECT_EQ(t.full.first, "finished") << table();
        EXPECT_GE(t.full.second, t.target * 5 / 4) << "the owned tricks\n" << table();
    }
}

INSTANTIATE_TEST_SUITE_P(, TrialTargetsJourney, testing::Values(Sport::BMX, Sport::SKATE, Sport::FREERUN),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

/// A lean tapped in the air after the first run's taught hop: the key and for how many steps it is held, and how many
/// steps into the run the rhythm starts, which moves the let-go within the slow motion.
struct TaughtHopTap {
    const char* key;
    int steps;
    int delay;
};

void PrintTo(const TaughtHopTap& tap, std::ostream* out) {
    *out << tap.key << " for " << tap.steps << " steps from step " << tap.delay;
}

class TaughtHopTapJourney : public TutorialJourney, public testing::WithParamInterface<TaughtHopTap> {};

// A new skater's rhythm on the first run: Space held for 80 steps and let go, then 8 steps later a short lean, three
// times. The first let-go comes before the kicker and is swallowed; the second is the one the slow motion on the
// kicker waits for, with the board's nose already over the lip.
TEST_P(TaughtHopTapJourney, ASkaterWhoHoldsIntoTheSlowMotionAndTapsALeanAfterTheHopLands) {
    const auto [key, steps, delay] = GetParam();
    m_starter = Sport::SKATE;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    const engine::Time& time = engine::Engine::Current().Time();
    float slowest = 1;
    const auto step = [&](int count) {
        for (int i = 0; i < count && !ActiveRun()->Failed(); ++i) {
            m_driver.Step(1);
            slowest = std::min(slowest, time.TimeScale());
        }
    };
    step(delay);
    for (int jump = 0; jump < 3 && !ActiveRun()->Failed(); ++jump) {
        m_driver.Key("space", true);
        step(80);
        m_driver.Key("space", false);
        step(8);
        if (steps > 0) m_driver.Key(key, true);
        step(steps);
        m_driver.Key(key, false);
        step(62 - steps);
    }
    EXPECT_LT(slowest, 0.1f) << "the hop was let go of in the slow motion";
    EXPECT_FALSE(ActiveRun()->Failed()) << key << " for " << steps << " steps from step " << delay << ", cause "
                                        << int(ActiveRun()->FailCause());
}

INSTANTIATE_TEST_SUITE_P(, TaughtHopTapJourney,
                         testing::Values(TaughtHopTap{"d", 0, 0}, TaughtHopTap{"d", 2, 0}, TaughtHopTap{"d", 2, 60},
                                         TaughtHopTap{"d", 2, 120}, TaughtHopTap{"a", 6, 0}, TaughtHopTap{"a", 6, 120}),
                         [](const auto& info) {
                             return fmt::format("{}{}after{}", info.param.key, info.param.steps, info.param.delay);
                         });

// The same rhythm with the lean held for 40 steps: the board turns over before it comes down, and the failure screen
// says to flip off a kicker and let go to land. "Jump sooner to finish the flip in time" told a skater who had leaned
// all the way down to do what would not have helped, and so did "Let go of A and D before you touch down": let go of
// at any time, the hop's flip comes down short of round.
TEST_F(TutorialJourney, ASkaterWhoHoldsALeanThroughTheTaughtHopIsToldToEaseOffIt) {
    m_starter = Sport::SKATE;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    const auto step = [&](int count) {
        for (int i = 0; i < count && !ActiveRun()->Failed(); ++i) m_driver.Step(1);
    };
    for (int jump = 0; jump < 3 && !ActiveRun()->Failed(); ++jump) {
        m_driver.Key("space", true);
        step(80);
        m_driver.Key("space", false);
        step(8);
        m_driver.Key("d", true);
        step(40);
        m_driver.Key("d", false);
        step(22);
    }
    ASSERT_TRUE(ActiveRun()->Failed());
    EXPECT_EQ(ActiveRun()->FailCause(), Scrimlands::BailCause::FLIP_OFF_FLAT);
    ASSERT_TRUE(m_driver.RunUntil([this] { return m_driver.IsStateActive("HomeTrackRunFailureState"); }, 5))
        << Report();
    const auto* failure = dynamic_cast<const Scrimlands::RunFailureState*>(&App::RootState().ActiveState());
    ASSERT_NE(failure, nullptr) << Report();
    const std::vector<std::string> keys = Scrimlands::RunFailureState::BailMessages(ActiveRun()->FailCause());
    EXPECT_EQ(std::ranges::count(keys, failure->RandomBail()), 1);
    for (const std::string& key : keys) {
        const std::string message = App::LocalizationManager().GetString(key).value();
        for (const char* word : {"sooner to finish", "Flip sooner", "flip earlier", "before you touch down"}) {
            EXPECT_EQ(message.find(word), std::string::npos) << message;
        }
    }
}

struct TaughtHopFlip {
    /// Steps after the let-go that A goes down.
    int from;
    /// Steps that A is held; none holds it until the wheels are down.
    std::optional<int> steps;
    bool lands;
};

class TaughtHopFlipJourney : public TutorialJourney, public testing::WithParamInterface<TaughtHopFlip> {};

// A new BMX player's first run as the tips teach a flip: Space held, let go where the slow motion on the kicker asks,
// and A held from the let-go until the wheels are down. A lean let go of in the air leaves the flip short of round.
TEST_P(TaughtHopFlipJourney, ABmxRiderWhoHoldsABackLeanFromTheTaughtLetGoToTheGroundLandsABackFlip) {
    const auto [from, steps, lands] = GetParam();
    m_starter = Sport::BMX;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    Scrimlands::GameplayRun& run = *ActiveRun();
    int flips = 0;
    const Kandrel::Ptr<Kandrel::Object> listener =
        run.OnBackFlipScored.Subscribe([&flips](int, Scrimlands::ScoreMultiplier) { ++flips; });
    const engine::Time& time = engine::Engine::Current().Time();
    const auto asksForTheLetGo = [&] {
        const auto& s = App::EntityManager().Get<Scrimlands::PlayerSystemState>(run.Player()->PlayerEntity());
        return s.activeFtueTrigger == Scrimlands::FtueTrigger::RELEASE_ACTION && time.TimeScale() < 0.1f;
    };
    m_driver.Key("space", true);
    for (int i = 0; i < 1200 && !asksForTheLetGo() && !run.Failed(); ++i) m_driver.Step(1);
    ASSERT_TRUE(asksForTheLetGo()) << "the kicker's slow motion asks for the let-go";
    m_driver.Key("space", false);
    bool flew = false, down = false;
    for (int i = 0; i < 240 && !run.Failed(); ++i) {
        if (i == from) m_driver.Key("a", true);
        if (!down && i > from && (steps ? i == from + *steps : flew && !run.IsOnAir())) {
            m_driver.Key("a", false);
            down = true;
        }
        m_driver.Step(1);
        flew = flew || run.IsOnAir();
        if (i == 30) Picture(fmt::format("flip-a{}-midair", from));
    }
    m_driver.Key("a", false);
    if (run.Failed()) m_driver.Step(40);
    Picture(fmt::format("flip-a{}for{}-end", from, steps.value_or(0)));
    EXPECT_TRUE(flew);
    if (lands) {
        EXPECT_FALSE(run.Failed()) << "cause " << int(run.FailCause());
        EXPECT_EQ(flips, 1);
    } else {
        ASSERT_TRUE(run.Failed());
        EXPECT_EQ(flips, 0);
        // Leaned into from the let-go, it could not have begun sooner.
        EXPECT_EQ(run.FailCause(), Scrimlands::BailCause::SHORT_OF_ROUND) << "a flip short of round";
    }
}

INSTANTIATE_TEST_SUITE_P(, TaughtHopFlipJourney,
                         testing::Values(TaughtHopFlip{0, std::nullopt, true}, TaughtHopFlip{2, std::nullopt, true},
                                         TaughtHopFlip{4, std::nullopt, true}, TaughtHopFlip{0, 20, false},
                                         TaughtHopFlip{0, 30, false}),
                         [](const auto& info) {
                             return fmt::format("a{}for{}", info.param.from,
                                                info.param.steps ? std::to_string(*info.param.steps) : "ground");
                         });

struct SlowedFirstRun {
    Sport sport;
    engine::int2 size;
    /// Whether Space, let go too early at the hold volume, stays up until the release volume asks for the let-go.
    bool staysUp;
};

class SlowedFirstRunJourney : public TutorialJourney, public testing::WithParamInterface<SlowedFirstRun> {
protected:
    SlowedFirstRunJourney() : TutorialJourney(GetParam().size) {}
};

// A new player's first run, slowed down while the coach speaks: at the first hold volume, with Space let go too early
// and left up for a while, and at the first release volume, read for a while before the let-go; reached with Space
// held again, or with Space still up, which takes the rider over the kicker in the hold's slow motion. While the game
// runs at a twentieth of its speed the rider keeps his place on the screen (the camera came down on a slowed rider
// and slid him a sixth of the screen back under the hint's figure), and the figure over the action button stays clear
// of his helmet, his trunk and his hands.
TEST_P(SlowedFirstRunJourney, ASlowedRiderKeepsHisPlaceOnTheScreenClearOfTheHintsFigure) {
    const auto [sport, size, staysUp] = GetParam();
    m_starter = sport;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    Scrimlands::GameplayRun& run = *ActiveRun();
    const engine::Time& time = engine::Engine::Current().Time();
    const auto asks = [&](Scrimlands::FtueTrigger kind) {
        const auto& s = App::EntityManager().Get<Scrimlands::PlayerSystemState>(run.Player()->PlayerEntity());
        return s.activeFtueTrigger == kind && !s.activeFtueTriggerFinished;
    };
    const auto stepUntil = [&](const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done() && InRun() && !run.Failed(); ++i) m_driver.Step(1);
        return done();
    };
    const auto seen = [&](const char* bone, float lift = 0) {
        const engine::SceneObject* part = run.Player()->RigObject()->FindDescendant(bone);
        EXPECT_NE(part, nullptr) << bone;
        const engine::float3 at = part ? engine::float3(part->LocalToWorldMatrix()[3]) : engine::float3(0);
        return App::CameraManager().WorldToScreenPoint(at + engine::float3(0, lift, 0));
    };
    const std::string name = fmt::format("{}-{}x{}{}", engine::EnumName(sport), size.x, size.y, staysUp ? "-up" : "");
    // The slowed rider for a second and a half: how far his hips move across the screen, and whether the figure
    // comes over his helmet's crown (a third of a metre over the head's joint), his chest or a hand.
    const auto watch = [&](const std::string& moment) {
        const float startX = seen("hips").x;
        float drift = 0;
        int covered = 0;
        for (int i = 0; i < 90 && InRun() && !run.Failed(); ++i) {
            m_driver.Step(1);
            ASSERT_LT(time.TimeScale(), 0.06f) << moment << " " << i;
            drift = std::max(drift, std::abs(seen("hips").x - startX));
            if (i % 45 == 44) Picture(fmt::format("slowed-{}-{}-{}", name, moment, i + 1));
            const auto* hud = Scrimlands::Driver::ActiveState<Scrimlands::HudState>();
            ASSERT_NE(hud, nullptr) << Report();
            const Pravix::UIElement arrow = Testing::Descend(hud->UIA().FindElement("FTUE_action"), {"arrow"});
            ASSERT_TRUE(arrow.IsActive()) << moment << " " << i;
            const Kandrel::Rect figure = Testing::DrawnRect(Testing::Descend(arrow, {"image"}));
            for (const engine::float2& point : {seen("head", 0.33f), seen("chest"), seen("hand_l"), seen("hand_r")}) {
                if (point.x > figure.x && point.x < figure.x + figure.width && point.y > figure.y &&
                    point.y < figure.y + figure.height)
                    ++covered;
            }
        }
        std::cout << "[ " << name << " " << moment << " ] the hips moved " << drift << " px\n";
        EXPECT_LT(drift, 0.05f * size.x) << moment;
        EXPECT_EQ(covered, 0) << moment << ": points of the rider under the figure";
    };

    m_driver.Key("space", true);
    ASSERT_TRUE(stepUntil([&] { return asks(Scrimlands::FtueTrigger::HOLD_ACTION); }, 1200)) << Report();
    m_driver.Step(5);
    m_driver.Key("space", false);
    ASSERT_TRUE(stepUntil([&] { return time.TimeScale() < 0.06f; }, 40)) << "let go, the hold volume slows the game";
    watch("hold");
    if (HasFatalFailure()) return;

    if (!staysUp) m_driver.Key("space", true);
    ASSERT_TRUE(stepUntil([&] { return asks(Scrimlands::FtueTrigger::RELEASE_ACTION); }, 3000)) << Report();
    watch("release");
    m_driver.Key("space", false);
}

INSTANTIATE_TEST_SUITE_P(, SlowedFirstRunJourney, testing::ValuesIn([] {
                             std::vector<SlowedFirstRun> runs;
                             for (const Sport sport : {Sport::SKATE, Sport::BMX, Sport::FREERUN})
                                 for (const auto& [width, height] : Testing::SCREENS)
                                     for (const bool staysUp : {false, true})
                                         runs.push_back({sport, {width, height}, staysUp});
                             return runs;
                         }()),
                         [](const auto& info) {
                             return fmt::format("{}{}x{}{}", engine::EnumName(info.param.sport), info.param.size.x,
                                                info.param.size.y, info.param.staysUp ? "SpaceUp" : "");
                         });

// A runner who holds Space through the first run's let-go cues, long after the game has slowed down to ask, stops at
// each wall that it reaches meanwhile with its body on the near side of the wall's face, the brick wall before the
// climb included, and goes on with the let-go.
TEST_F(TutorialJourney, ARunnerWhoHoldsOnWhileTheFirstRunAsksToLetGoWaitsOutsideTheWall) {
    m_starter = Sport::FREERUN;
    ASSERT_TRUE(PlayFromStartUntil([this] { return InRun(); })) << Report();
    Scrimlands::GameplayRun& run = *ActiveRun();
    const engine::Time& time = engine::Engine::Current().Time();
    constexpr int WAIT = 300;  // frames of holding on while the game asks to let go, some fifteen steps of the run
    int waited = 0, asks = 0, letGoFor = 0, measured = 0;
    float deepest = -9;
    std::string where;
    m_driver.Key("space", true);
    for (int step = 0; step < 6000 && InRun() && !run.IsFinished() && !run.Failed() && asks < 6; ++step) {
        const Scrimlands::IPlayer& runner = *run.Player();
        const auto& rider = App::EntityManager().Get<Scrimlands::PlayerSystemState>(runner.PlayerEntity());
        const bool asking = rider.activeFtueTrigger == Scrimlands::FtueTrigger::RELEASE_ACTION &&
                            !rider.activeFtueTriggerFinished && time.TimeScale() < 0.1f;
        if (asking) {
            if (waited == 0) ++asks;
            // The wall ahead, found at knee, waist and chest height from well behind the runner, so that a body
            // reaching into the wall still finds its face.
            std::optional<float> face;
            for (float height : {0.4f, 0.9f, 1.3f}) {
                const Scrimlands::Raycast ahead =
                    Scrimlands::PlayerExtensions::RayCast(runner, {-1.5f, height, 0}, {4, 0, 0});
                if (ahead.result && ahead.hit.surfaceNormal.x < -0.7f)
                    face = std::min(face.value_or(ahead.hit.position.x), ahead.hit.position.x);
            }
            if (face) {
                ++measured;
                for (const char* part : {"hand_l", "hand_r", "forearm_l", "forearm_r", "head", "chest"}) {
                    const engine::float3 p = runner.RigObject()->FindDescendant(part)->LocalToWorldMatrix()[3];
                    if (p.x - *face > deepest) {
                        deepest = p.x - *face;
                        where = fmt::format("{} at the {} cue, waited {}, state {}", part, asks, waited,
                                            engine::EnumName(rider.m_freerunState));
                    }
                }
            }
            if (++waited == WAIT / 2) Picture(fmt::format("runner-holding-on-{}", asks));
            if (waited >= WAIT) {
                m_driver.Key("space", false);
                letGoFor = 6;
            }
        } else {
            waited = 0;
            if (letGoFor > 0 && --letGoFor == 0) m_driver.Key("space", true);
        }
        m_driver.Step(1);
    }
    EXPECT_GE(asks, 3) << Report();
    EXPECT_GT(measured, 0) << "no wall met while the game asked";
    EXPECT_LT(deepest, 0.05f) << "the runner reached through the wall's face: " << where;
}

}  // namespace
}  // namespace Journeys
