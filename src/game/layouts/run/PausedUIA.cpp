/*
 * Builds the pause screen as one tree of elements inside a constructor: a padded container takes
 * the exit bar, a second top bar, the bottom bar with the restart button, and a centred column
 * with title and resume hint. The exit button comes from a local helper, while the restart button
 * is a complete nested layout that is only given its own key and text. Handles are bound with As
 * while the tree grows, between Base at the start and Initialized at the end.
 */
#include "game/layouts/run/PausedUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(PausedUIA);

namespace {

/// Answers the button's content.
ElementBuilder ExitButton(ElementBuilder bar) {
    auto button = bar.Child("Exit Button", ContainerSize().MaxSize(180).PivotAndAlignment(0),
                            ContainerSize().MaxSize(120).PivotAndAlignment(1));
    // The button's own fill and border are switched to invisible; the look comes from the plate
    // below, which fills the button on layer 2.
    FlatFill(button).Visible(false);
    FlatBorder(button, 10).Visible(false);
    button.Button("exit");

    auto plate = button.Child("proceed_button", Fill(), Fill()).Layer(2);
    plate.Image(Solids::RECT).Stretch(8).Color("000000");
    auto content = ButtonContent(plate);
    content.Child("background").Padding(Lrtb(12, 12, 6, 6)).Image(Solids::RECT).Stretch(4).Color("E6E6E6");
    auto text = content.Child("Text").Text("Exit to\nLobby").TextId("return_to_lobby").Font(FontPaths::BOLD);
    text.Size(26).Center().Middle().LineSpace(0.3f).Wrap().Color("000000");
    ButtonFrame(plate);
    return content;
}

}  // namespace

PausedUIA::PausedUIA(UIElement parent) {
    auto base = Base(parent).Interactable(false);
    auto container = base.Child("Container").Padding(Lrtb(60, 60, 24, 24));
    // As binds what the helper answers, so ContentContainer is the content inside the plate and
    // not the button around it.
    ExitButton(container.Child("Top Bar", ContainerSize(), FixedSize(140).PivotAndAlignment(1), List().Spacing(20)))
        .As(ContentContainer);
    container.Child("Top Bar 1", ContainerSize(), FixedSize(140).PivotAndAlignment(1));

    auto bottom =
        container.Child("Bottom Bar", ContainerSize(), ContainerSize(), List().Alignment(Alignment::MAX).Spacing(20));
    auto restart = bottom.Child("Restart Button Container", ContentSize(), FixedSize(220).PivotAndAlignment(0));
    // Without the key given here the nested button would carry its default, "start_run". Its timer
    // and sport colour keep their defaults and are both on.
    restart.Nest<StartRunButtonUIA>("Restart Button", {.m_actionKey = "restart", .m_text = "Restart"})
        .As(RestartButton);

    auto content = container.Child("Content", ContainerSize(), ContainerSize(),
                                   List(Axle::VERTICAL, Alignment::CENTER).Spacing(15));
    auto title = content.Child("Title", ContainerSize(), ContainerSize().MaxSize(160)).Text("Paused").TextId("paused");
    title.Font(FontPaths::BOLD).Size(120).Center().Middle().Uppercase();
    auto resume = content.Child("Tap To Resume", ContainerSize(), ContainerSize().MaxSize(100))
                      .Text("Tap To Resume")
                      .TextId("tap_to_resume");
    resume.Font(FontPaths::MEDIUM).Size(72).Center().Middle().Uppercase();
    Initialized(base);
}

}  // namespace Scrimlands
