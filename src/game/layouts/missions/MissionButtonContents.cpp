/*
 * Fills the faces of two mission buttons, one for a mission and one for getting more, by nesting
 * ready-made text, progress and reward parts. The strings given here are starting values; neither
 * class has parameters, and only the refresh button's background is exposed.
 */
#include "game/layouts/missions/MissionButtonContents.h"

#include "game/layouts/containers/ContentBlocks.h"
#include "game/layouts/texts/PlainTexts.h"
#include "game/layouts/tokens/Tokens.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonMissionEntryContentUIA, "1nvdnDkNzEGEDyR");

ZVButtonMissionEntryContentUIA::ZVButtonMissionEntryContentUIA(UIElement parent) {
    auto base = Base(parent);
    auto row = base.Child("list_h", ContainerSize(), ContainerSize(), List());
    // The bar and the reward split the row 0.8 to 0.2. In a row 500 wide the bar gets 400 and the
    // reward 100; the description then takes 0.6 of the bar, which is 240, and the count fills
    // what is left.
    auto bar = row.Child("list_h", ContainerSize(0.8f), ContainerSize(), List());
    bar.Nest<ZVContentProgressBarUIA>("ZV Content Progress Bar");
    auto description =
        bar.Child("description", ContainerSize(0.6f).PivotAndAlignment(0), ContainerSize()).Padding(Lbrt(12, 0, 0, 0));
    description.Nest<ZVTextDescriptionUIA>("ZV Text Description",
                                           {.m_textString = "Land six backflips", .m_fontWeight = 0.21f});
    auto progress = bar.Child("progress", Fill(), ContainerSize()).Padding(Lbrt(0, 0, 12, 0));
    progress.Nest<ZVTextProgressUIA>("ZV Text Progress", {.m_textString = "4/6"});
    row.Child("reward", ContainerSize(0.2f), ContainerSize())
        .Nest<ZVContentRewardUIA>("ZV Content Reward", {.m_reverseShearActive = true});
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonMissionRefreshContentUIA, "XplGDPWOdkaXJ2s");

ZVButtonMissionRefreshContentUIA::ZVButtonMissionRefreshContentUIA(UIElement parent) {
    // The negative right padding lets the content reach 30 past the right edge.
    auto base = Base(parent).Padding(Lbrt(12, 0, -30, 0));
    base.Image(Solids::RECT).Stretch(8).Color("07368C").As(BaseElementGraphics);
    // Vertical pivot 1 on alignment 0 hangs the timer below the button, its top on the button's
    // lower edge, which is why only its bottom corners are rounded.
    auto timer =
        base.Child("timer", ContentSize().PivotAndAlignment(0).Offset(-18), FixedSize(28).PivotAndAlignment(1, 0))
            .Padding(Lbrt(8, 2, 8, 0));
    timer.Image("images/solids/rounded_bottom_rect_6").Stretch(8).Color("000000");
    timer.Nest<ZVTextTimerUIA>("ZV Text Timer");
    base.Nest<ZVTextProgressUIA>(
        "ZV Text Progress",
        {.m_textString = "GET MORE", .m_textFontColor = "FFFFFF", .m_textAlignH = Text::HorizontalAlignment::LEFT});
    base.Child("cost", ContentSize().PivotAndAlignment(1), FixedSize(60)).Nest<ZVTokenCostUIA>("ZV Token Cost");
    Initialized(base);
}

}  // namespace Scrimlands
