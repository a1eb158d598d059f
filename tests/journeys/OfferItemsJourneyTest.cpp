// The views of what an offer grants, built over the running game for each kind of item, as an offer of the shop
// builds them.

#include "backend/store/Records.h"
#include "framework/app/App.h"
#include "framework/app/localization/LocalizationManager.h"
#include "framework/app/ui/UIManager.h"
#include "game/hometrack/model/HomeTrackManager.h"
#include "game/layouts/customisation/ZVContentCustomizeGridItemUIA.h"
#include "game/layouts/rewards/RewardItems.h"
#include "game/layouts/rewards/RewardTrackCard.h"
#include "game/layouts/run/TrickCardIngameUIA.h"
#include "game/layouts/track/overview/ZVContainerTrickUIA.h"
#include "game/meta/cosmetics/Cosmetic.h"
#include "game/meta/cosmetics/PlayerCustomizationsManager.h"
#include "game/meta/gacha/GachaData.h"
#include "game/meta/gacha/GachaManager.h"
#include "game/meta/offers/ZVItem.h"
#include "game/meta/player/PlayerDataManager.h"
#include "game/meta/rewards/Rewards.h"
#include "game/runs/scoring/Trick.h"
#include "game/runs/scoring/TrickManager.h"
#include "game/shell/Game.h"
#include "journeys/ScreensJourney.h"
#include "support/engine/LogCapture.h"
#include "ui/core/assemblies/UIAssembly.h"

namespace Journeys {
namespace {

using Kandrel::Ptr;
using Pravix::UIElement;
using Scrimlands::Game;
using Scrimlands::ZVItem;
using Tolvex::App;

// Each test fills one kind of item data, hands it to Build, and reads the parameters of the layout
// that ZVItem left on the shelf. Expected texts and images mostly come from the same managers and
// helpers that the game offers, so the tests follow the configuration. Build replaces both m_shelf
// and m_built, so a layout it returned may be used only until the next Build, and m_built speaks
// only of the latest one.
class OfferItemsJourney : public ScreensJourney {
protected:
    // The shelf hangs under the error element, not under a screen, so the test removes it itself.
    // The check covers a test that stopped at an assertion before its first Build.
    void TearDown() override {
        if (m_shelf) m_shelf.Destroy();
    }

    /// Builds the view of the item on a shelf of its own, and returns the layout that it built, if any.
    template <class Layout>
    Layout* Build(const Scrimlands::ItemResponseData& item) {
        // The shelf of the previous call goes first, which lets a test call Build in a loop
        // without the earlier views being counted again.
        if (m_shelf) m_shelf.Destroy();
        m_shelf = UIElement::Create(App::UI().ErrorElement(), Pravix::FixedSize(300), Pravix::FixedSize(400));
        // The ZVItem is a temporary that is gone at the end of this statement. What the tests look
        // at is what its constructor attached under the shelf.
        ZVItem(m_shelf, item);
        // The game advances one step before the shelf is read, so the parameters are those seen
        // after an update.
        m_driver.Step(1);
        // Counts direct children that carry a layout of any type. With a null result, 0 means that
        // nothing was built, while 1 means that a layout of another type was.
        m_built = 0;
        for (UIElement child : m_shelf.Children()) m_built += child.Assembly() ? 1 : 0;
        // The cast also accepts classes derived from Layout, and the first match wins. A child
        // without an assembly gives null and is passed over.
        for (UIElement child : m_shelf.Children())
            if (auto* layout = dynamic_cast<Layout*>(child.Assembly())) return layout;
        return nullptr;
    }

    // An id without a string comes back unchanged, so an expectation built with this is the raw id
    // when no translation exists.
    static std::string Localized(const std::string& id) {
        return App::LocalizationManager().GetString(id).value_or(id);
    }

