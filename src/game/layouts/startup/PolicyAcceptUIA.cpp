/*
 * Builds the start screen in one pass: an animated splash, a large start button, a row with links
 * and small print, and the welcome title. Small helpers make the shared button look, and the
 * constructor places the pieces and hands out the elements and buttons that its owner needs. No
 * click is handled here; the owner reacts through the exposed controllers.
 */
#include "game/layouts/startup/PolicyAcceptUIA.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/settings/AccountButtons.h"
#include "ui/elements/skeletal/SpineFillScaler.h"
#include "ui/elements/skeletal/SpineSkeleton.h"

namespace Scrimlands {

REGISTER_LAYOUT(PolicyAcceptUIA);

namespace {

// The animation "tos" and the bone "clip_bone" are found by name in the skeleton asset, so a new
// asset must contain both.
void Splash(ElementBuilder element) {
    auto splash = element.Graphics<SpineSkeleton>();
    splash->SetAsset("Effects/Splash/splash_pieces_SkeletonData");
    splash->SetAssetSize({22, 10});
    splash->SetAnimation("tos");
    splash->SetPlayAnimation(true);
    element.Controller<SpineFillScaler>()->SetBoneName("clip_bone");
}

TextBuilder ButtonFace(ElementBuilder button, Color color, float border, Setting<std::string> label,
                       Setting<std::string> textId) {
    // The plate ignores the layout because the buttons are lists: otherwise it would take a slot
    // beside the text instead of lying behind it. The padding is there for the text.
    auto plate = button.Padding(Lbrt(20, 12, 20, 12))
                     .Child("Button GFX", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout());
    FlatFill(plate).Color(color);
    FlatBorder(plate, border);
    return HeadingText(button.Child("Text", Fill(), Anchored()), label).TextId(textId).Center().Middle();
}

// The text builder from ButtonFace is dropped and the button returned, so that the caller can
// expose it and add a controller.
ElementBuilder LinkButton(ElementBuilder column, std::string_view name, Setting<std::string> label,
                          Setting<std::string> textId) {
    auto button = column.Child(name, Fill(), FixedSize(70), List());
    ButtonFace(button, "455355", 4, label, textId);
    return button;
}

void Welcome(ElementBuilder base) {
    FlatFill(base.Child("Base", ContainerSize(0.8f), ContainerSize(0.8f)))
        .Color("808080")
        .Gradient("404040", "808080", Axle::VERTICAL)
        .Visible(false);
    auto plate =
        base.Child("WelcomeTitle Rect", ContentSize(), ContentSize().Alignment(0.75f)).Padding(Lbrt(50, 10, 50, 26));
    FlatFill(plate);
    auto title = HeadingText(plate.Child("WelcomeTitle", GraphicsSize(), GraphicsSize().Alignment(0.75f)),
                             "Welcome to Scrimlands!");
    title.Font(FontPaths::HEADING_ALTERNATE)
        .Color("333333")
        .Size(36)
        .Center()
        .Bottom()
        .UnderlayOffset(0.1f, -0.1f)
        .Uppercase();
}

}  // namespace

PolicyAcceptUIA::PolicyAcceptUIA(UIElement parent) {
    auto base = Base(parent).Padding(40);
    Splash(base.Child("Splash", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout()));
    auto start =
        base.Child("START", ContainerSize().MaxSize(499), FixedSize(200).PivotAndAlignment(0, 0.12f), List()).As(START);
    start.Button("start").As(STARTController);
    ButtonFace(start, "FFFFFF", 8, "START GAME", "start_game").Color("000000").AutoSize();

    auto row = base.Child("ButtonsList", ContainerSize().PivotAndAlignment(0), ContainerSize(0.2f).Alignment(0.1f),
                          List().Alignment(Alignment::CENTER).Spacing(20));
    auto links = row.Child("LeftButtons", ContainerSize().MaxSize(480).PivotAndAlignment(0), ContainerSize(),
                           List(Axle::VERTICAL).Spacing(10));
    // The two As calls bind different things: the first exposes the element, the second, after
    // Button, exposes the controller. The order of the chain decides what lands in which member.
    LinkButton(links, "ToS 1", "Terms of Service", "terms_of_service").As(ToS1).Button("tos").As(ToS1controller);
    auto privacy = LinkButton(links, "Privacy Policy 1", "Privacy Policy", "privacy_policy").As(PrivacyPolicy1);
    privacy.Button("privacy_policy").As(PrivacyPolicy1controller);
    links.Nest<SignInButtonUIA>("Sign In Button Zelvane",
                                {.m_signedIn = true, .m_buttonText = "Connected", .m_buttonColor = "38AB98"});

    auto smallPrint = row.Child("CopyText", Fill(), ContainerSize(0.2f).Alignment(0.3f)).Padding(10);
    auto text = BodyText(smallPrint, "By pressing start you agree to our Terms of Service and Privacy Policy");
    text.TextId("accept_tos").Color("000000").Weight(0.2f).Center().Middle().Wrap();
    // An empty cell as wide as LeftButtons keeps the small print in the middle of the row. In a
    // row 1600 wide, the two cells take 480 each and the two gaps 20 each, which leaves 600 for
    // the text.
    row.Child("Element 4", ContainerSize().MaxSize(480), ContainerSize());
    Welcome(base);
    // Comes last, once the children are made and the exposed members are set.
    Initialized(base);
}

}  // namespace Scrimlands
