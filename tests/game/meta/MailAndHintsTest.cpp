#include <gtest/gtest.h>

#include "framework/app/ui/UIManager.h"
#include "game/layouts/LayoutProbes.h"
#include "game/layouts/texts/FloatingTexts.h"
#include "game/meta/mail/MailEntryUI.h"
#include "game/meta/overlay/FloatingInfoUI.h"
#include "support/framework/TestApp.h"

namespace Scrimlands {
namespace {

TEST(MailEntry, SizesItsRowAndShowsWhetherTheMailIsReadAndClaimed) {
    for (auto [height, row] : {std::pair(0.0f, 160.0f), std::pair(100.0f, 120.0f), std::pair(200.0f, 200.0f)}) {
        EXPECT_EQ(MailEntryUI::RowHeight(height), row);
    }
    ::Testing::TestApp app;
    const UIElement inbox = UIElement::Create(App::UI().MainElement(), ContainerSize(), ContainerSize());
    MailResponseData mail;
    mail.mailId = "m1";
    mail.shortHeaderText = "mail_header";
    mail.resources.push_back(std::make_shared<ResourceResponseData>());
    const auto fresh = New<MailEntryUI>(inbox, mail);
    const MailEntryParams& looks = fresh->UIA()->Parameters();
    EXPECT_EQ(looks.m_entryHeight, 160);
    EXPECT_EQ(looks.m_mailImage, MailEntryUI::DEFAULT_MAIL_IMAGE);
    EXPECT_EQ(looks.m_mailHeaderTextShort, "mail_header");
    EXPECT_EQ(looks.m_mailIcon, "icon_mail_new");
    EXPECT_EQ(looks.m_bgColor, Color("#FFFFFF"));
    EXPECT_TRUE(looks.m_notification);
    EXPECT_TRUE(looks.m_outlineHighlight);
    // No reward picture named: its slot stays empty.
    EXPECT_FALSE(fresh->HasExistingImage(mail));
    EXPECT_EQ(looks.m_rewardImageColor, Color("#FFFFFF00"));

    mail.viewed = true;
    mail.claimed = true;
    mail.entryHeight = 100;
    const auto done = New<MailEntryUI>(inbox, mail);
    const MailEntryParams& read = done->UIA()->Parameters();
    EXPECT_EQ(read.m_entryHeight, 120);
    EXPECT_EQ(read.m_mailIcon, "icon_mail_open");
    EXPECT_EQ(read.m_bgColor, Color("#CDCDCD"));
    EXPECT_FALSE(read.m_notification);
    EXPECT_FALSE(read.m_outlineHighlight);
    EXPECT_TRUE(read.m_claimed);

    mail.resources.clear();
    mail.claimed = false;
    EXPECT_FALSE(New<MailEntryUI>(inbox, mail)->UIA()->Parameters().m_notification);
}

TEST(FloatingInfo, RisesFadesOverItsSecondHalfAndRemovesItself) {
    EXPECT_FLOAT_EQ(FloatingInfoUI::AlphaAt(0.25f), 1);
    EXPECT_FLOAT_EQ(FloatingInfoUI::AlphaAt(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(FloatingInfoUI::AlphaAt(1), 0);

    ::Testing::TestApp app;
    Weak<FloatingInfoUI> hint = New<FloatingInfoUI>("follow_the_finger_please");
    ASSERT_TRUE(hint);
    const Weak<ZVTextFloatingInfoUIA> layout(hint->Layout());
    EXPECT_EQ(layout->Parameters().m_textLocaId, "follow_the_finger_please");
    app.host.RunFor(1.2);
    ASSERT_TRUE(layout);
    EXPECT_LT(layout->Parameters().m_textFadeColor.a, 1);
    app.host.RunFor(0.6);
    EXPECT_FALSE(layout);
}

// The overlay layer scales its units onto the screen: the hint stands in the middle of the screen, not at the middle
// of the screen's pixels counted as units, which lies left of and below it.
TEST(FloatingInfo, StandsOverTheMiddleOfTheScreen) {
    ::Testing::TestApp app;
    const UIElement layer = App::UI().OverlayElement();
    const auto hint = New<FloatingInfoUI>("follow_the_finger_please");
    app.host.RunFor(0.1);
    ASSERT_TRUE(hint->Layout());
    const UIElement text = hint->Layout()->BaseElement().GetChildAt(0);
    const Rect screen{layer.ScreenPosition(), layer.ScreenSize()};
    const Rect shown{text.ScreenPosition(), text.ScreenSize()};
    ASSERT_GT(shown.width, 0);
    EXPECT_NEAR(shown.x + shown.width / 2, screen.x + screen.width / 2, 1);
    // It rises from the middle, clear of the buttons along the lower edge.
    EXPECT_GE(shown.y, screen.y + screen.height / 2 - 1);
}

// Several hints may stand at once, each on its own clock: one pressed while the last still rises pushes it up a line,
// so that neither is drawn over the other, from the frame in which it appears until both are gone.
TEST(FloatingInfo, AHintPressedWhileTheLastStillRisesPushesItUp) {
    for (const double gap : {0.05, 0.4, 1.0}) {
        ::Testing::TestApp app;
        std::vector<Weak<FloatingInfoUI>> hints;
        hints.push_back(New<FloatingInfoUI>("follow_the_finger_please").Get());
        app.host.RunFor(gap);
        hints.push_back(New<FloatingInfoUI>("follow_the_finger_please").Get());
        hints.push_back(New<FloatingInfoUI>("jam_has_ended").Get());
        int frames = 0, overlaps = 0;
        for (; frames < 200 && (hints[0] || hints[1] || hints[2]); ++frames) {
            app.host.Frames(1);
            std::vector<Rect> drawn;
            for (const Weak<FloatingInfoUI>& hint : hints) {
                if (!hint || !hint->Layout()) continue;
                const UIElement text = hint->Layout()->BaseElement().GetChildAt(0);
                if (text.RenderColor().a > 0.05f) drawn.push_back(::Testing::DrawnTextRect(text));
            }
            for (size_t a = 0; a < drawn.size(); ++a)
                for (size_t b = a + 1; b < drawn.size(); ++b)
                    if (::Testing::Overlap(drawn[a], drawn[b]) && ++overlaps <= 3)
                        ADD_FAILURE() << gap << " s apart, frame " << frames << ": " << drawn[a].ToString() << " over "
                                      << drawn[b].ToString();
        }
        EXPECT_LT(frames, 200) << "the hints remove themselves";
    }
}

}  // namespace
}  // namespace Scrimlands
