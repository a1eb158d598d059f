/*
 * Builds the trick cards, entries, slot cards and info panel over a running game and checks what
 * they show against the values that TrickManager and the trick itself report. Each test first
 * writes an inventory into the stored account, restarts the game so that the login reads it, and
 * only then looks up its tricks and builds views on stages of its own. Presses go either through a
 * real tap or through a view's named action, and upgrades travel to the local backend, so those
 * checks wait until the trick has its new level.
 */
#include "backend/LocalBackend.h"
#include "backend/store/Records.h"
#include "framework/app/App.h"
#include "framework/app/entities/Ecs.h"
#include "framework/app/states/StateTree.h"
#include "framework/app/ui/UIManager.h"
#include "framework/services/accounts/AccountManager.h"
#include "game/hometrack/views/TrickCardViews.h"
#include "game/hometrack/views/TrickInfoUI.h"
#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/timers/TimeIndicators.h"
#include "game/layouts/tokens/CostElementUIA.h"
#include "game/menus/shop/ShopPopups.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/runs/level/Spot.h"
#include "game/runs/level/SpotComponents.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/shell/Game.h"
#include "game/shell/states/RootState.h"
#include "journeys/JourneyFixture.h"

namespace Journeys {
namespace {

using Kandrel::Float2;
using Kandrel::New;
using Kandrel::Ptr;
using Pravix::UIElement;
using Scrimlands::Game;
using Scrimlands::Trick;
using Scrimlands::TrickManager;
using Tolvex::App;

/// Priced by its level, unlike the quick tricks, whose score follows the sport's rank.
constexpr char AIR_TRICK[] = "bmxAirTrickTabletop";
// Has no style, so its card is the one that must keep the default look; the tests own it at the
// highest level.
constexpr char PLAIN_TRICK[] = "bmxAirTrickXUp";
// Left out of each inventory that the tests write, so that it stays at level 0 and shows as
// locked.
constexpr char LACKING_TRICK[] = "bmxAirTrickSuperman";
// A trick of the DARK style without a length, which makes it the case for a hidden time indicator.
constexpr char GRIND_TRICK[] = "bmxGrindTrickFeebleGrind";

/// The trick cards, entries and info panel of the home track, built over the running game at the home track, in
/// front of whatever it shows.
class TrickViewsJourney : public Journey {
protected:
    // A fatal failure here makes GoogleTest skip the test's body, so the tests can take a reached
    // home track for granted.
    void SetUp() override {
        m_host.Start();
        ASSERT_TRUE(ReachHomeTrack()) << Report();
    }

    /// Gives the account these tricks, at these levels with these cards, and this many skill points, then starts
    /// the game again so that it logs in with them.
    void Own(const std::map<std::string, std::pair<int, int>>& tricks, int skillPoints) {
        // The edit changes only the backend's stored account. The running game keeps what it has
        // loaded, which is why the restart below must follow.
        m_host.LocalBackend()->EditAccount(App::AccountManager().PlayerId(), [&](Scrimlands::Backend::Account& a) {
            // Only the listed tricks are written: {1, 1000} sets level 1 with 1000 cards. A trick
            // that is not listed keeps whatever the account already had.
            for (const auto& [id, levelAndCards] : tricks) {
                a.inventory.tricks[id] = levelAndCards.first;
                a.inventory.trickCards[id] = levelAndCards.second;
            }
            a.inventory.skillPoints = skillPoints;
        });
        ASSERT_TRUE(RestartToMainMenu(30)) << Report();
        m_driver.Step(5);
    }

    bool Until(const std::function<bool()>& condition, double seconds = 30) {
        return m_driver.RunUntil(condition, seconds);
    }

    /// A place in front of every layer, the size of a card.
    static UIElement Stage(float x) {
        const UIElement stage = UIElement::Create(App::UI().ErrorElement(), Pravix::FixedSize(300).Pivot(0.5f),
                                                  Pravix::FixedSize(400).Pivot(0.5f));
        // The alignment is a share of the width: 0.2, 0.5 and 0.8 put three cards side by side, so
        // that a tap meant for one does not land on another.
        stage.RulerH<Pravix::FixedSize>().SetAlignment(x);
        return stage;
    }

