#include "game/layouts/mentors/ZVButtonMentorContentUIA.h"

#include "game/layouts/common/Decorations.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonMentorContentUIA, "HIorcp5BJEmvqzb");

ZVButtonMentorContentUIA::ZVButtonMentorContentUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Nest<ZVContentMentorUIA>("ZV Content Mentor").As(ZVContentMentor);
    CornerIcon(base, "icon_lock", "images/status/lock_small", FixedSize(65).PivotAndAlignment(1).Offset(35),
               FixedSize(65).PivotAndAlignment(1).Offset(-8))
        .Active(Use(p.m_locked));
    ClaimedTick(base).Active(Use(p.m_claimed));
    auto name = base.Child("mentor_name_container").Active(Use(p.m_nameVisible));
    // Over the mentor's shirt the name reads off a plate of its own.
    NamePlate(name);
    name.Nest<ZVTextMentorUIA>("ZV Text Mentor", {.m_textMentor = "Mentor Name"}).As(ZVTextMentor);
    // The row stands on the card's top edge, lifted clear of the frame drawn round a button's content: hung 29 from
    // above, its 35-high texts ran through that frame.
    BuildTitle(base.Child("title_container", ContainerSize(), ContentSize().Pivot(0).Alignment(1).Offset(TITLE_LIFT),
                          List().Alignment(Alignment::MAX))
                   .Active(Use(p.m_titleVisible)));
    // The badge waits for the mentor logic to show it, so that a fresh button shows no made-up count.
    base.Nest<ZVContainerNotificationUIA>("ZV Container Notification",
                                          {.m_notificationVisible = false, .m_alignHorizontal = 1})
        .As(ZVContainerNotification);
    Initialized(base);
}

void ZVButtonMentorContentUIA::BuildTitle(ElementBuilder row) {
    auto& p = m_parameters;
    auto style =
        row.Child("style_container", ContentSize(), ContentSize(), List().Alignment(Alignment::MAX).ReverseOrder(true));
    auto icon = style.Child("icon_container", AspectRatio(), Anchored(), Layout().RelativePadding(Lbrt(0, 0.3f, 0, 0)));
    icon.Child("icon", GraphicsSize().PivotAndAlignment(0.25f).IgnoreLayout(),
               ContainerSize(1.25f).PivotAndAlignment(0))
        .Image(Use(p.m_styleIcon))
        .Fill();
    style.Nest<ZVTextFloatingStyleUIA>("ZV Text Floating Style", {.m_textFontSize = 30}).As(ZVTextFloatingStyle);
    row.Nest<ZVTextFloatingStyleUIA>("ZV Text Floating Style 1",
                                     {.m_textLocaId = "Mentor", .m_textFontSize = 30, .m_textFontColor = "FFFFFF"})
        .As(ZVTextFloatingStyle1);
}

}  // namespace Scrimlands
