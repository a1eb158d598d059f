#include "backend/LocalBackend.h"
#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/UIManager.h"
#include "framework/levels/model/LevelManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/hometrack/model/LaneControl.h"
#include "game/hometrack/model/TrackControl.h"
#include "game/hometrack/views/SpotViews.h"
#include "game/hometrack/views/TrickCardViews.h"
#include "game/layouts/timers/TimeIndicators.h"
#include "game/menus/shop/ShopPopups.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/level/Level.h"
#include "game/runs/level/Spot.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "journeys/ScreensJourney.h"

namespace Journeys {
namespace {

using Kandrel::Float2;
using Kandrel::New;
using Kandrel::Ptr;
using Pravix::UIElement;
using Scrimlands::Game;
using Scrimlands::Spot;
using Scrimlands::Trick;
using Scrimlands::TrickManager;
using Tolvex::App;

/// The spot and slot views of the lobby, built over the running game at the home track for the spots of a piece
/// that the player owns and has put into the lane. The lane that a new player starts with has no spots: each piece
/// won in the first trials brings the first of them.
class SpotViewsJourney : public ScreensJourney {
protected:
    void SetUp() override {
        ScreensJourney::SetUp();
        if (HasFatalFailure()) return;
        m_sport = Game::SelectedSport();

        // The sport's first piece with both an air spot and a grind spot.
        const auto has = [](const Scrimlands::TrackPieceResponseData& piece, std::string_view type) {
            return std::ranges::any_of(piece.spots, [type](const auto& spot) { return spot.spotType == type; });
        };
        std::optional<Scrimlands::TrackPieceResponseData> chosen;
        for (const auto& [id, piece] : Game::HomeTrackManager().GetTrackPieceConfigData()) {
            if (piece.sport != m_sport || !has(piece, "AIR") || !has(piece, "GRIND")) continue;
            if (!chosen || piece.requiredSportLevel < chosen->requiredSportLevel) chosen = piece;
        }
        ASSERT_TRUE(chosen) << Report();
        m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [&](Scrimlands::Backend::Account& a) {
            a.inventory.trackPieces.push_back(chosen->id);
        });
        ASSERT_TRUE(RestartToMainMenu(60)) << Report();
        ASSERT_TRUE(Until([] { return Menu() != nullptr; })) << Report();
        ASSERT_TRUE(Quieten()) << Report();
        Game::HomeTrackManager().DownloadUnlockedTrackPieces();
        ASSERT_TRUE(m_driver.RunUntil(
            [&] { return Scrimlands::Level::Store().GetLevelPrefab<Scrimlands::Level>(chosen->blockId) != nullptr; },
            60))
            << Report();

        // Into the lane in place of its second block, as the lobby puts a piece there.
        ASSERT_TRUE(m_driver.RunUntil(
            [&] {
                Scrimlands::HomeTrackManager& track = Game::HomeTrackManager();
                return track.HasTrackControl() && track.TrackControl().Lane(m_sport).Blocks().size() >= 2;
            },
            60))
            << Report();
        Scrimlands::LaneControl& lane = Game::HomeTrackManager().TrackControl().Lane(m_sport);
        ASSERT_TRUE(lane.ReplaceBlock(1, chosen->blockId)) << Report();
        lane.RePositionBlocks();
        lane.UpdateSpotPositions();
        m_driver.Step(5);
        ASSERT_FALSE(lane.AirSpots().empty()) << Report();
        ASSERT_FALSE(lane.GrindSpots().empty()) << Report();
        m_air = lane.AirSpots().front();
        m_grind = lane.GrindSpots().front();
        for (const Ptr<Scrimlands::Spot>& spot : {Ptr<Scrimlands::Spot>(m_air), Ptr<Scrimlands::Spot>(m_grind)})
            for (int slot = 0; slot < spot->SlotCount(); ++slot) spot->SetTrick(slot, nullptr);
    }