    UIElement m_shelf;
    /// The layouts that the last view put on its shelf.
    int m_built = 0;
};

TEST_F(OfferItemsJourney, ResourcesAndTokensAreRewardTilesWithTheirNameImageAndAmount) {
    Scrimlands::ProgressionUnlockItemResponseData pass;
    pass.progressionId = "seasonTrack";
    Scrimlands::GachaItemResponseData box;
    box.id = "box_points";
    // Equal bounds are expected to read as one number, here "1". The tickets below have 2 and 5
    // and are expected to read "2 - 5".
    box.minAmount = box.maxAmount = 1;
    Scrimlands::TrackTokenItemResponseData token;
    token.style = "wild";
    token.minAmount = token.maxAmount = 3;
    Scrimlands::EnergyItemResponseData tickets;
    tickets.resourceId = "jamTickets";
    tickets.minAmount = 2;
    tickets.maxAmount = 5;
    Scrimlands::BasicItemResponseData gems;
    gems.category = "resource";
    gems.resourceId = "gems";
    gems.minAmount = gems.maxAmount = 50;
    // The table below dereferences this for the expected name and image, so the test must stop
    // here if the box is not configured.
    const Scrimlands::GachaData* gacha = Game::GachaManager().GetGachaData("box_points");
    ASSERT_TRUE(gacha);

    // The item is held by pointer to its base, so one table can cover all five kinds. The
    // pointed-to locals must outlive the table. An empty amount means that the amount text is not
    // compared.
    struct Case {
        const Scrimlands::ItemResponseData* item;
        bool nameVisible;
        std::string name, image;
        bool amountVisible;
        std::string amount;
    };
    // Visibility and text are separate expectations: the pass hides its name but must still carry
    // it, and the box hides its amount but must still carry "1".
    const Case cases[] = {
        {&pass, false, Localized("seasonTrack"), "images/tokens/token_premium_pass", false, {}},
        {&box, true, gacha->GetName(), gacha->GetImage(), false, "1"},
        {&token, true, Localized("wild"), "images/tokens/wild", true, "3"},
        {&tickets, true, Localized("jamTickets"), "images/tokens/token_jam_ticket", true, "2 - 5"},
        {&gems, true, Localized("gems"), Scrimlands::Rewards::GetIcon("resource", "gems"), true, "50"},
    };
    for (const Case& c : cases) {
        const auto* tile = Build<Scrimlands::ZVRewardItemUIA>(*c.item);
        ASSERT_TRUE(tile) << typeid(*c.item).name();
        EXPECT_EQ(m_built, 1);
        const Scrimlands::ZVRewardItemParams& shown = tile->Parameters();
        EXPECT_EQ(shown.m_itemNameVisible, c.nameVisible) << c.name;
        EXPECT_EQ(shown.m_itemNameString, c.name);
        EXPECT_EQ(shown.m_itemImage, c.image) << c.name;
        EXPECT_EQ(shown.m_itemAmountVisible, c.amountVisible) << c.name;
        if (!c.amount.empty()) {
            EXPECT_EQ(shown.m_itemAmountString, c.amount) << c.name;
        }
    }
}

TEST_F(OfferItemsJourney, ATrickCardIsNewUntilUnlockedAndATrickWithoutAnIdIsThePlaceholder) {
    const std::string owned = Game::TrickManager().GetAirTricks(Game::SelectedSport()).front()->id;
    // The trick goes into the account's inventory, and the unlocked list is read only after the
    // restart. The id was copied into a string, so it does not depend on trick objects from before
    // it.
    EditAndRestart([&](Scrimlands::Backend::Account& account) { account.inventory.tricks[owned] = 1; });
    const std::vector<std::string> unlocked = Game::PlayerData().UnlockedTricks();
    // A count of exactly 1 rules out a duplicate as well as a missing entry, and it guarantees
    // that the list has a front for the next line.
    ASSERT_EQ(std::ranges::count(unlocked, owned), 1);
    const Ptr<Scrimlands::Trick> known = Game::TrickManager().FindTrick(unlocked.front());
    Ptr<Scrimlands::Trick> unknown;
    // Keeps the first air trick of the selected sport that is not in the unlocked list; later ones
    // are ignored once it is set.
    for (const Ptr<Scrimlands::Trick>& trick : Game::TrickManager().GetAirTricks(Game::SelectedSport())) {
        if (!unknown && std::ranges::find(unlocked, trick->id) == unlocked.end()) unknown = trick;
    }
    // Both are needed, or the new-item flag would be checked in one direction only.
    ASSERT_TRUE(known && unknown);

    for (const Ptr<Scrimlands::Trick>& trick : {known, unknown}) {
        Scrimlands::TrickCardItemResponseData card;
        card.id = trick->id;
        card.minAmount = card.maxAmount = 4;
        const auto* tile = Build<Scrimlands::ZVRewardItemTrickCardUIA>(card);
        ASSERT_TRUE(tile) << trick->id;
        EXPECT_EQ(tile->Parameters().m_itemNameString, trick->GetName());
        EXPECT_TRUE(tile->Parameters().m_itemNameVisible);
        EXPECT_EQ(tile->Parameters().m_itemImage, trick->GetIcon());
        EXPECT_TRUE(tile->Parameters().m_itemAmountVisible);
        EXPECT_EQ(tile->Parameters().m_itemAmountString, "4");
        // Compares pointers, so the flag is expected to be false for the first trick of the loop
        // and true for the second.
        EXPECT_EQ(tile->Parameters().m_newItem, trick == unknown) << trick->id;
        const Scrimlands::TrickCardIngameUIA& ingame = tile->TrickCardIngame();
        EXPECT_EQ(ingame.Parameters().m_trickIcon, trick->GetIcon());
        // NONE and ANY both count as having no style to show, although the style icon is still
        // compared for them.
        EXPECT_EQ(ingame.Parameters().m_noStyle,
                  trick->style == Scrimlands::TrickStyle::NONE || trick->style == Scrimlands::TrickStyle::ANY);
        EXPECT_EQ(ingame.Parameters().m_styleIcon, Scrimlands::Rewards::GetTrickStyleIcon(trick->style));
        EXPECT_FALSE(ingame.Parameters().m_pointsVisible);
    }

    // The id is left unset, which is the case where the name and image of "temp" are expected. The
    // amount of 1 is hidden here, while the 4 above was shown.
    Scrimlands::TrickCardItemResponseData blank;
    blank.minAmount = blank.maxAmount = 1;
    const auto* tile = Build<Scrimlands::ZVRewardItemTrickCardUIA>(blank);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->Parameters().m_itemNameString, Localized("temp"));
    EXPECT_EQ(tile->Parameters().m_itemImage, Scrimlands::Rewards::GetTrickImage("temp"));
    EXPECT_FALSE(tile->Parameters().m_itemAmountVisible);
    EXPECT_TRUE(tile->TrickCardIngame().Parameters().m_noStyle);
    EXPECT_EQ(tile->TrickCardIngame().Parameters().m_styleIcon,
              Scrimlands::Rewards::GetTrickStyleIcon(Scrimlands::TrickStyle::NONE));
}

TEST_F(OfferItemsJourney, ATrackPieceShowsItsSpotsAndACosmeticItsSlot) {
    // The sport's piece with the most spots.
    const Scrimlands::TrackPieceResponseData* chosen = nullptr;
    // The comparison is strict, so the first piece wins a tie: with 2, 5 and 5 spots the second is
    // chosen.
    for (const auto& [id, piece] : Game::HomeTrackManager().GetTrackPieceConfigData())
        if (piece.sport == Game::SelectedSport() && (!chosen || piece.spots.size() > chosen->spots.size()))
            chosen = &piece;
    // A piece without spots would let the slot count below pass as 0 equal to 0.
    ASSERT_TRUE(chosen && !chosen->spots.empty());
    const Scrimlands::Rewards::TrackPieceInfo info(*chosen);
    Scrimlands::TrackPieceItemResponseData piece;
    piece.id = chosen->id;
    piece.minAmount = piece.maxAmount = 1;
    const auto* tile = Build<Scrimlands::ZVRewardItemTrackPieceUIA>(piece);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->Parameters().m_itemNameString, info.localizedName);
    EXPECT_TRUE(tile->Parameters().m_itemNameVisible);
    EXPECT_FALSE(tile->Parameters().m_itemAmountVisible);
    EXPECT_EQ(tile->Parameters().m_itemOwned, info.isOwned);
    const Scrimlands::ZVContainerRewardTrackCardUIA* card = nullptr;
    for (UIElement child : tile->CardContainer().Children())
        if (auto* found = dynamic_cast<Scrimlands::ZVContainerRewardTrackCardUIA*>(child.Assembly())) card = found;
    ASSERT_TRUE(card);
    // The name is expected on the tile, as checked above, and not a second time on the card inside
    // it.
    EXPECT_FALSE(card->Parameters().m_trackSetNameVisible);
    EXPECT_FALSE(card->Parameters().m_trackPieceNameVisible);
    // Beside the card's own empty holder, a holder with a slot for each spot.
    size_t slots = 0;
    // Slots sit two levels down, inside the holders. An empty holder adds nothing, so a piece with
    // 3 spots gives 0 + 3 = 3.
    for (UIElement holder : card->SlotList().Children())
        for (UIElement slot : holder.Children())
            slots += dynamic_cast<Scrimlands::ZVContainerTrickUIA*>(slot.Assembly()) ? 1 : 0;
    EXPECT_EQ(slots, chosen->spots.size());

