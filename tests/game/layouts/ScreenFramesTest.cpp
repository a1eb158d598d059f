/*
 * Checks the frames that hold whole screens or popups: loading, mentor progression, season
 * progression and missions. The tests look at which children a frame creates, in what order they
 * stand, and how the layout sizes them. Structure and texts can be read right after construction,
 * while positions and sizes are read after ui.Step(). Elements are reached through the layouts'
 * accessors or by walking child names with Descend.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/mentors/MentorPage.h"
#include "game/layouts/missions/MissionsContainers.h"
#include "game/layouts/seasons/SeasonContainers.h"
#include "game/layouts/startup/ZVContainerLoadingUIA.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Part;

TEST(LoadingContainer, BuildsEveryStepAtOnceAndPutsAwayItsLogoAlone) {
    Testing::UITestContext ui;
    const auto screen = New<ZVContainerLoadingUIA>(ui.Screen());
    const UIElement logo = Descend(screen->ContentContainer(), {"logo_container"});
    ui.Step();
    EXPECT_EQ(screen->ContentContainer().ChildCount(), 10) << "the logo and nine steps";
    for (UIElement child : screen->ContentContainer().Children()) EXPECT_TRUE(child.Activity()) << child.Name();
    // A step being active does not mean that everything inside it is: this bar starts switched off
    // within its step.
    EXPECT_FALSE(Descend(screen->ZVContentLoadingBar().BaseElement(), {"Loading Status 1", "Loading Bar"}).Activity());
    EXPECT_TRUE(screen->ZVContentLoadingCmp().ErrorPopup().Activity());
    // Copied before the logo is hidden, so the last check can tell whether the terms step moved or
    // changed size.
    const Rect terms = screen->ZVContentLoadingToS().BaseElement().Rect();

    screen->SetParameterLogoVisible(false);
    ui.Step();
    EXPECT_FALSE(screen->SpacerUp().IsActive());
    EXPECT_FALSE(Descend(logo, {"spacer_down"}).IsActive());
    EXPECT_EQ(screen->ZVContentLoadingToS().BaseElement().Rect(), terms);
}

TEST(LoadingContainer, TheLoginStepChangesEachButtonsTextAlone) {
    Testing::UITestContext ui;
    const auto login = New<ZVContentLoadingZelvaneLoginUIA>(ui.Screen());
    const Text& later = Part<Text>(Descend(login->LaterContainer(), {"content_container", "background", "text"}));
    const Text& logIn = Part<Text>(Descend(login->LoginContainer(), {"content_container", "background", "text"}));
    EXPECT_EQ(later.GetLocalizationId(), "Later");
    EXPECT_EQ(later.GetDefaultContent(), "Later");
    // The id and the default content differ in case here, so the two have to be set separately.
    EXPECT_EQ(logIn.GetLocalizationId(), "Log In");
    EXPECT_EQ(logIn.GetDefaultContent(), "LOG IN");

    login->SetParameterButton1LocaId("zv_auth_failed_later");
    EXPECT_EQ(later.GetLocalizationId(), "zv_auth_failed_later");
    // Read again after the other button's setter, to show that the two texts do not share one id.
    EXPECT_EQ(logIn.GetLocalizationId(), "Log In");
    login->SetParameterButton2LocaId("zv_auth_failed_login");
    EXPECT_EQ(logIn.GetLocalizationId(), "zv_auth_failed_login");
}

TEST(MentorProgression, StacksItsFirstStepLastAndNeverShowsItsCloseButton) {
    Testing::UITestContext ui;
    const auto popup = New<ZVContainerMentorProgressionUIA>(ui.Screen());
    // Two plain boxes stand in for steps; the order in which they are created is what the stacking
    // check depends on.
    const UIElement first = UIElement::Create(popup->ContentContainer(), FixedSize(300), FixedSize(200));
    const UIElement second = UIElement::Create(popup->ContentContainer(), FixedSize(300), FixedSize(200));
    ui.Step();
    // A smaller y is lower on the screen here, so the step added first has to have the smaller
    // value.
    EXPECT_LT(first.ScreenPosition().y, second.ScreenPosition().y) << "the first step stands at the bottom";
    // The two boxes are 400 high together, far below 1080, so the container's height cannot be
    // just the sum of its steps.
    EXPECT_GE(popup->ContentContainer().Height(), 1080);
    const UIElement close = Descend(popup->ZVPopupContentMentor().BaseElement(), {"ZV Container X Button"});
    EXPECT_FALSE(close.IsActive());
}

TEST(SeasonAndMissions, PutTheTokenOverTheBarAndTheMissionsInTheirOrder) {
    Testing::UITestContext ui;
    const auto season = New<ZVContainerSeasonProgressionUIA>(ui.Screen());
    ui.Step();
    // The parent takes up no height while the container inside it stays 150 by 150. The token
    // therefore overflows its parent and can overlap the bar without pushing other elements away.
    EXPECT_NEAR(season->XPContainer().Parent().Height(), 0, 0.01f);
    EXPECT_NEAR(season->XPContainer().Width(), 150, 0.01f);
    EXPECT_NEAR(season->XPContainer().Height(), 150, 0.01f);

    const auto missions = New<ZVContainerMissionsUIA>(ui.Screen());
    std::vector<std::string> names;
    // Names are collected in child order, so the comparison covers both which entries exist and
    // where they stand. Repeated entries are told apart by a suffix: none, then 1, then 2.
    for (UIElement child : missions->BaseElement().Children()) names.push_back(child.Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"ZV Header Missions", "ZV Button Mission Entry", "ZV Button Mission Entry 1",
                                        "ZV Button Mission Entry 2", "ZV Button Mission Refresh"}));
    // The names needed no layout pass, but the width of 500 is read after one.
    ui.Step();
    EXPECT_NEAR(missions->BaseElement().Width(), 500, 0.01f);
}

}  // namespace
}  // namespace Scrimlands
