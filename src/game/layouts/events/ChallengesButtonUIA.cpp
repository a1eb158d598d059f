/*
 * Builds a wide plate that acts as one button, with a number, a heading, the available count and a
 * claim text in a row. Lettering gives the heading and the count their shared font and underlay,
 * while the claim text sets its own.
 */
#include "game/layouts/events/ChallengesButtonUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(ChallengesButtonUIA);

namespace {

/// Arial with the soft underlay of the button's lettering.
TextBuilder Lettering(TextBuilder text) {
    return text.Font("Arial").UnderlaySoftness(0.1f).UnderlayWeight(-0.02f);
}

}  // namespace

ChallengesButtonUIA::ChallengesButtonUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize().PivotAndAlignment(1), FixedSize());
    base.Button("challenges").As(BaseElementController);

    // The base takes its width from this plate, which holds at least 640 and widens with its
    // children; its height stops at 100.
    auto plate = base.Child("Challenges", ContentSize().MinSize(640), ContainerSize().MaxSize(100), List());
    FlatFill(plate).Color("8FD3F4");
    FlatBorder(plate, 10);
    auto count = plate.Child("Notification", ContentSize().SizeLimit(40, 80), ContainerSize());
    FlatFill(count).Color("FF8C02");
    FlatBorder(count, 4);
    count.Child("Number", Fill(), ContainerSize())
        .Text("20")
        .Font("Arial")
        .AutoSize()
        .AutoSizeMin(50)
        .AutoSizeMax(70)
        .Center();
    Lettering(plate.Child("Header Container", ContentSize(), ContainerSize())
                  .Child("Text", GraphicsSize(), ContainerSize())
                  .Text("CHALLENGES")
                  .TextId("challenges"))
        .Size(46)
        .AutoSize()
        .Weight(0.2f)
        .Right()
        .Middle();
    // The text is shown as given, such as "3/6"; nothing here counts or parses it.
    Lettering(plate.Child("Challenges Available", GraphicsSize().MinSize(70), ContainerSize())
                  .Text(Use(p.m_challengesAvailable)))
        .Size(42)
        .Weight(0.2f)
        .Center()
        .Middle();
    // The flag switches the whole container, with its minimum width of 280, while Claim exposes
    // the text element inside. Switching Claim itself would leave the container as it is.
    plate.Child("Claim Container", ContentSize().MinSize(280), ContainerSize())
        .Active(Use(p.m_claim))
        .Child("Claim", GraphicsSize(), ContainerSize())
        .As(Claim)
        .Text("CLAIM!")
        .TextId("claim")
        .Font("Arial")
        .Size(70)
        .Weight(0.4f)
        .Center()
        .Middle()
        .Underlay()
        .As(ClaimGraphics);
    Initialized(base);
}

}  // namespace Scrimlands
