/*
 * Builds the button that opens the mentors: a coloured face with a portrait and heading, a
 * notification badge, and a speech bubble with a suggestion and its own button. The constructor
 * makes the face first, then adds the badge and the bubble, which ignore the list layout and so
 * are placed freely. Colour, portrait and suggestion are read from the parameters; the badge is
 * altered through its exposed handle.
 */
#include "game/layouts/mentors/MentorsButtonUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(MentorsButtonUIA);

namespace {

void Face(ElementBuilder base, const MentorsButtonParams& p) {
    auto content = base.Child("Content", ContainerSize(), ContainerSize(), List(Axle::VERTICAL));
    // IgnoreLayout lets this lie behind the portrait and header instead of taking a share of the
    // column. Its two halves have equal Fill: the upper keeps FlatFill's own colour, the lower
    // takes the mentor's.
    auto background = content.Child("Mentor BG", ContainerSize(), Anchored().IgnoreLayout(), List(Axle::VERTICAL));
    FlatFill(background.Child("Element 1", Fill(), Fill()));
    FlatFill(background.Child("Element 2", Fill(), Fill())).Color(Use(p.m_mentorColor));

    auto mentor =
        content.Child("Mentors", ContainerSize(), Fill())
            .Child("Mentor 3", ContainerSize(0.4f).PivotAndAlignment(1), ContainerSize(1.1f).PivotAndAlignment(0));
    mentor.Image(Use(p.m_mentor2)).Fill().Pivot(1, 0.5f).Alignment(1, 0.5f);

    auto header = content.Child("Header Container", Fill(), ContentSize());
    FlatFill(header);
    HeadingText(header.Child("Header", Fill(), GraphicsSize()), "MENTORS")
        .TextId("mentors")
        .Color("000000")
        .AutoSize()
        .Center();
}

}  // namespace

MentorsButtonUIA::MentorsButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The padding of 8 matches the border below, so the face starts inside it.
    auto base = Base(parent, FixedSize(230), ContainerSize(), List().Padding(8)).ConsumePointer();
    FlatFill(base).Color(Use(p.m_mentorColor)).Visible(false).As(BaseElementGraphics);
    FlatBorder(base, 8).Clipping().As(BaseElementGraphics1);
    base.Button("open_mentors").As(BaseElementController);
    Face(base, p);

    auto badge = base.Child("Notification Container", ContentSize().Alignment(1).IgnoreLayout(),
                            ContainerSize().MaxSize(60).PivotAndAlignment(1).IgnoreLayout());
    badge.Nest<NotificationElementUIA>("Notification Element", {.m_number = 3, .m_enabled = true})
        .As(NotificationElement);
    BuildSuggestion(base);
    Initialized(base);
}

void MentorsButtonUIA::BuildSuggestion(ElementBuilder base) {
    auto& p = m_parameters;
    // Its lower edge sits at 1.15 of the button's height: above a button 200 high that leaves a
    // gap of 0.15 x 200 = 30, room for the tail of 24.
    auto bubble = base.Child("Speech bubble", FixedSize(500).PivotAndAlignment(0, 0.25f).IgnoreLayout(),
                             FixedSize(125).PivotAndAlignment(0, 1.15f).IgnoreLayout())
                      .Active(Use(p.m_suggestionVisible));
    // Lbrt is left, bottom, right, top, unlike the Lrtb used in other layouts.
    bubble.Layer(2).Padding(Lbrt(20, 10, 40, 10)).Geometry().Color("FFFFFFB3");
    BodyText(bubble.Child("Text"), Use(p.m_suggestionText)).Color("000000").Size(24).Center().Middle().Wrap();

    auto button = bubble.Child("Button", FixedSize(150).PivotAndAlignment(0, 0.95f).IgnoreLayout(), FixedSize())
                      .Padding(6)
                      .As(Button);
    FlatFill(button).Color("9AF9FF").As(ButtonGraphics);
    FlatBorder(button, 6).Color("1A1A1A").As(ButtonGraphics1);
    // A separate action from open_mentors, so a press here can be told from one on the button
    // itself.
    button.Button("mentor_suggestion_action").As(ButtonController);
    button.Child("Flash")
        .Tint("FFFFFF80")
        .Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true, .m_image = "rainbow_flash"});
    FlatBorder(button.Child("Outline"), 4).Color("FFFFFF");
    HeadingText(button.Child("Text"), Use(p.m_suggestionButtonText)).Color("000000").Center().Middle().Uppercase();

    auto tail = bubble.Child("Triangle", AspectRatio(1.5f).Alignment(0.2f),
                             FixedSize(24).PivotAndAlignment(1, 0).IgnoreLayout());
    // A negative vertical scale turns the upward triangle to point down at the button. The colour
    // must equal the bubble's, or the tail would stand out.
    tail.Image("pointer_triangle_up").Stretch().Color("FFFFFFB3").PixelScale(1, -1);
}

}  // namespace Scrimlands
