/*
 * Builds the bonus widget, and the row that pairs it with a season button, on a test screen, then
 * checks which parts are active, how they are drawn and which actions a tap fires. Elements are
 * reached by walking named paths down from the base element, since several parts share a name at
 * different depths. Each test makes its own context and widget, changes parameters, and reads the
 * result back from the live elements. A layout step comes before the taps.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/menu/TopBarWidgets.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"

namespace Scrimlands {
namespace {

using Testing::Descend;

struct BonusParts {
    UIElement container, ring, secondBar, flash, claim, label;
};

// Two elements are both called "Progress Bar": the ring's sits under "Round", the second bar's
// directly under the container's own "Progress Bar Container". Full paths keep the two apart.
// "Flash" and "Claim" hang from the filler inside the ring, while the label hangs from the base
// element, outside the container.
BonusParts PartsOf(const BonusProgressionUIA& bonus) {
    const UIElement container = Descend(bonus.BaseElement(), {"Bonus Container"});
    const UIElement filler = Descend(container, {"Progress Bar", "Round", "Filler"});
    return {container,
            Descend(container, {"Progress Bar", "Round", "Progress Bar Container", "Progress Bar"}),
            Descend(container, {"Progress Bar Container", "Progress Bar"}),
            Descend(filler, {"Flash"}),
            Descend(filler, {"Claim"}),
            Descend(bonus.BaseElement(), {"Bonus Progression Text"})};
}

TEST(BonusProgression, ShowsItsProgressUntilABonusWaitsThenItsClaimParts) {
    Testing::UITestContext ui;
    const auto bonus = New<BonusProgressionUIA>(ui.Screen());
    const BonusParts parts = PartsOf(*bonus);
    ui.Step();

    for (UIElement bar : {parts.ring, parts.secondBar}) {
        EXPECT_TRUE(bar.IsActive());
        // The fill is the image at index 1 of each bar, so reordering the graphics on a bar would
        // make this read a different image.
        EXPECT_FLOAT_EQ(Testing::Part<Image>(bar, 1).GetFillAmount(), 0.79f);
        EXPECT_EQ(Testing::Part<Image>(bar, 1).GetColor(), Color("00FFFF"));
    }
    for (UIElement claimPart : {parts.flash, parts.claim, parts.label}) EXPECT_FALSE(claimPart.IsActive());

    bonus->SetParameterClaimVisible(true);
    for (UIElement claimPart : {parts.flash, parts.claim, parts.label}) EXPECT_TRUE(claimPart.IsActive());
    bonus->SetParameterClaimVisible(false);
    for (UIElement claimPart : {parts.flash, parts.claim, parts.label}) EXPECT_FALSE(claimPart.IsActive());

    // The progress switch reaches the ring alone; the second bar stays active whatever the ring
    // does.
    bonus->SetParameterProgressVisible(false);
    EXPECT_FALSE(parts.ring.IsActive());
    EXPECT_TRUE(parts.secondBar.IsActive());

    // One amount and one colour feed both bars, including the ring that was just switched off, so
    // an inactive part still takes new values.
    bonus->SetParameterBonusProgressionAmount(0.25f);
    bonus->SetParameterBarColor("FF0000");
    for (UIElement bar : {parts.ring, parts.secondBar}) {
        EXPECT_FLOAT_EQ(Testing::Part<Image>(bar, 1).GetFillAmount(), 0.25f);
        EXPECT_EQ(Testing::Part<Image>(bar, 1).GetColor(), Color("FF0000"));
    }
}

TEST(BonusProgression, HangsTheHalvesOfItsRoundCapsFromTheTop) {
    Testing::UITestContext ui;
    const auto bonus = New<BonusProgressionUIA>(ui.Screen());
    const UIElement round = Descend(bonus->BaseElement(), {"Bonus Container", "Progress Bar", "Round"});
    // Each path is walked one name at a time from "Round", so {"L", "Fill L"} checks the fill
    // inside the left half. Ratio 0.5 makes a cap half as wide as it is high, and the vertical
    // pivot and alignment of 1 pin it to the top.
    for (const auto& path :
         std::vector<std::vector<std::string_view>>{{"L"}, {"L", "Fill L"}, {"R"}, {"R", "Fill R"}}) {
        UIElement cap = round;
        for (std::string_view name : path) cap = Descend(cap, {name});
        EXPECT_FLOAT_EQ(cap.RulerH<AspectRatio>().Ratio(), 0.5f) << path.back();
        EXPECT_FLOAT_EQ(cap.RulerH<AspectRatio>().Pivot(), 0.5f) << path.back();
        EXPECT_FLOAT_EQ(cap.RulerH<AspectRatio>().Alignment(), 0.5f) << path.back();
        EXPECT_FLOAT_EQ(cap.RulerV<ContainerSize>().Pivot(), 1) << path.back();
        EXPECT_FLOAT_EQ(cap.RulerV<ContainerSize>().Alignment(), 1) << path.back();
    }

    // The style icons draw their own colours; their gradient is stored, not used.
    const UIElement container = Descend(bonus->BaseElement(), {"Bonus Container"});
    const UIElement ring = Descend(round, {"Progress Bar Container"});
    for (UIElement icon : {Descend(ring, {"Icon Container"}), Descend(ring, {"Icon Container", "Icon"}),
                           Descend(container, {"Progress Bar Container", "Bonus Progression Icon"})}) {
        EXPECT_FALSE(Testing::Part<Image>(icon).GetUsingGradient()) << icon.Name();
        EXPECT_EQ(Testing::Part<Image>(icon).GetFrameName(), "style_icon_mini_dark") << icon.Name();
    }
}

TEST(BonusProgression, SendsItsClaimFromTheContainerThoughItsBaseTakesNoTaps) {
    Testing::UITestContext ui;
    const auto bonus = New<BonusProgressionUIA>(ui.Screen());
    // The callback captures by value, so the counter lives behind a shared pointer: the copy
    // inside the action and the one read here point at the same int.
    const auto claims = std::make_shared<int>(0);
    bonus->SetAction("claim_bonus_game", [=] { ++*claims; });
    ui.Step();

    EXPECT_FALSE(bonus->BaseElement().IsInteractable());
    ui.Tap(PartsOf(*bonus).container);
    EXPECT_EQ(*claims, 1);
    // The tap counts with the claim parts hidden as well as shown: the total goes from 1 to 2, one
    // claim for each tap.
    bonus->SetParameterClaimVisible(true);
    ui.Step();
    ui.Tap(PartsOf(*bonus).container);
    EXPECT_EQ(*claims, 2);
}

TEST(BonusAndSeason, PassesOnTheKeysOfItsSeasonButtonAndBonusWidget) {
    Testing::UITestContext ui;
    const auto row = New<BonusAndSeasonUIA>(ui.Screen());
    // Both actions append to one string, so the final text proves the order of the taps as well as
    // that each key reached its own callback.
    const auto heard = std::make_shared<std::string>();
    row->SetAction("open_season_progress", [=] { *heard += "season "; });
    row->SetAction("claim_bonus_game", [=] { *heard += "bonus"; });
    ui.Step();

    EXPECT_EQ(row->SeasonButton().BaseElement().Name(), "Season Button");
    ui.Tap(row->SeasonButton().BaseElement());
    ui.Tap(Descend(row->BonusProgression().BaseElement(), {"Bonus Container"}));
    EXPECT_EQ(*heard, "season bonus");
}

}  // namespace
}  // namespace Scrimlands
