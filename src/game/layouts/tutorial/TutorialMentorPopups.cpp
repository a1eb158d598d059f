/*
 * Builds two popups in which a coach speaks from a bubble, a large one and a low one of at most
 * 200 in height. Both share the helpers below for the bubble, the step count, the name and the
 * continue line, so a change there shows in both. When m_flipContent is set, the order of the
 * content row is reversed and the bubble is mirrored, while its texts are mirrored a second time
 * to stay readable. The low popup also builds its optional parts but leaves them inactive, so its
 * handles are still filled.
 */
#include "game/layouts/tutorial/TutorialMentorPopups.h"

#include "game/layouts/common/Decorations.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerTutorialMentorPopupUIA);
REGISTER_LAYOUT(ZVContainerTutorialMentorPopupMiniUIA);

namespace {

// Turns an element left to right, and only while `flipped` holds. Two of these, one inside the
// other, cancel out: -1 times -1 is 1.
TransformBuilder Mirror(ElementBuilder element, Setting<bool> flipped) {
    return element.Transform().Scale(-1, 1).Enabled(flipped);
}

/// Makes an element the slanted bubble. What is written in it is mirrored back when the bubble is flipped.
template <class Popup>
void Speech(Popup& popup, ElementBuilder bubble, float tailHeight, float textSize) {
    // The two popups are separate types, so the template relies on their using the same names for
    // the bubble's handles and for m_flipContent and m_tutorialText.
    const auto& p = popup.Parameters();
    bubble.As(popup.SpeechBubble).Image("images/solids/rect_outline").Stretch(8).As(popup.SpeechBubbleGraphics);
    bubble.Shear(6, 0).As(popup.SpeechBubbleModifier);
    Mirror(bubble, Use(p.m_flipContent)).As(popup.SpeechBubbleModifier1);
    BubbleTail(bubble, tailHeight);
    BubbleShadow(bubble);

    auto text = bubble.Child("text", ContainerSize(), ContainerSize(0.9f).PivotAndAlignment(1));
    text.TextId(Use(p.m_tutorialText)).Font(FontPaths::MEDIUM).Color("000000").Size(textSize).Middle().Wrap();
    // The text lies inside the mirrored bubble and needs a mirror of its own, bound to the same
    // flag. Without it a flipped popup would show its words backwards.
    Mirror(text, Use(p.m_flipContent));
    // Takes back the bubble's slant of 6, so the words stand upright in it.
    text.Shear(-6, 0);
}

/// How far the plate under the coach's name reaches left of the name.
constexpr float NAME_PLATE_REACH = 24;

/// Between a bubble's edge and the words in it, above and below.
constexpr float BUBBLE_PADDING_V = 16;

// Returns the nested label so that each popup can treat it differently: the large one exposes it,
// the low one switches it off. The offset adds BUBBLE_PADDING_V because the label is placed from
// the padded inside of the bubble; 9 + 16 = 25 puts it 9 above the bubble's edge.
template <class Popup>
PartBuilder<ZVTextFloatingStyleUIA> StepLabel(Popup& popup, ElementBuilder bubble, const Ruler& horizontal,
                                              std::string_view name) {
    // The count stands clear above the bubble's edge: placed from the top of the bubble's words, it sat on the edge.
    auto container = bubble
                         .Child("tutorial_name_container", horizontal,
                                ContentSize().PivotAndAlignment(0, 1).Offset(9 + BUBBLE_PADDING_V))
                         .As(popup.TutorialNameContainer);
    // The label is a child of the bubble and would be mirrored along with it, so it is turned back
    // like the text.
    Mirror(container, Use(popup.Parameters().m_flipContent)).As(popup.TutorialNameContainerModifier);
    const ZVTextFloatingStyleParams label{.m_textLocaId = "BMX Tutorial 3/5",
                                          .m_textFont = FontPaths::COND_BOLD,
                                          // At 24 the step count was too small to read above the bubble.
                                          .m_textFontSize = 40,
                                          .m_textFontColor = "FFFFFF"};
    return container.template Nest<ZVTextFloatingStyleUIA>(name, label);
}

// One size for both popups; the caller receives the part and binds it to its own handle.
PartBuilder<ZVTextMentorUIA> MentorName(ElementBuilder container) {
    return container.Nest<ZVTextMentorUIA>("ZV Text Mentor", {.m_textFontSize = 40});
}

// Takes the lower 0.4 of the column and lines its buttons up at the far end.
ElementBuilder ButtonsRow(ElementBuilder column) {
    return column.Child("buttons_container", ContainerSize(), ContainerSize(0.4f).PivotAndAlignment(0),
                        List().Alignment(Alignment::MAX).Spacing(40).Padding(Lrtb(40, 40, 0, 50)));
}

PartBuilder<ZVTextFloatingStyleUIA> ContinueLine(ElementBuilder container) {
    // At 28 the line was a whisper in the corner of a laptop's screen.
    const ZVTextFloatingStyleParams line{
        .m_textLocaId = "Tap to continue", .m_textFontSize = 36, .m_textFontColor = "EAEAEA"};
    return container.Nest<ZVTextFloatingStyleUIA>("ZV Text Floating Style", line);
}

}  // namespace

