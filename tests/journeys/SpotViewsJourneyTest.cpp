#include "framework/app/App.h"
#include "framework/app/camera/CameraManager.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/UIManager.h"
#include "game/hometrack/views/SpotViews.h"
#include "game/hometrack/views/TrickCardViews.h"
#include "game/layouts/timers/TimeIndicators.h"
#include "game/menus/shop/ShopPopups.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/level/Spot.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/shell/Game.h"
#include "journeys/JourneyFixture.h"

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

/// Two clocks of air time, for three slots.
constexpr float TWO_CLOCKS = TrickManager::SPOT_AIR_TIME_MARGIN + 1.1f;
constexpr int SLOTS = 3;

/// The spot and slot views of the lobby, built over the running game at the home track for spots of its own.
class SpotViewsJourney : public Journey {
protected:
    void SetUp() override {
        m_host.Start();
        ASSERT_TRUE(ReachHomeTrack()) << Report();
        m_driver.Step(5);
        m_sport = Game::SelectedSport();
    }

    /// A spot entity with the data that spots read.
    static engine::Entity SpotEntity(Scrimlands::SpotType type, Scrimlands::TrickStyle style) {
        const engine::Entity entity = Tolvex::Ecs::Entities().Create();
        if (type == Scrimlands::SpotType::AIR) Tolvex::Ecs::Entities().Add(entity, Scrimlands::AirSpotData{TWO_CLOCKS});
        if (type == Scrimlands::SpotType::GRIND) Tolvex::Ecs::Entities().Add(entity, Scrimlands::GrindSpotData{});
        Tolvex::Ecs::Entities().Add(entity, Scrimlands::SpotData{type, style, SLOTS});
        return entity;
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

    void Tap(UIElement element) {
        m_driver.Step(2);
        const Float2 center = element.ScreenCenter();
        m_driver.TapAt({center.x, center.y});
        m_driver.Step(2);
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
};

TEST_F(SpotViewsJourney, AnAirSpotCountsItsClocksAndItsSlotsSelectAndRemove) {
    const auto spot = New<Scrimlands::AirSpot>(1, SpotEntity(Scrimlands::SpotType::AIR, Scrimlands::TrickStyle::NONE),
                                               "home", m_sport);
    ASSERT_EQ(spot->GetClockCount(), 2);
    const std::vector<Ptr<Trick>> tricks = LongTricks();
    ASSERT_GE(tricks.size(), 2u);
    spot->SetTrick(0, tricks[0]);
    spot->SetTrick(1, tricks[1]);
    const int used = tricks[0]->GetClockCount() + tricks[1]->GetClockCount();
    ASSERT_GT(used, 2);

    std::vector<Scrimlands::SlotUI*> selected;
    std::vector<Ptr<Trick>> removed;
    const auto view = New<Scrimlands::SpotUI>(
        spot, Stage(), [&selected](Scrimlands::SlotUI& slot) { selected.push_back(&slot); },
        [&removed](const Ptr<Trick>& trick) { removed.push_back(trick); });
    Scrimlands::SpotUIA& banner = *view->UIA();
    EXPECT_EQ(banner.Parameters().m_name, "Spot 2");
    EXPECT_FALSE(banner.BaseElement().IsInteractable());
    ASSERT_EQ(view->Slots().size(), size_t(SLOTS));
    EXPECT_EQ(banner.List().ChildCount(), SLOTS);

    // More clocks used than the spot has: both of its clocks are used, and the rest are red.
    Scrimlands::TimeSlotsUIA& clocks = banner.TimeSlots();
    EXPECT_EQ(IconColors(clocks.Icons()), std::vector<Kandrel::Color>(2, Scrimlands::TimeIconParams{}.m_iconColor));
    EXPECT_TRUE(clocks.Parameters().m_warning);
    EXPECT_EQ(IconColors(clocks.IconsOver()),
              std::vector<Kandrel::Color>(size_t(used - 2), Kandrel::Color(Scrimlands::SpotUI::MISSING_CLOCK_COLOR)));

    // The banner hangs over the spot, higher in the overview.
    m_driver.Step(2);
    const auto hangsAt = [&](float offset) {
        const auto screen = App::CameraManager().WorldToScreenPoint(spot->Position() + engine::float3(0, offset, 0));
        return Float2(screen.x, screen.y);
    };
    EXPECT_NEAR(banner.BaseElement().ScreenCenter().x, hangsAt(Scrimlands::SpotUI::Y_OFFSET).x, 1);
    view->UpdateYOffset(Scrimlands::SpotUI::SelectionState::Overview);
    EXPECT_FLOAT_EQ(view->YOffset(), Scrimlands::SpotUI::OVERVIEW_Y_OFFSET);

    // The empty slot shows the empty card of no style, and a press selects it.
    Scrimlands::SlotUI& empty = *view->Slots()[2];
    ASSERT_TRUE(empty.EmptySlot());
    EXPECT_FALSE(empty.UIA()->RemoveButton().Activity());
    Tap(empty.EmptySlot()->BaseElement());
    EXPECT_EQ(selected, std::vector<Scrimlands::SlotUI*>{&empty});
    EXPECT_TRUE(empty.IsSelected());
    EXPECT_TRUE(empty.UIA()->Parameters().m_selected);
    EXPECT_FALSE(empty.EmptySlot()->BaseElement().Interactability());
    empty.Deselect();
    EXPECT_TRUE(empty.EmptySlot()->BaseElement().Interactability());
    // A trick put into the empty slot brings its buttons back; taken out again, they go.
    empty.SetTrick(tricks[1]);
    EXPECT_TRUE(empty.TrickCard());
    EXPECT_TRUE(empty.UIA()->RemoveButton().Activity());
    empty.SetTrick(nullptr);
    EXPECT_FALSE(empty.UIA()->RemoveButton().Activity());

    // A selected slot with a trick offers its removal; the spot view takes the trick off and counts again.
    Scrimlands::SlotUI& first = *view->Slots()[0];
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
    const int left = tricks[1]->GetClockCount();
    EXPECT_EQ(clocks.Parameters().m_warning, left > 2);
    EXPECT_EQ(clocks.Icons().ChildCount(), 2);
    EXPECT_EQ(clocks.IconsOver().ChildCount(), std::max(0, left - 2));
    // A trick that is not on the spot changes nothing.
    view->RemoveTrick(tricks[0]);
    EXPECT_EQ(spot->Tricks()[1], tricks[1]);
}

TEST_F(SpotViewsJourney, AGroundSpotHidesItsClocksAndAnUpgradeWithoutCardsLeadsToTheShop) {
    const auto spot = New<Scrimlands::GrindSpot>(
        0, SpotEntity(Scrimlands::SpotType::GRIND, Scrimlands::TrickStyle::NONE), "home", m_sport);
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
    const auto spot = New<Scrimlands::AirSpot>(2, SpotEntity(Scrimlands::SpotType::AIR, Scrimlands::TrickStyle::WILD),
                                               "home", m_sport);
    const std::vector<Ptr<Trick>> tricks = LongTricks();
    spot->SetTrick(0, tricks[0]);
    int clicks = 0;
    const auto tile = New<Scrimlands::SpotOverviewUI>(Stage(), spot, [&clicks, &spot](Spot& clicked) {
        EXPECT_EQ(&clicked, spot.Get());
        ++clicks;
    });
    Scrimlands::SpotOverviewUIA& uia = *tile->UIA();
    EXPECT_EQ(uia.Parameters().m_name, "Spot 3");
    EXPECT_EQ(uia.Parameters().m_spotMultiplier, "2x");
    EXPECT_EQ(uia.Parameters().m_spotColor, TrickManager::GetStyleConfig(Scrimlands::TrickStyle::WILD).color);
    ASSERT_EQ(uia.Cards().ChildCount(), SLOTS);
    const Scrimlands::TrickCardOverviewUIA* placed = tile->Cards()[0].Get();
    EXPECT_EQ(placed->Parameters().m_cardIcon, TrickManager::GetStyleConfig(tricks[0]->style).icon);
    EXPECT_EQ(placed->Parameters().m_iconColor, Kandrel::Color("FFFFFF"));

    Tap(uia.BaseElement());
    EXPECT_EQ(clicks, 1);

    tile->RemoveTrick(tricks[0]);
    EXPECT_EQ(spot->Tricks()[0], tricks[0]) << "the tile leaves the spot alone";
    ASSERT_EQ(uia.Cards().ChildCount(), SLOTS);
    // The emptied slot's card went to the end of the row, until the next update puts the order right.
    EXPECT_EQ(uia.Cards().GetChildAt(SLOTS - 1), tile->Cards()[0]->BaseElement());
    tile->Update();
    EXPECT_EQ(uia.Cards().GetChildAt(SLOTS - 1), tile->Cards()[2]->BaseElement());
}

}  // namespace
}  // namespace Journeys