    // A piece that the configuration does not know shows nothing.
    piece.id = "no_such_piece";
    // Only the id differs from the item that was built above. This call destroys the earlier
    // shelf, so tile and card must not be used from here on.
    EXPECT_FALSE(Build<Scrimlands::ZVRewardItemTrackPieceUIA>(piece));
    EXPECT_EQ(m_built, 0);

    // Cosmetics: the slot names the tile, with the sport for sport equipment.
    const Scrimlands::Cosmetic* equipment = nullptr;
    const Scrimlands::Cosmetic* other = nullptr;
    for (const Scrimlands::Cosmetic& cosmetic : Game::PlayerCustomizationsManager().Cosmetics()) {
        // Equipment without a sport is skipped, because the expected header below dereferences the
        // sport.
        if (cosmetic.slot == Scrimlands::CharacterVisualSlot::SPORT_EQUIPMENT && cosmetic.sport && !equipment)
            equipment = &cosmetic;
        if (cosmetic.slot != Scrimlands::CharacterVisualSlot::SPORT_EQUIPMENT && !other) other = &cosmetic;
    }
    ASSERT_TRUE(equipment && other);
    for (const Scrimlands::Cosmetic* cosmetic : {equipment, other}) {
        Scrimlands::CosmeticItemResponseData item;
        item.id = cosmetic->id;
        const auto* shown = Build<Scrimlands::ZVRewardItemCosmeticUIA>(item);
        ASSERT_TRUE(shown) << cosmetic->id;
        EXPECT_EQ(shown->Parameters().m_itemNameString, Localized(cosmetic->id));
        EXPECT_TRUE(shown->Parameters().m_itemNameVisible);
        const Scrimlands::ZVContentCustomizeGridItemUIA* grid = nullptr;
        for (UIElement child : shown->AspectRatioContainer().Children())
            if (auto* found = dynamic_cast<Scrimlands::ZVContentCustomizeGridItemUIA*>(child.Assembly())) grid = found;
        ASSERT_TRUE(grid);
        // The header is compared as a localization id, not as translated text. Equipment joins the
        // prefix and the sport's enum name; the other cosmetic uses its slot's enum name alone.
        const std::string header = cosmetic == equipment ? "SPORT_EQUIPMENT_" + engine::EnumName(*cosmetic->sport)
                                                         : engine::EnumName(cosmetic->slot);
        EXPECT_EQ(grid->ZVTextHeader().Parameters().m_textLocaId, header);
        EXPECT_EQ(grid->Parameters().m_itemImage, cosmetic->icon);
        EXPECT_EQ(grid->Parameters().m_brandLogoVisible, !cosmetic->brandLogo.empty());
    }

