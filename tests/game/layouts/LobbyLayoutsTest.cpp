#include "game/layouts/effects/ClaimFlashUIA.h"
#include "game/layouts/effects/FrameHighlights.h"
#include "game/layouts/menu/MenuBaseUIA.h"
#include "game/layouts/run/HudUIA.h"
#include "support/engine/LogCapture.h"
#include "support/ui/UITestContext.h"
#include "ui/core/runtime/ICounterSource.h"
#include "ui/core/runtime/PravixCore.h"

namespace Scrimlands {
namespace {

class Counter : public Object, public ICounter {
public:
    void Set(int total) {
        m_total = total;
        m_changed.Raise();
    }
    int Total() const override { return m_total; }
    Event<>& TotalChanged() override { return m_changed; }

private:
    int m_total = 0;
    Event<> m_changed;
};

struct Counters : Object, ICounterSource {
    ICounter* FindCounter(std::string_view path) const override {
        return path == "mentors" ? mentors.Get() : path == "collection" ? collection.Get() : nullptr;
    }

    Ptr<Counter> mentors = New<Counter>();
    Ptr<Counter> collection = New<Counter>();
};

TEST(NotificationBadge, FollowsTheCounterThatItWasBoundToLast) {
    Testing::UITestContext ui;
    const auto counters = New<Counters>();
    ui.Core().SetCounterSource(counters);
    const auto badge = New<NotificationElementUIA>(ui.Screen());
    const auto shown = [&] { return badge->BaseElement().Activity() ? badge->Parameters().m_number : -1; };

    counters->mentors->Set(12);
    badge->Init("mentors");
    EXPECT_EQ(shown(), 12);
    badge->SetKeepHidden(true);
    counters->mentors->Set(3);
    EXPECT_EQ(shown(), -1);
    badge->SetKeepHidden(false);
    EXPECT_EQ(shown(), 3);

    badge->Init("collection");
    counters->mentors->Set(4);
    EXPECT_EQ(shown(), -1);
    counters->collection->Set(1);
    EXPECT_EQ(shown(), 1);

    Testing::LogCapture log;
    badge->Init("nowhere");
    counters->collection->Set(2);
    EXPECT_EQ(shown(), 1);
    EXPECT_NE(log.Text(engine::LogLevel::ERROR).find("Notification context does not exist: nowhere"),
              std::string::npos);
}

TEST(Highlights, TheClaimFlashSweepsRestsAndSweepsAgain) {
    Testing::UITestContext ui;
    const auto flash = New<ClaimFlashUIA>(ui.Screen(), ClaimFlashParams{.m_enabled = true});
    ui.Wait(0.25f);
    EXPECT_NEAR(flash->GetImageAlignment(), 0.5f, 0.1f);
    ui.Wait(2);
    EXPECT_EQ(flash->BaseElementGraphics().GetAlignment(), Float2(1, 0.5f));
    EXPECT_EQ(flash->BaseElementGraphics().GetPivot(), Float2(0, 0.5f));
    ui.Wait(0.5f);
    EXPECT_NEAR(flash->GetImageAlignment(), 0.5f, 0.15f);
}

TEST(Highlights, TheFrameGlintsRunClockwise) {
    Testing::UITestContext ui;
    const auto frame = New<FrameHighlightUIA>(ui.Screen());
    ui.Wait(0.2f);
    EXPECT_NEAR(frame->TopGraphics().GetAlignment().x, 0.25f, 0.05f);
    EXPECT_NEAR(frame->BottomGraphics().GetAlignment().x, 0.75f, 0.05f);
    EXPECT_NEAR(frame->LeftGraphics().GetAlignment().y, 0.83f, 0.07f);
    EXPECT_NEAR(frame->RightGraphics().GetAlignment().y, 0.17f, 0.07f);
}

/// Binds keys on a layout, and collects them as they arrive there.
std::shared_ptr<std::vector<std::string>> Record(UIAssembly& layout, std::initializer_list<std::string> keys) {
    auto heard = std::make_shared<std::vector<std::string>>();
    for (const std::string& key : keys) layout.SetAction(key, [=] { heard->push_back(key); });
    return heard;
}

TEST(Hud, ReportsItsTouchControls) {
    Testing::UITestContext ui;
    const auto hud = New<HudUIA>(ui.Screen());
    const auto heard = Record(*hud, {"enter_skill", "exit_skill", "release_skill", "press_tilt_left",
                                     "release_tilt_left", "press_tilt_right", "release_tilt_right"});
    ui.Step();

    ui.Tap(hud->FindElement("Skill Button"));
    ui.Drag(ui.CenterOf(hud->FindElement("Tilt Left")), ui.CenterOf(hud->BaseElement()));  // slides off
    ui.Tap(hud->FindElement("Tilt Right"));
    EXPECT_EQ(*heard, (std::vector<std::string>{"enter_skill", "release_skill", "press_tilt_left", "release_tilt_left",
                                                "press_tilt_right", "release_tilt_right"}));
}

TEST(MenuBase, HearsAButtonThroughTheLayoutsThatNestIt) {
    Testing::UITestContext ui;
    const auto menu = New<MenuBaseUIA>(ui.Screen());
    const auto heard = Record(*menu, {"action_skate", "action_bmx"});
    menu->TricksMenuContainer().SetActivity(false);
    menu->TrackPieceMenuContainer().SetActivity(false);
    ui.Step();

    ui.Tap(menu->SportSelectionSidebar().ButtonSkate().BaseElement());
    EXPECT_EQ(*heard, std::vector<std::string>{"action_skate"});
}

}  // namespace
}  // namespace Scrimlands
