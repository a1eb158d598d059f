/*
 * Builds the level card and the bullet row that goes with it. Each constructor moves its params
 * into the base, then grows an element tree from Base and hands Use the very fields that the
 * setters write through Set. As fills the exposed handles along the way, and Initialized is called
 * once the tree is complete.
 */
#include "game/layouts/jams/LevelCard.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContentLevelCardUIA);

ZVContentLevelCardUIA::ZVContentLevelCardUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // Read the values through p from here on, since params has already been moved from.
    auto& p = m_parameters;
    // The height follows from the width: a card 500 across is 200 high, and the padding then takes
    // 6 at the top and 6 at the bottom.
    auto base = Base(parent, ContainerSize(), AspectRatio(0.4f)).Padding(Lrtb(0, 0, 6, 6));
    FlatBorder(base, Lrtb(0, 0, 6, 6)).As(BaseElementGraphics);
    // The first As takes the element and the second the image put on it, so both handles belong to
    // one node.
    base.Child("level_image").As(LevelImage).Image(Use(p.m_levelImage)).Fill().Clipping().As(LevelImageGraphics);
    auto own =
        base.Child("own_level_icon", GraphicsSize().PivotAndAlignment(0), ContainerSize(0.4f).PivotAndAlignment(0));
    own.Active(Use(p.m_ownLevel)).Image("images/own_level_corner_icon");

    auto league = base.Child("league_container", ContainerSize(0.3f).PivotAndAlignment(1),
                             ContainerSize(0.7f).PivotAndAlignment(1).Offset(10).IgnoreLayout());
    league.Active(Use(p.m_leagueBadgeVisible)).Shear(-6, 0);
    const ZVContentLeagueBadgeParams badge{.m_leagueIcon = "images/leagues/icon_zelvane_league",
                                           .m_leagueName = "diamond"};
    league.Nest<ZVContentLeagueBadgeUIA>("ZV Content League Badge", badge).As(ZVContentLeagueBadge);

    const ZVTextFloatingRewardParams title{
        .m_textString = "KIT'S SCRIMLAND", .m_textFontSize = 22, .m_textAlignH = Text::HorizontalAlignment::LEFT};
    auto name = base.Child("level_name_container").Active(Use(p.m_levelNameVisible));
    name.Nest<ZVTextFloatingRewardUIA>("ZV Text Floating Reward", title).As(ZVTextFloatingReward);

    const ZVTextHeaderParams marks{.m_textString = "???",
                                   .m_textFontColor = "B0B0B0",
                                   .m_textAlignH = Text::HorizontalAlignment::CENTER,
                                   .m_underlayEnabled = true,
                                   .m_underlayWeight = 0.2f};
    base.Child("question_marks").Active(Use(p.m_questionMarksVisible)).Nest<ZVTextHeaderUIA>("ZV Text Header", marks);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContentLevelBulletPointUIA);

ZVContentLevelBulletPointUIA::ZVContentLevelBulletPointUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), Fill().MaxSize(46)).Padding(Lrtb(30, 30, 0, 0));
    base.Image(Solids::RECT).Stretch().Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    auto text =
        base.Child("text", ContainerSize(), ContainerSize().Offset(-5)).Text(Use(p.m_text)).TextId(Use(p.m_textLocaId));
    text.Font(FontPaths::MEDIUM)
        .Color(Use(p.m_textColor))
        .Size(26)
        .AutoSize()
        .AutoSizeMax(40)
        .Weight(0.1f)
        .Center()
        .Middle();

    // In a row at its full height of 46, the 40 allowed here leaves 6 to spare.
    auto count = base.Child("notification_container", ContainerSize().MaxSize(42).PivotAndAlignment(1).Offset(-10),
                            ContainerSize().MaxSize(40));
    count.Active(Use(p.m_notificationVisible)).Nest<ZVNotificationUIA>("ZV Notification").As(ZVNotification);
    // The tick is taller than its row, 69 against 46 at full height. It lies at the same right end
    // as the count, and the two flags are independent, so switching both on puts one over the
    // other.
    auto tick = base.Child("checkmark", AspectRatio().Alignment(1).IgnoreLayout(), ContainerSize(1.5f));
    tick.Active(Use(p.m_checkmarkVisible)).Image("images/status/check");
    Initialized(base);
}

}  // namespace Scrimlands