    /// The shop's answer to a shortfall, when it is open.
    static Scrimlands::OutOfResourcesPopup* Shortfall() {
        // Walks from the root state down through the substates instead of asking for the active
        // one, so the popup is found even with another state on top of it.
        for (Tolvex::State* state = &App::RootState(); state; state = state->SubState())
            if (auto* popup = dynamic_cast<Scrimlands::OutOfResourcesPopup*>(state)) return popup;
        return nullptr;
    }

    static Ptr<Trick> TrickOf(std::string_view id) { return Game::TrickManager().GetTrick(id); }
};

TEST_F(TrickViewsJourney, CardsAndTheInfoPanelFollowAnUpgradeThatThePanelAsksFor) {
    // 100000 skill points and 1000 cards have to pay for both upgrades of this test, from level 1
    // to 2 by the panel and from 2 to 3 by the entry.
    Own({{AIR_TRICK, {1, 1000}}}, 100000);
    const Ptr<Trick> trick = TrickOf(AIR_TRICK);
    const Scrimlands::TrickUpgradeRequirement first = Game::TrickManager().GetUpgradeRequirement(*trick);
    // The checks below rest on these two bounds: a requirement above 0 makes the upgrade visibly
    // take cards, and one below 1000 gives the card a full bar and an upgrade on offer.
    ASSERT_GT(first.cards, 0);
    ASSERT_LT(first.cards, 1000);

    int clicks = 0;
    // The flag chooses what the name line holds: true shows the cards owned over those required,
    // false the trick's name. The callback is optional, and having one is what makes the card take
    // presses.
    const auto counted = New<Scrimlands::TrickCardUI>(trick, Stage(0.2f), true, [&clicks] { ++clicks; });
    const auto named = New<Scrimlands::TrickCardUI>(trick, Stage(0.5f), false);
    // This view is kept through both upgrades, so the later checks read the same card and would
    // miss a change that came only with a rebuilt one.
    Scrimlands::TrickCardUIA& card = *counted->UIA();
    EXPECT_EQ(card.Parameters().m_trickName, fmt::format("1000/{}", first.cards));
    EXPECT_EQ(named->UIA()->Parameters().m_trickName, trick->GetName());
    EXPECT_EQ(card.Parameters().m_level, 1);
    EXPECT_EQ(card.Parameters().m_trickPoints, trick->GetScore().score);
    EXPECT_EQ(card.Parameters().m_trickIcon, trick->GetIcon());
    EXPECT_FLOAT_EQ(card.Parameters().m_levelProgress, 1) << "more cards than required fill the bar";
    EXPECT_TRUE(card.Parameters().m_upgradeAvailable);
    EXPECT_EQ(card.Parameters().m_rarityFrame, TrickManager::GetRarityConfig(trick->rarity).cardFrame);
    const Scrimlands::TrickStyleConfig& wild = TrickManager::GetStyleConfig(Scrimlands::TrickStyle::WILD);
    EXPECT_FALSE(card.Parameters().m_noStyle);
    EXPECT_EQ(card.Parameters().m_styleIcon, wild.icon);
    EXPECT_EQ(card.Parameters().m_styleCorner, wild.iconCorner);
    EXPECT_EQ(card.Parameters().m_styleCardBackground, wild.cardBackground);
    EXPECT_EQ(card.Parameters().m_trickIconColor, wild.cardTrickIconColor);
    // The marks are thresholds on the clock count: a trick with 3 clocks lights the first and the
    // third mark but not the fourth.
    const int clocks = trick->GetClockCount();
    const Scrimlands::TimeIndicatorParams& length = card.TimeIndicator().Parameters();
    EXPECT_EQ(length.m_trickLength1, clocks > 0);
    EXPECT_EQ(length.m_trickLength3, clocks > 2);
    EXPECT_EQ(length.m_trickLength4, clocks > 3);

    // The marks of a selection, a spot and a style match.
    counted->SetSelected(true);
    EXPECT_TRUE(card.Parameters().m_selected);
    EXPECT_TRUE(card.Parameters().m_inUseIconVisible);
    EXPECT_TRUE(card.Parameters().m_upgradeAvailableHighlight);
    // Selected first, so that the check below sees the highlight being switched off and not merely
    // a value that was never set.
    named->SetSelected(true);
    named->SetSelected(false);
    EXPECT_FALSE(named->UIA()->Parameters().m_upgradeAvailableHighlight);
    // There are three states: match, mismatch and none. Passing false marks a mismatch; only
    // RemoveStyleMatch goes back to none.
    counted->SetStyleMatch(false);
    EXPECT_TRUE(card.Parameters().m_styleUnmatched);
    counted->SetStyleMatch(true);
    EXPECT_TRUE(card.Parameters().m_styleMatch);
    EXPECT_FALSE(card.Parameters().m_styleUnmatched) << "never a match and a mismatch at once";
    counted->RemoveStyleMatch();
    EXPECT_FALSE(card.Parameters().m_styleMatch);
    EXPECT_FALSE(card.Parameters().m_styleUnmatched);

    // Only the card with a callback takes the press; the other one lets it through.
    Tap(card.BaseElement());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(named->UIA()->BaseElement().IsInteractable());

    int places = 0, closes = 0;
    const UIElement panelStage =
        UIElement::Create(App::UI().ErrorElement(), Pravix::ContainerSize(), Pravix::ContainerSize());
    const auto info = New<Scrimlands::TrickInfoUI>(panelStage, trick, [&places] { ++places; });
    info->OnClose.Add(info, [&closes] { ++closes; });
    Scrimlands::TrickInfoUIA& panel = *info->UIA();
    EXPECT_EQ(panel.Parameters().m_trickName, trick->GetName());
    EXPECT_EQ(panel.Parameters().m_trickRarity, "COMMON");
    EXPECT_EQ(panel.Parameters().m_headerColor, TrickManager::GetStyleConfig(trick->style).bannerColor);
    // GetTrickScore takes the level as an argument, so the expected powers of levels 1 and 2 do
    // not depend on the level that the trick has at the moment.
    EXPECT_EQ(panel.Parameters().m_currentPower, std::to_string(TrickManager::GetTrickScore(*trick, 1)));
    EXPECT_EQ(panel.Parameters().m_upgradedPower, std::to_string(TrickManager::GetTrickScore(*trick, 2)));
    EXPECT_TRUE(panel.Parameters().m_isNotMaxLevel);
    EXPECT_EQ(panel.CostElement().Parameters().m_amount, std::to_string(first.skillPoints));
    // The flash and this button colour go with an upgrade that can be made; the next test's entry
    // without cards has the flash off and the colour 999999.
    EXPECT_TRUE(panel.ClaimFlash().Parameters().m_enabled);
    EXPECT_EQ(panel.Parameters().m_upgradeButtonColor, Kandrel::Color("FFCF09"));
    ASSERT_TRUE(info->Card());
    EXPECT_FALSE(info->Card()->UIA()->BaseElement().IsInteractable()) << "the panel's card takes no presses";

    // The panel's upgrade goes to the backend; every card of the trick follows without being built again.
    Tap(panel.UpgradeButton());
    // The backend's answer may arrive while the tap is still being played out, so an upgrade under
    // way and one already done both count.
    EXPECT_TRUE(trick->IsUpgrading() || trick->GetLevel() == 2) << "the press asked for the upgrade";
    ASSERT_TRUE(Until([&trick] { return trick->GetLevel() == 2 && !trick->IsUpgrading(); })) << Report();
    m_driver.Step(5);
    // Read again, because the requirement follows the trick's level: this one is for going from
    // level 2 to 3. Had the first been 10 cards, the card's text would go from "1000/10" to "990/"
    // and this number.
    const Scrimlands::TrickUpgradeRequirement second = Game::TrickManager().GetUpgradeRequirement(*trick);
    const int cardsLeft = Game::PlayerData().GetTrickCardCount(AIR_TRICK);
    EXPECT_EQ(cardsLeft, 1000 - first.cards);
    EXPECT_EQ(card.Parameters().m_level, 2);
    EXPECT_EQ(named->UIA()->Parameters().m_level, 2);
    EXPECT_EQ(info->Card()->UIA()->Parameters().m_level, 2);
    EXPECT_EQ(card.Parameters().m_trickPoints, float(TrickManager::GetTrickScore(*trick, 2)));
    EXPECT_EQ(card.Parameters().m_trickName, fmt::format("{}/{}", cardsLeft, second.cards));
    EXPECT_EQ(panel.Parameters().m_currentPower, std::to_string(TrickManager::GetTrickScore(*trick, 2)));

    // An entry of the trick asks for the next level itself and follows the answer.
    const auto entry = New<Scrimlands::TrickEntryUI>(trick, Stage(0.8f), nullptr, nullptr, nullptr);
    entry->UpdateUI();
    EXPECT_EQ(entry->UIA()->Parameters().m_currentPower, std::to_string(TrickManager::GetTrickScore(*trick, 2)));
    EXPECT_EQ(entry->UIA()->CostElement().Parameters().m_icon, "reward_sp");
    EXPECT_TRUE(entry->UIA()->CallAction("upgrade"));
    ASSERT_TRUE(Until([&trick] { return trick->GetLevel() == 3 && !trick->IsUpgrading(); })) << Report();
    m_driver.Step(5);
    EXPECT_EQ(entry->UIA()->Parameters().m_currentPower, std::to_string(TrickManager::GetTrickScore(*trick, 3)));
    EXPECT_EQ(card.Parameters().m_level, 3);
    // The entry follows the trick as well, so it has to be gone before the listeners are checked
    // at the end.
    entry->Destroy();

    EXPECT_TRUE(panel.CallAction("place"));
    EXPECT_TRUE(panel.CallAction("close"));
    EXPECT_EQ(places, 1);
    EXPECT_EQ(closes, 1);

    // Leaving takes every card's subscription with it.
    info->Destroy();
    counted->UIA()->Destroy();
    named->UIA()->Destroy();
    // Leaves a few frames for whatever the destroyed views finish later, before the trick is asked
    // for its listeners.
    m_driver.Step(2);
    // The trick outlives its views here, so a subscription left behind would call into a destroyed
    // card at the next upgrade.
    EXPECT_FALSE(trick->OnUpgrade.HasListeners());
    panelStage.Destroy();
}

TEST_F(TrickViewsJourney, LockedMaxedAndPlacedTricksShowWhatTheyAre) {
    Own({{PLAIN_TRICK, {30, 5}}, {GRIND_TRICK, {1, 0}}}, 0);
    const Ptr<Trick> maxed = TrickOf(PLAIN_TRICK);
    // The expectations for the highest level below mean something only if 30 really is that level.
    ASSERT_TRUE(TrickManager::IsMaxLevel(*maxed));

    const auto card = New<Scrimlands::TrickCardUI>(maxed, Stage(0.2f), true);
    // The text stands in place of the count, although the card was asked for the count and the
    // account holds 5 cards.
    EXPECT_EQ(card->UIA()->Parameters().m_trickName, "MAX LEVEL");
    EXPECT_FALSE(card->UIA()->Parameters().m_upgradeAvailable);
    EXPECT_FLOAT_EQ(card->UIA()->Parameters().m_levelProgress, 1);
    EXPECT_TRUE(card->UIA()->Parameters().m_noStyle) << "a trick without a style keeps the card's own look";
    // Compared with freshly made parameters: without a style, the icon is left at its default.
    EXPECT_EQ(card->UIA()->Parameters().m_styleIcon, Scrimlands::TrickCardParams().m_styleIcon);

    // At the highest level the panel shows both powers and asks for nothing.
    const auto info = New<Scrimlands::TrickInfoUI>(Stage(0.5f), maxed, Kandrel::Action());
    EXPECT_FALSE(info->UIA()->Parameters().m_isNotMaxLevel);
    EXPECT_EQ(info->UIA()->Parameters().m_currentPower, std::to_string(TrickManager::GetTrickScore(*maxed, 30)));
    info->UIA()->CallAction("upgrade");
    // There is no event to wait for when nothing should happen, so a fixed number of steps gives a
    // wrongly sent request the time to show.
    m_driver.Step(10);
    EXPECT_FALSE(maxed->IsUpgrading());
    EXPECT_EQ(maxed->GetLevel(), 30);

    // A grind has no length; a trick that the player lacks is locked and takes no press.
    const auto grind = New<Scrimlands::TrickCardUI>(TrickOf(GRIND_TRICK), Stage(0.8f), false);
    EXPECT_FALSE(grind->UIA()->TimeIndicator().BaseElement().Activity());
    EXPECT_FALSE(grind->UIA()->Parameters().m_noStyle);
    EXPECT_EQ(grind->UIA()->Parameters().m_styleIcon, TrickManager::GetStyleConfig(Scrimlands::TrickStyle::DARK).icon);

    const Ptr<Trick> lacking = TrickOf(LACKING_TRICK);
    ASSERT_EQ(lacking->GetLevel(), 0);
    std::vector<std::string> heard;
    // Makes a callback that records its label and the id of the trick passed to it, such as "place
    // bmxGrindTrickFeebleGrind". It keeps a reference to the list and the bare pointer to the
    // label, which is fine for string literals.
    const auto note = [&heard](const char* what) {
        return [&heard, what](Trick& trick) { heard.push_back(fmt::format("{} {}", what, trick.id)); };
    };
    const auto locked =
        New<Scrimlands::TrickEntryUI>(lacking, Stage(0.5f), note("select"), note("place"), note("remove"));
    locked->UpdateUI();
    Scrimlands::TrickCardUIA& lockedCard = *locked->Card()->UIA();
    // A locked card borrows the marks of a trick in use: the spot's name reads LOCKED and the icon
    // is a lock, so m_inUse alone does not tell that a trick is in a spot.
    EXPECT_TRUE(lockedCard.Parameters().m_inUse);
    EXPECT_EQ(lockedCard.Parameters().m_spotName, "LOCKED");
    EXPECT_EQ(lockedCard.Parameters().m_inUseIcon, "lock_icon");
    EXPECT_FALSE(lockedCard.LevelBar().Activity());
    // The entry was given a select callback, yet the lock wins and the card takes no press.
    EXPECT_FALSE(lockedCard.BaseElement().IsInteractable());
    EXPECT_FALSE(locked->UIA()->Parameters().m_selected);

    // An owned trick in a spot shows the spot; its entry passes the presses on.
    const engine::Entity spotEntity = Tolvex::Ecs::Entities().Create();
    // The entity gets its components before the spot is built over it.
    Tolvex::Ecs::Entities().Add(spotEntity, Scrimlands::AirSpotData{1.2f});
    Tolvex::Ecs::Entities().Add(spotEntity,
                                Scrimlands::SpotData{Scrimlands::SpotType::AIR, Scrimlands::TrickStyle::NONE, 1});
    // The index counts from 0 and the texts from 1, so index 2 reads "SPOT 3" below.
    const auto spot = New<Scrimlands::AirSpot>(2, spotEntity, "home");
    const auto placed =
        New<Scrimlands::TrickEntryUI>(TrickOf(GRIND_TRICK), Stage(0.8f), note("select"), note("place"), note("remove"));
    // The entry receives a bare pointer, so the spot held above has to live as long as the entry
    // shows it.
    placed->SetSpot(spot.Get(), 0);
    EXPECT_EQ(placed->Card()->GetSpot(), nullptr) << "the spot shows only once the entry is brought up to date";
    placed->UpdateUI();
    Scrimlands::TrickCardUIA& placedCard = *placed->Card()->UIA();
    EXPECT_TRUE(placedCard.Parameters().m_inUse);
    EXPECT_EQ(placedCard.Parameters().m_spotName, "SPOT 3");
    EXPECT_EQ(placedCard.Parameters().m_placeText, "In Spot 3");
    EXPECT_EQ(placedCard.Parameters().m_placeIcon, "remove_icon");
    EXPECT_EQ(placed->Card()->GetSpot(), spot.Get());
    EXPECT_EQ(placed->UIA()->Parameters().m_upgradeButtonColor, Kandrel::Color("999999")) << "no cards";
    EXPECT_FALSE(placed->UIA()->ClaimFlash().Parameters().m_enabled);
    Tap(placedCard.BaseElement());
    placed->UIA()->CallAction("place");
    placed->UIA()->CallAction("remove");
    // The whole list is compared, so an extra call, a wrong order or a wrong trick fails. The
    // locked entry writes to the same list and must have added nothing.
    EXPECT_EQ(heard,
              (std::vector<std::string>{fmt::format("select {}", GRIND_TRICK), fmt::format("place {}", GRIND_TRICK),
                                        fmt::format("remove {}", GRIND_TRICK)}));

    // A maxed trick's entry asks for no upgrade past the highest level.
    const auto maxedEntry =
        New<Scrimlands::TrickEntryUI>(maxed, Stage(0.2f), note("select"), note("place"), note("remove"));
    maxedEntry->UpdateUI();
    maxedEntry->UIA()->CallAction("upgrade");
    m_driver.Step(10);
    EXPECT_FALSE(maxed->IsUpgrading());
    // Has to be checked before the last upgrade below, which does open this popup.
    EXPECT_EQ(Shortfall(), nullptr);

    // Unlike SetSpot on the entry, removing the spot on the card itself shows at once, without
    // UpdateUI.
    placed->Card()->RemoveSpot();
    EXPECT_EQ(placed->Card()->GetSpot(), nullptr);
    EXPECT_FALSE(placedCard.Parameters().m_inUse);
    EXPECT_EQ(placedCard.Parameters().m_inUseOverlay, Kandrel::Color("FFFFFF"));
    EXPECT_EQ(placedCard.Parameters().m_placeIcon, "place_icon");

    // Too few cards: the shop is asked for the sport's tricks.
    placed->UIA()->CallAction("upgrade");
    ASSERT_TRUE(Until([] { return Shortfall() != nullptr; })) << Report();
    // The account has no skill points either, but the shop's location is the one for missing
    // tricks.
    EXPECT_EQ(Shortfall()->Location(), "outOfTricksBmx");
}

TEST_F(TrickViewsJourney, ASlotCardShowsTheTrickInItsStyleAndHandsItselfToItsOwner) {
    Own({{AIR_TRICK, {2, 3}}}, 0);
    const Ptr<Trick> trick = TrickOf(AIR_TRICK);
    // Starts as null, so that finding the slot here proves both that the callback ran and which
    // slot it was given.
    Scrimlands::TrickCardSlotUI* clicked = nullptr;
    const auto slot = New<Scrimlands::TrickCardSlotUI>(
        trick, Stage(0.5f), [&clicked](Scrimlands::TrickCardSlotUI& which) { clicked = &which; });
    // Refers into the slot's view, so it is read only before the slot is destroyed.
    const Scrimlands::TrickCardSlotParams& shown = slot->UIA()->Parameters();
    const Scrimlands::TrickStyleConfig& wild = TrickManager::GetStyleConfig(Scrimlands::TrickStyle::WILD);
    EXPECT_EQ(shown.m_trickName, trick->GetName());
    EXPECT_EQ(shown.m_trickPoints, trick->GetScore().score);
    EXPECT_EQ(shown.m_maxSize, 280);
    EXPECT_TRUE(shown.m_filledSlot);
    EXPECT_FALSE(shown.m_noStyle);
    // The slot carries the style's localization id, not a translated text.
    EXPECT_EQ(shown.m_styleName, wild.localizationId);
    EXPECT_EQ(shown.m_styleIcon, wild.icon);
    EXPECT_EQ(shown.m_styleFrame, wild.cardFrame);
    EXPECT_EQ(shown.m_styleBackground, wild.cardBackground);
    EXPECT_EQ(shown.m_styleBorderColor, wild.cardBorderColor);
    Tap(slot->UIA()->BaseElement());
    EXPECT_EQ(clicked, slot.Get());
    slot->Destroy();
    // The slot can still be asked because the pointer here keeps the object after its view is
    // gone.
    EXPECT_TRUE(slot->IsDestroyed());
}

}  // namespace
}  // namespace Journeys
