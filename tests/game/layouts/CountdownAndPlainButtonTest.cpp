/*
 * Builds an assembly under a holder of known size, changes its parameters and reads the resulting
 * elements back. Colours and texts are compared straight after a setter, while sizes and positions
 * are read after a ui.Step(), so a new geometry check needs its own step. Handles taken before a
 * change are read again after it, which also shows that a setter alters the elements in place and
 * does not replace them.
 */
#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/buttons/PrototypeButtonUIA.h"
#include "game/layouts/developer/SpareBlocks.h"
#include "game/layouts/timers/TimerUIA.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/images/Image.h"

// The countdown pill, the plain text button and the outlined bar: what their parameters reach at once, and what they
// only keep.

namespace Scrimlands {
namespace {

using Testing::Descend;
using Testing::Holder;
using Testing::TextPart;

TEST(Timer, ShowsItsSampleTimeInCapitalsOnABlackPillAndRecoloursAtOnce) {
    Testing::UITestContext ui;
    const auto timer = New<TimerUIA>(Holder(ui, 300, 60));
    Text& text = TextPart(Descend(timer->BaseElement(), {"Text"}));
    EXPECT_EQ(text.GetDefaultContent(), "20h 59m");
    EXPECT_EQ(text.GetCaseConversion(), CaseConversion::UPPERCASE);
    EXPECT_EQ(text.GetColor(), Color("FFFFFF"));
    EXPECT_EQ(timer->BaseElementGraphics().GetColor(), Color("000000"));
    EXPECT_EQ(Testing::Part<Image>(Descend(timer->BaseElement(), {"Icon"})).GetFrameName(), "time_icon");

    timer->SetParameterBgColor("FFCC00");
    timer->SetParameterTextColor("1B1B1B");
    EXPECT_EQ(timer->BaseElementGraphics().GetColor(), Color("FFCC00"));
    EXPECT_EQ(text.GetColor(), Color("1B1B1B"));

    // The icon and the animation switches are kept for the caller and reach nothing.
    timer->SetParameterIconVisible(false);
    timer->SetParameterAnimate(false);
    EXPECT_FALSE(timer->Parameters().m_iconVisible);
    EXPECT_FALSE(timer->Parameters().m_animate);
    EXPECT_TRUE(Descend(timer->BaseElement(), {"Icon"}).IsActive());
}

TEST(PrototypeButton, AHeightOfZeroLeavesItsContainersHeightAndTheKeyFollowsItsParameter) {
    Testing::UITestContext ui;
    const auto button = New<PrototypeButtonUIA>(Holder(ui, 600, 200), PrototypeButtonParams{.m_actionKey = "ok"});
    // Both keys are heard from the start, so a press sent under the wrong one would show up in the
    // text instead of getting lost.
    const auto heard = Testing::Listen(*button, {"ok", "pause"});
    ui.Step();
    EXPECT_FLOAT_EQ(button->BaseElement().Height(), 200);
    EXPECT_GE(button->BaseElement().Width(), 100);

    button->SetParameterHeight(60);
    ui.Step();
    EXPECT_FLOAT_EQ(button->BaseElement().Height(), 60);
    // Going back to 0 after 60 shows that zero means the holder's height again, here 200, and that
    // the earlier height does not linger.
    button->SetParameterHeight(0);
    ui.Step();
    EXPECT_FLOAT_EQ(button->BaseElement().Height(), 200);

    button->SetParameterMinWidth(400);
    ui.Step();
    EXPECT_FLOAT_EQ(button->BaseElement().Width(), 400);

    ui.Tap(button->BaseElement());
    button->SetParameterActionKey("pause");
    ui.Tap(button->BaseElement());
    EXPECT_EQ(*heard, "ok pause ");
}

TEST(VerticalProgressBar, FillsItsInnerHeightByItsProgress) {
    Testing::UITestContext ui;
    const UIElement holder = Holder(ui, 200, 300);
    const auto bar = New<VerticalProgressBarUIA>(holder);
    const UIElement frame = Descend(bar->BaseElement(), {"Bar"});
    const UIElement fill = Descend(frame, {"Fill"});
    ui.Step();
    EXPECT_FLOAT_EQ(bar->BaseElement().Width(), 40);
    EXPECT_FLOAT_EQ(bar->BaseElement().X(), holder.X()) << "at the left";
    EXPECT_FLOAT_EQ(fill.Height(), 0);

    bar->SetParameterProgress(1);
    ui.Step();
    EXPECT_FLOAT_EQ(bar->ParameterProgress(), 1);
    // The holder is 300 high and the border takes 2 at both ends, so a full bar is 300 - 2 - 2 =
    // 296 and starts 2 above the frame's lower edge.
    EXPECT_FLOAT_EQ(fill.Height(), 296) << "the bar's inner area, within its border of 2";
    EXPECT_FLOAT_EQ(fill.Y() - frame.Y(), 2);
}

}  // namespace
}  // namespace Scrimlands
