#include <gtest/gtest.h>

#include "game/runs/hud/SpotIngameUI.h"
#include "support/ui/UITestContext.h"
#include "ui/elements/text/Text.h"

namespace Scrimlands {
namespace {

TEST(TrickNameIngameTest, CompletedNameFlashesAndEndsGrey) {
    Testing::UITestContext ui;
    const Ptr<TrickNameIngameUI> name = New<TrickNameIngameUI>(ui.Screen(), "Tailwhip", false);
    EXPECT_EQ(name->UIA()->NameGraphics().GetColor(), Color::White);
    name->Show();
    name->Complete();
    ui.Wait(0.1f);
    EXPECT_EQ(name->UIA()->NameGraphics().GetColor(), Color("8FFF3F"));
    ui.Wait(0.3f);
    EXPECT_EQ(name->UIA()->NameGraphics().GetColor(), Color("#cccccc"));
}

TEST(TrickNameIngameTest, SeparatorStartsGreyAndGoesWithItsList) {
    Testing::UITestContext ui;
    const UIElement list = UIElement::Create(ui.Screen(), ContainerSize(), ContainerSize());
    const Weak<TrickNameIngameUI> plus = New<TrickNameIngameUI>(list, "+", true);
    EXPECT_EQ(plus->UIA()->NameGraphics().GetColor(), Color("#cccccc"));
    list.Destroy();
    ui.Step();
    EXPECT_TRUE(!plus || plus->IsDestroyed());
}

}  // namespace
}  // namespace Scrimlands
