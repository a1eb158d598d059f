/*
 * Builds the mentors popup body and the page that presents one mentor. The popup body puts a
 * slanted frame of limited size beside a reward column that scrolls; the page combines background,
 * picture, title, quote bubble and a row of name and links. The page's constructor delegates title
 * and quote to two helpers, which add to the same base. The reward column and the links start
 * empty, and other code reaches them through the exposed handles.
 */
#include "game/layouts/mentors/MentorPage.h"

#include "game/layouts/common/Decorations.h"
#include "game/layouts/common/ProgressionScreens.h"
#include "game/layouts/containers/ZVContainerXButtonUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVPopupContentMentorUIA);
REGISTER_LAYOUT(ZVContainerMentorProgressionUIA);
REGISTER_LAYOUT(ZVPopupMentorContentUIA);

ZVPopupContentMentorUIA::ZVPopupContentMentorUIA(UIElement parent) {
    // Fills its container up to 1200 by 600. Inside mentor_container, a body of 1920 by 1080
    // leaves 1920 - 400 - 600 = 920 by 1080 - 300 - 360 = 420, so neither cap is reached.
    auto base = Base(parent, ContainerSize().MaxSize(1200), ContainerSize().MaxSize(600));
    base.Nest<ZVContainerXButtonUIA>("ZV Container X Button");
    base.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_shearEnabled = true}).As(ZVButtonBase);
    Initialized(base);
}

ZVContainerMentorProgressionUIA::ZVContainerMentorProgressionUIA(UIElement parent) {
    auto base = Base(parent);
    // The column's view ends below the top bar, so that no reward scrolls under the counters.
    constexpr float TOP_BAR_CLEARANCE = 100;
    auto column = base.Child("progression_container", FixedSize(450).PivotAndAlignment(1), ContainerSize())
                      .Padding(Lrtb(0, 0, TOP_BAR_CLEARANCE, 0));
    auto area = ProgressionScroller(column, Layout()).Element();
    // At least 1080 high, then as high as the rewards need. ReverseOrder turns the list round:
    // rewards added as 1, 2, 3 stand as 3, 2, 1 from the top, so the first one is at the bottom.
    area.Child("content_container", ContainerSize(), ContentSize().MinSize(1080).PivotAndAlignment(0),
               List(Axle::VERTICAL, Alignment::CENTER).ReverseOrder(true).Padding(Lrtb(0, 0, 200, 0)))
        .As(ContentContainer);
    // The right padding of 600 keeps the page off the 450 wide reward column and leaves 150
    // between them.
    auto page = base.Child("mentor_container").Padding(Lrtb(400, 600, 300, 360)).Layer(6);
    page.Nest<ZVPopupContentMentorUIA>("ZV Popup Content Mentor").As(ZVPopupContentMentor);
    Initialized(base);
}

ZVPopupMentorContentUIA::ZVPopupMentorContentUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent);
    base.Child("background").Image(Solids::RECT).Stretch(8).Color(Use(m_parameters.m_backgroundColor));
    const ZVContentMentorParams picture{.m_reverseShearActive = true,
                                        .m_mentorImage = "images/mentors/mentor_bmx_RioVantel_action"};
    base.Child("mentor_image_container", ContainerSize(0.4f).PivotAndAlignment(0), ContainerSize())
        .Nest<ZVContentMentorUIA>("ZV Content Mentor", picture)
        .As(ZVContentMentor);
    BuildTitle(base);
    BuildQuote(base);

    auto row =
        base.Child("name_and_social_media_container", ContainerSize(), ContainerSize().PivotAndAlignment(0), List())
            .As(NameAndSocialMediaContainer);
    // Fill gives the name whatever width the links leave, so each link added narrows it.
    row.Child("name_container", Fill(), ContainerSize())
        .Nest<ZVTextMentorUIA>("ZV Text Mentor", {.m_textFontSize = 40})
        .As(ZVTextMentor);
    row.Child("social_media_container", ContentSize(), FixedSize().PivotAndAlignment(0),
              List().Alignment(Alignment::MAX).Spacing(16).Padding(Lrtb(0, 16, 0, 16)))
        .As(SocialMediaContainer);
    Initialized(base);
}

void ZVPopupMentorContentUIA::BuildTitle(ElementBuilder base) {
    auto title = base.Child("title_container", ContainerSize(), ContentSize().PivotAndAlignment(0, 1),
                            List().Alignment(Alignment::MAX));
    // Only this first word is exposed for later changes; "Mentor" after the icon keeps the text
    // given here.
    title.Nest<ZVTextFloatingStyleUIA>("ZV Text Floating Style", {.m_textLocaId = "VERT"}).As(ZVTextFloatingStyle);
    title.Child("icon", FixedSize(60), GraphicsSize()).Layer(1).Image(Use(m_parameters.m_styleImage));
    title.Nest<ZVTextFloatingStyleUIA>("ZV Text Floating Style 1",
                                       {.m_textLocaId = "Mentor", .m_textFontColor = "FFFFFF"});
}

void ZVPopupMentorContentUIA::BuildQuote(ElementBuilder base) {
    auto bubble = base.Child("speech_bubble_container", ContainerSize(0.5f).PivotAndAlignment(1).Offset(40),
                             ContainerSize(0.6f).PivotAndAlignment(1).Offset(-30));
    bubble.Padding(Lrtb(40, 32, 16, 16)).As(SpeechBubbleContainer);
    bubble.Image("images/solids/rect_outline").Stretch(8).As(SpeechBubbleContainerGraphics);
    // Kept out of the bubble's layout and anchored to its lower edge, while the quote is anchored
    // to the upper edge and takes 0.75 of the height.
    auto tips = bubble
                    .Child("tips_container", ContainerSize().PivotAndAlignment(1),
                           ContainerSize(0.3f).PivotAndAlignment(0).Offset(6).IgnoreLayout())
                    .As(TipsContainer);
    tips.Nest<ZVContainerMentorTipsUIA>("ZV Container Mentor Tips", {.m_dash = false, .m_grind = true})
        .As(ZVContainerMentorTips);
    auto quote = bubble.Child("text", ContainerSize(), ContainerSize(0.75f).PivotAndAlignment(1))
                     .TextId(Use(m_parameters.m_quoteTextLocaId));
    quote.Font(FontPaths::MEDIUM).Color("000000").Size(40).Middle().Wrap();
    BubbleTail(bubble, 0.7f);
    BubbleShadow(bubble, 34);
}

}  // namespace Scrimlands