    /// The sport's air tricks, longest first.
    std::vector<Ptr<Trick>> LongTricks() const {
        std::vector<Ptr<Trick>> tricks = Game::TrickManager().GetAirTricks(m_sport);
        std::ranges::sort(tricks, std::greater<>(), &Trick::GetClockCount);
        return tricks;
    }

    /// A place in front of every layer, as wide as a spot's slots.
    static UIElement Stage() {
        return UIElement::Create(App::UI().ErrorElement(), Pravix::FixedSize(900).Pivot(0.5f),
                                 Pravix::FixedSize(700).Pivot(0.5f));
    }

    static std::vector<Kandrel::Color> IconColors(UIElement list) {
        std::vector<Kandrel::Color> colors;
        for (UIElement icon : list.Children())
            colors.push_back(dynamic_cast<Scrimlands::TimeIconUIA&>(*icon.Assembly()).Parameters().m_iconColor);
        return colors;
    }

    static Scrimlands::OutOfResourcesPopup* Shortfall() {
        for (Tolvex::State* state = &App::RootState(); state; state = state->SubState())
            if (auto* popup = dynamic_cast<Scrimlands::OutOfResourcesPopup*>(state)) return popup;
        return nullptr;
    }

    Scrimlands::Sport m_sport = Scrimlands::Sport::NONE;
    Ptr<Scrimlands::AirSpot> m_air;
    Ptr<Scrimlands::GrindSpot> m_grind;
};

TEST_F(SpotViewsJourney, AnAirSpotCountsItsClocksAndItsSlotsSelectAndRemove) {
    const Ptr<Scrimlands::AirSpot>& spot = m_air;
    const int clocks = spot->GetClockCount();
    const int slots = spot->SlotCount();
    ASSERT_GT(clocks, 0);
    ASSERT_GE(slots, 1);
    // The longest trick uses more of the spot's air time than it has.
    const std::vector<Ptr<Trick>> tricks = LongTricks();
    ASSERT_GE(tricks.size(), 2u);
    ASSERT_GT(tricks[0]->GetClockCount(), clocks) << "a trick longer than the spot's flight";

    std::vector<Scrimlands::SlotUI*> selected;
    std::vector<Ptr<Trick>> removed;
    const auto view = New<Scrimlands::SpotUI>(
        spot, Stage(), [&selected](Scrimlands::SlotUI& slot) { selected.push_back(&slot); },
        [&removed](const Ptr<Trick>& trick) { removed.push_back(trick); });
    Scrimlands::SpotUIA& banner = *view->UIA();
    EXPECT_EQ(banner.Parameters().m_name, "Spot " + std::to_string(spot->Index() + 1));
    EXPECT_FALSE(banner.BaseElement().IsInteractable());
    ASSERT_EQ(view->Slots().size(), size_t(slots));
    EXPECT_EQ(banner.List().ChildCount(), slots);

    // Nothing placed: the spot's clocks are all free, and none is over.
    Scrimlands::TimeSlotsUIA& clocks0 = banner.TimeSlots();
    EXPECT_FALSE(clocks0.Parameters().m_warning);
    EXPECT_EQ(clocks0.Icons().ChildCount(), clocks);
    EXPECT_EQ(clocks0.IconsOver().ChildCount(), 0);

    // The banner hangs over the spot, higher in the overview.
    m_driver.Step(2);
    const auto hangsAt = [&](float offset) {
        const auto screen = App::CameraManager().WorldToScreenPoint(spot->Position() + engine::float3(0, offset, 0));
        return Float2(screen.x, screen.y);
    };
    EXPECT_NEAR(banner.BaseElement().ScreenCenter().x, hangsAt(Scrimlands::SpotUI::Y_OFFSET).x, 1);
    view->UpdateYOffset(Scrimlands::SpotUI::SelectionState::Overview);
    EXPECT_FLOAT_EQ(view->YOffset(), Scrimlands::SpotUI::OVERVIEW_Y_OFFSET);

    // The empty slot shows the empty card of the spot's style, and a press selects it.
    Scrimlands::SlotUI& first = *view->Slots()[0];
    ASSERT_TRUE(first.EmptySlot());
    EXPECT_FALSE(first.UIA()->RemoveButton().Activity());
    Tap(first.EmptySlot()->BaseElement());
    EXPECT_EQ(selected, std::vector<Scrimlands::SlotUI*>{&first});
    EXPECT_TRUE(first.IsSelected());
    EXPECT_TRUE(first.UIA()->Parameters().m_selected);
    EXPECT_FALSE(first.EmptySlot()->BaseElement().Interactability());
    first.Deselect();
    EXPECT_TRUE(first.EmptySlot()->BaseElement().Interactability());
    // A trick put into the empty slot brings its buttons back; taken out again, they go.
    first.SetTrick(tricks[1]);
    EXPECT_TRUE(first.TrickCard());
    EXPECT_TRUE(first.UIA()->RemoveButton().Activity());
    first.SetTrick(nullptr);
    EXPECT_FALSE(first.UIA()->RemoveButton().Activity());

    // The longest trick on the spot: all of its clocks are used, and the rest are red.
    spot->SetTrick(0, tricks[0]);
    first.SetTrick(tricks[0]);
    view->UpdateTimeIndicator();
    const int used = tricks[0]->GetClockCount();
    Scrimlands::TimeSlotsUIA& clocks1 = banner.TimeSlots();
    EXPECT_EQ(IconColors(clocks1.Icons()),
              std::vector<Kandrel::Color>(size_t(clocks), Scrimlands::TimeIconParams{}.m_iconColor));
    EXPECT_TRUE(clocks1.Parameters().m_warning);
    EXPECT_EQ(
        IconColors(clocks1.IconsOver()),
        std::vector<Kandrel::Color>(size_t(used - clocks), Kandrel::Color(Scrimlands::SpotUI::MISSING_CLOCK_COLOR)));

    // A selected slot with a trick offers its removal; the spot view takes the trick off and counts again.
    ASSERT_TRUE(first.TrickCard());
    EXPECT_TRUE(first.UIA()->RemoveButton().Activity());
    first.Select();
    EXPECT_TRUE(selected.size() == 1) << "selecting from outside tells nobody";
    ASSERT_TRUE(first.UIA()->RemoveButton().IsActive());
    Tap(first.UIA()->RemoveButton());
    ASSERT_EQ(removed, std::vector<Ptr<Trick>>{tricks[0]});
    view->RemoveTrick(removed.front());
    EXPECT_EQ(spot->Tricks()[0], nullptr);
    EXPECT_TRUE(first.EmptySlot());
    EXPECT_FALSE(banner.TimeSlots().Parameters().m_warning);
    EXPECT_EQ(banner.TimeSlots().Icons().ChildCount(), clocks);
    EXPECT_EQ(banner.TimeSlots().IconsOver().ChildCount(), 0);
    // A trick that is not on the spot changes nothing.
    spot->SetTrick(0, tricks[1]);
    view->RemoveTrick(tricks[0]);
    EXPECT_EQ(spot->Tricks()[0], tricks[1]);
}

TEST_F(SpotViewsJourney, AGroundSpotHidesItsClocksAndAnUpgradeWithoutCardsLeadsToTheShop) {
    const Ptr<Scrimlands::GrindSpot>& spot = m_grind;
    const Scrimlands::Tricks grinds = Game::TrickManager().GetGrindTricks(m_sport);
    ASSERT_FALSE(grinds.empty());
    // A trick that the player lacks the cards for.
    Ptr<Trick> lacking;
    for (const Ptr<Trick>& trick : grinds) {
        if (!TrickManager::IsMaxLevel(*trick) &&
            Game::PlayerData().GetTrickCardCount(trick->id) < Game::TrickManager().GetUpgradeRequirement(*trick).cards)
            lacking = trick;
    }
    ASSERT_TRUE(lacking);
    spot->SetTrick(0, lacking);

    const auto view = New<Scrimlands::SpotUI>(spot, Stage(), nullptr, nullptr);
    EXPECT_FALSE(view->UIA()->TimeSlots().BaseElement().Activity());
    Scrimlands::SlotUI& slot = *view->Slots()[0];
    EXPECT_TRUE(slot.UIA()->UpgradeButton().Activity());
    EXPECT_EQ(slot.UIA()->Parameters().m_upgradeButtonColor, Kandrel::Color(Scrimlands::SlotUI::UPGRADE_WAITING_COLOR));
    EXPECT_EQ(slot.UIA()->Parameters().m_currentPower,
              std::to_string(TrickManager::GetTrickScore(*lacking, lacking->GetLevel())));
    EXPECT_EQ(slot.UIA()->Parameters().m_upgradedPower,
              std::to_string(TrickManager::GetTrickScore(*lacking, lacking->GetLevel() + 1)));

    EXPECT_TRUE(slot.UIA()->CallAction("upgrade"));
    ASSERT_TRUE(m_driver.RunUntil([] { return Shortfall() != nullptr; }, 10)) << Report();
    const char* locations[] = {"outOfTricksBmx", "outOfTricksSkate", "outOfTricksFreerun"};
    EXPECT_NE(std::ranges::find(locations, Shortfall()->Location()), std::end(locations));
    Shortfall()->Exit();
    m_driver.Step(2);
}

TEST_F(SpotViewsJourney, TheOverviewTileShowsTheSpotAndAppendsTheCardOfAnEmptiedSlot) {
    const Ptr<Scrimlands::AirSpot>& spot = m_air;
    const int slots = spot->SlotCount();
    const std::vector<Ptr<Trick>> tricks = LongTricks();
    spot->SetTrick(0, tricks[0]);
    int clicks = 0;
    const auto tile = New<Scrimlands::SpotOverviewUI>(Stage(), spot, [&clicks, &spot](Spot& clicked) {
        EXPECT_EQ(&clicked, spot.Get());
        ++clicks;
    });
    Scrimlands::SpotOverviewUIA& uia = *tile->UIA();
    EXPECT_EQ(uia.Parameters().m_name, "Spot " + std::to_string(spot->Index() + 1));
    EXPECT_EQ(uia.Parameters().m_spotMultiplier, fmt::format("{}x", spot->StyleMultiplier()));
    EXPECT_EQ(uia.Parameters().m_spotColor, TrickManager::GetStyleConfig(spot->Style()).color);
    ASSERT_EQ(uia.Cards().ChildCount(), slots);
    const Scrimlands::TrickCardOverviewUIA* placed = tile->Cards()[0].Get();
    EXPECT_EQ(placed->Parameters().m_cardIcon, TrickManager::GetStyleConfig(tricks[0]->style).icon);
    EXPECT_EQ(placed->Parameters().m_iconColor, Kandrel::Color("FFFFFF"));

    Tap(uia.BaseElement());
    EXPECT_EQ(clicks, 1);

    tile->RemoveTrick(tricks[0]);
    EXPECT_EQ(spot->Tricks()[0], tricks[0]) << "the tile leaves the spot alone";
    ASSERT_EQ(uia.Cards().ChildCount(), slots);
    // The emptied slot's card went to the end of the row, until the next update puts the order right.
    EXPECT_EQ(uia.Cards().GetChildAt(slots - 1), tile->Cards()[0]->BaseElement());
    tile->Update();
    EXPECT_EQ(uia.Cards().GetChildAt(slots - 1), tile->Cards()[size_t(slots - 1)]->BaseElement());
}

}  // namespace
}  // namespace Journeys