    // One that the catalogue does not know: a line in the log, and no view.
    Testing::LogCapture log;
    Scrimlands::CosmeticItemResponseData missing;
    missing.id = "no_such_cosmetic";
    // The log capture has to exist before this call, since the error is expected while the view is
    // being built.
    EXPECT_FALSE(Build<Scrimlands::ZVRewardItemCosmeticUIA>(missing));
    EXPECT_EQ(m_built, 0);
    EXPECT_TRUE(log.Contains("No cosmetic data found for no_such_cosmetic", engine::LogLevel::ERROR)) << log.Text();
}

TEST_F(OfferItemsJourney, AKindWithoutAViewIsNamedInTheLogAndLeavesTheOfferWhole) {
    // Opened before Build so that it catches the error logged during construction.
    Testing::LogCapture log;
    Scrimlands::MentorTokenItemResponseData mentor;
    mentor.minAmount = mentor.maxAmount = 2;
    // A plain tile stands in for it, so that the rest of the offer is still built.
    EXPECT_TRUE(Build<Scrimlands::ZVRewardItemUIA>(mentor));
    EXPECT_EQ(m_built, 1);
    // This text is the start of the one checked next. If only the next check fails, the message
    // was logged but names the type differently.
    EXPECT_TRUE(log.Contains("Shop item for ", engine::LogLevel::ERROR)) << log.Text();
    EXPECT_TRUE(log.Contains("Shop item for MentorTokenItemResponseData is not implemented", engine::LogLevel::ERROR))
        << log.Text();
}

}  // namespace
}  // namespace Journeys