ZVContainerTutorialMentorPopupUIA::ZVContainerTutorialMentorPopupUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize().PivotAndAlignment(0).IgnoreLayout());
    auto content = base.Child("content", ContainerSize(), ContainerSize(0.5f).PivotAndAlignment(0),
                              List().Padding(Lrtb(120, 0, 0, 0)));
    // Moves the coach to the other side. The bubble's mirror reads the same flag, so the two
    // change together and the bubble keeps facing the coach.
    content.Layout(&List::SetReverseOrder, Use(p.m_flipContent));

    auto mentor = content.Child("mentor_image_container", ContainerSize(0.3f).PivotAndAlignment(0),
                                ContainerSize().PivotAndAlignment(0));
    // The upper anchors of 1.1 let the picture reach a tenth past its container, at the top and on
    // the right, while its lower left corner stays in place.
    mentor.Child("mentor_image", Anchored(0, 1.1f), Anchored(0, 1.1f))
        .Image(Use(p.m_mentorImage))
        .Pivot(0, 0)
        .Alignment(0, 0);
    auto name = mentor.Child("name_container", Fill(), ContainerSize()).Padding(Lrtb(60, 0, 0, 40)).As(NameContainer);
    // Over the coach's shirt the name reads off a plate of its own.
    NamePlate(name, NAME_PLATE_REACH);
    MentorName(name).As(ZVTextMentor);

    // The bubble's column fills what the coach's 0.3 and the filler's 0.25 leave over, 0.45 of the
    // row. Widening either of them narrows the bubble.
    auto column =
        content.Child("bubble_container", Fill(), ContainerSize(0.87f).PivotAndAlignment(0)).Padding(Lrtb(0, 0, 25, 0));
    auto bubble = column.Child("speech_bubble", Fill(), ContainerSize(0.73f).PivotAndAlignment(1))
                      .Padding(Lrtb(60, 60, BUBBLE_PADDING_V, BUBBLE_PADDING_V));
    Speech(*this, bubble, 0.7f, 50);
    StepLabel(*this, bubble, ContentSize().PivotAndAlignment(0).Offset(12).IgnoreLayout(),
              "ZV Text Floating Style Tutorial")
        .As(ZVTextFloatingStyleTutorial);
    // The answers stand inside the bubble, along its lower edge, under the question that they answer.
    column.Child("answers", ContainerSize(), ContainerSize(0.73f).PivotAndAlignment(1))
        .Child("buttons_container", ContainerSize(), FixedSize(100).PivotAndAlignment(0),
               List().Alignment(Alignment::MAX).Spacing(40).Padding(Lrtb(40, 70, 0, 22)))
        .As(ButtonsContainer);

    // The filler keeps the space beside the bubble free and holds the continue line, which is
    // therefore independent of the answer buttons here.
    auto line = content.Child("Filler", ContainerSize(0.25f), ContainerSize())
                    .Child("text_container", ContentSize(), ContainerSize())
                    .Padding(Lrtb(0, 0, 0, 40));
    // Opaque: at half strength the continue line faded into the blurred screen behind the popup.
    ContinueLine(line.Tint("FFFFFF").As(TextContainer)).As(ZVTextFloatingStyle);
    Initialized(base);
}

ZVContainerTutorialMentorPopupMiniUIA::ZVContainerTutorialMentorPopupMiniUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, ContainerSize(), ContainerSize().MaxSize(200).PivotAndAlignment(0)).Padding(Lrtb(20, 20, 0, 0));
    // Both inactive and invisible, so showing the band takes both switches. Its colour fades out,
    // as the second value ends in an opacity of 00.
    auto band = base.Child("gradient_bottom", ContainerSize().IgnoreLayout(),
                           ContainerSize(0.382f).PivotAndAlignment(0).IgnoreLayout())
                    .Active(false)
                    .Visible(false);
    band.Geometry().Gradient("07368C", "07368C00", Axle::VERTICAL).UseGradient();
    auto content = base.Child("content", ContainerSize(), ContainerSize().PivotAndAlignment(0), List())
                       .Layout(&List::SetReverseOrder, Use(p.m_flipContent));

    auto mentor = content.Child("mentor_image_container", ContainerSize(0.25f).PivotAndAlignment(0), ContainerSize());
    // The negative margins let the picture grow past its container, which is low in this popup.
    mentor.Child("mentor_image", Anchored().Margins(-50), Anchored().Margins(-22, -50))
        .Image(Use(p.m_mentorImage))
        .Pivot(0, 0)
        .Alignment(0, 0);
    // The name is built, though inactive and invisible, so NameContainer and ZVTextMentor are
    // filled as in the large popup. Activating it is not enough; it has to be made visible too.
    auto name = mentor.Child("name_container", Fill(), ContainerSize())
                    .Padding(Lrtb(60, 0, 0, 20))
                    .Active(false)
                    .Visible(false);
    MentorName(name.As(NameContainer)).As(ZVTextMentor);

    auto column = content.Child("bubble_container", Fill(), ContainerSize().PivotAndAlignment(1));
    // Capped at 160, below the popup's own limit of 200, so some height stays free under the
    // bubble.
    auto bubble = column.Child("speech_bubble", Fill(), ContainerSize().MaxSize(160).PivotAndAlignment(1))
                      .Padding(Lrtb(40, 32, BUBBLE_PADDING_V, BUBBLE_PADDING_V));
    Speech(*this, bubble, 0.75f, 44);
    // Switches off the nested label alone; the container around it stays active and is exposed as
    // TutorialNameContainer.
    StepLabel(*this, bubble, ContentSize().PivotAndAlignment(0), "ZV Text Floating Style 1").Element().Active(false);
    auto buttons = ButtonsRow(column).Active(false).As(ButtonsContainer);
    // Here the continue line sits inside the row of buttons, so it stays hidden while that row is
    // inactive and appears together with it.
    ContinueLine(buttons.Child("text_container").As(TextContainer)).As(ZVTextFloatingStyle);
    // An empty strip at the end of the row. With the coach's 0.25 it leaves 0.7 of the width to
    // the bubble.
    content.Child("Filler", ContainerSize(0.05f), ContainerSize());
    Initialized(base);
}

}  // namespace Scrimlands
