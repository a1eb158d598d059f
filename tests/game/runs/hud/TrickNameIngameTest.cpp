#include <gtest/gtest.h>

#include "game/layouts/LayoutProbes.h"
#include "game/layouts/run/HudUIA.h"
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

// A combo's names pop in and flash as their tricks start and land, each about its own middle, so that a name at its
// largest still keeps off the "+" beside it; a flip's name is added and flashed at once beside a name that pops in.
TEST(TrickNameIngameTest, ANameThatPopsOrFlashesKeepsOffTheJoinBesideIt) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1024, 768}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const auto hud = New<HudUIA>(Testing::GameLayer(ui));
        const UIElement list = hud->ComboTextList();
        std::vector<Ptr<TrickNameIngameUI>> names;
        const auto add = [&](const std::string& name) -> TrickNameIngameUI& {
            if (!names.empty()) names.push_back(New<TrickNameIngameUI>(list, "+", true));
            names.push_back(New<TrickNameIngameUI>(list, name, false));
            return *names.back();
        };
        int overlaps = 0;
        const auto look = [&](const char* when, int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                ui.Step();
                for (size_t a = 0; a + 1 < names.size(); ++a) {
                    const UIElement left = names[a]->UIA()->Name(), right = names[a + 1]->UIA()->Name();
                    const Kandrel::Rect l = Testing::DrawnTextRect(left), r = Testing::DrawnTextRect(right);
                    if (Testing::Overlap(l, r) && ++overlaps <= 3) {
                        ADD_FAILURE() << width << "x" << height << " " << when << " frame " << frame << ": \""
                                      << Testing::TextOf(left) << "\" " << l.ToString() << " over \""
                                      << Testing::TextOf(right) << "\" " << r.ToString();
                    }
                }
            }
        };
        TrickNameIngameUI& tabletop = add("TABLETOP");
        tabletop.Show();
        look("tabletop pops in", 20);
        add("BACKFLIP").Complete();
        look("backflip flashes", 20);
        tabletop.Complete();
        look("tabletop lands", 20);
        add("TUCK NO-HANDER").Show();
        look("a long name pops in", 20);
        EXPECT_EQ(overlaps, 0);
    }
}

// The coach's bubble stands at the foot of the screen over the combo's names, which keep their row there: lifted above
// the bubble, they stood at the height of a runner low on the screen, where a flip's score hangs.
TEST(TrickNameIngameTest, TheCoachsBubbleLeavesTheCombosNamesInTheirRow) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1024, 768}}) {
        Testing::UITestContext ui({.width = width, .height = height});
        const auto hud = New<HudUIA>(Testing::GameLayer(ui));
        const Ptr<TrickNameIngameUI> name = New<TrickNameIngameUI>(hud->ComboTextList(), "BACKFLIP", false);
        ui.Step();
        const Kandrel::Rect alone = Testing::DrawnTextRect(name->UIA()->Name());
        hud->SetParameterTutorialVisible(true);
        ui.Step();
        EXPECT_EQ(Testing::DrawnTextRect(name->UIA()->Name()), alone)
            << width << "x" << height << ": " << Testing::DrawnTextRect(name->UIA()->Name()).ToString() << " for "
            << alone.ToString();
    }
}

}  // namespace
}  // namespace Scrimlands
