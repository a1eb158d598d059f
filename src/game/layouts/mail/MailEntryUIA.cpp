/*
 * Builds a row of the inbox and the button that leads to the inbox. Both are a filled, bordered
 * base element that is itself the button and sends a fixed key. The row binds its pictures, texts,
 * colours and flags to m_parameters, so its setters restyle it without rebuilding it. The optional
 * parts, such as the outline, the badge and the tick, are built every time and switched by their
 * flags.
 */
#include "game/layouts/mail/MailEntryUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/FrameHighlights.h"

namespace Scrimlands {

REGISTER_LAYOUT(MailEntryUIA);

MailEntryUIA::MailEntryUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The vertical ruler starts without a size and takes it from m_entryHeight, so a row can be
    // resized after it is built. The padding of 8 matches the border below.
    auto base = Base(parent, ContainerSize(), FixedSize()).V(&FixedSize::SetSize, Use(p.m_entryHeight)).Padding(8);
    FlatFill(base).Color(Use(p.m_bgColor)).As(BaseElementGraphics);
    FlatBorder(base, 8).As(BaseElementGraphics1);
    base.Button("open_mail").As(BaseElementController);

    // Ignoring the layout on both axes lets the outline cover the whole row, over the border of
    // the same thickness, instead of lying inside the padding.
    auto outline = base.Child("Outline", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
                       .Active(Use(p.m_outlineHighlight));
    FlatBorder(outline, 8).Color(Use(p.m_outlineColor));
    outline.Nest<FrameHighlightUIA>("Frame Highlight");
    // The picture fills a strip at the left edge, up to 180 wide, and what does not fit is
    // clipped. It is held at its right middle, so a picture that is too wide loses its left side.
    base.Child("Image", ContainerSize().MaxSize(180).PivotAndAlignment(0), ContainerSize())
        .Image(Use(p.m_mailImage))
        .Fill()
        .Clipping()
        .Pivot(1, 0.5f)
        .Alignment(1, 0.5f);
    auto corner =
        base.Child("Notification", ContentSize().Alignment(1), ContainerSize().MaxSize(60).PivotAndAlignment(1))
            .Active(Use(p.m_notification));
    // The number is fixed at 1 and the badge is always enabled; m_notification shows or hides it
    // through the corner element.
    corner.Nest<NotificationElementUIA>("Notification Element", {.m_number = 1, .m_enabled = true});

    // The left padding of 200 clears the picture's 180 and leaves a gap of 20.
    auto content =
        base.Child("Content", ContainerSize(), ContainerSize(), List().Spacing(8).Padding(Lbrt(200, 4, 12, 4)));
    content.Child("Mail Icon", ContainerSize().MaxSize(100), GraphicsSize()).Image(Use(p.m_mailIcon));
    auto texts = content.Child("Middle", Fill(), ContainerSize(), List(Axle::VERTICAL).Alignment(Alignment::CENTER))
                     .Child("Texts", ContainerSize(), ContentSize(),
                            List(Axle::VERTICAL).Alignment(Alignment::CENTER).Spacing(4));
    auto header =
        HeadingText(texts.Child("Main Header", Fill(), GraphicsSize()), "").TextId(Use(p.m_mailHeaderTextShort));
    // The headline grows or shrinks with its space, between 26 and 50.
    header.Color("000000").AutoSize().AutoSizeMin(26).AutoSizeMax(50).Uppercase();
    BodyText(texts.Child("Time", ContainerSize(), FixedSize(30).PivotAndAlignment(0)), Use(p.m_mailTimestamp))
        .Color("000000CE")
        .Size(30)
        .Uppercase();

    auto rewards = content.Child("Reward Container", FixedSize(300).PivotAndAlignment(0.58f, 0.54f),
                                 ContainerSize().IgnoreLayout(), List().Alignment(Alignment::CENTER).Spacing(-100));
    // The first As binds the element and the second the image on it, so their places in the chain
    // matter.
    rewards.Child("Reward", GraphicsSize(), ContainerSize())
        .As(Reward)
        .Image(Use(p.m_rewardImage))
        .Color(Use(p.m_rewardImageColor))
        .As(RewardGraphics);
    // The tick ignores the list's layout, so showing it does not push the reward picture aside.
    auto tick = rewards
                    .Child("Claimed", FixedSize().PivotAndAlignment(0),
                           ContainerSize(0.6f).PivotAndAlignment(1).Offset(-8).IgnoreLayout())
                    .Active(Use(p.m_claimed));
    tick.Image("checkmark_green").Pivot(0, 1).Alignment(0.5f, 1);
    Initialized(base);
}

REGISTER_LAYOUT(MessagingButtonUIA);

MessagingButtonUIA::MessagingButtonUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(170).PivotAndAlignment(1), ContainerSize().PivotAndAlignment(1),
                     List().Spacing(4).Padding(8));
    FlatFill(base).As(BaseElementGraphics);
    FlatBorder(base, 8).Clipping().As(BaseElementGraphics1);
    base.Button("open_messaging").As(BaseElementController);
    // The badge's container stays out of the list, which would otherwise give it a place beside
    // the icon.
    auto corner = base.Child("Notification Container", ContentSize().Alignment(1).IgnoreLayout(),
                             ContainerSize().MaxSize(60).PivotAndAlignment(1).IgnoreLayout());
    // Exposed as a whole layout, so the owner can drive the badge through its own parameters.
    corner.Nest<NotificationElementUIA>("Mail Notification Element").As(MailNotificationElement);
    base.Child("Mail Icon").Image("icon_mail");
    Initialized(base);
}

}  // namespace Scrimlands
