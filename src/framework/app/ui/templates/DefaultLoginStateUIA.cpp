/*
 * Builds the loading screen: a background with two glows, the logo, and two bars from the same
 * helper. One bar has fixed values; the other takes its fill and label from the parameters, which
 * the setters change.
 */
#include "framework/app/ui/templates/DefaultLoginStateUIA.h"

namespace Tolvex {

namespace {

constexpr Color GLOW = "07368C";
// The same colour at zero opacity, so the glow fades out without shifting its hue.
constexpr Color NO_GLOW{GLOW, 0};
// A share of the screen's height for each glow; two of them cover 0.764 and leave 0.236 clear
// between them.
constexpr float GLOW_HEIGHT = 0.382f;

// A `Setting` can be a plain value or the result of `Use`, which lets one helper build both bars.
void AddLoadingBar(ElementBuilder status, float padding, Setting<float> fillAmount, Setting<std::string> text) {
    auto bar = status.Child("Loading Bar").Padding(padding);
    bar.Image("default").Stretch(4).OnlyEdges();
    bar.Shear(20, 0).Enabled(false);

    // The pivot at 0 holds the fill to the start of the bar, and the amount becomes its width
    // ratio: 0.25 covers a quarter.
    auto fill = bar.Child("Fill", ContainerSize().PivotAndAlignment(0), ContainerSize());
    fill.H<ContainerSize, float>(&ContainerSize::SetRatio, fillAmount).Image("default").Stretch().Color("E31A69");

    auto label = bar.Child("Text").Text(text).Font("ChakraPetch-Bold SDF").Size(64).AutoSize().AutoSizeMin(0);
    // Digits of one width keep the label steady while the number changes.
    label.Center().Middle().Color("F7EB38").DigitMonospace(0.46f).OtherMonospace(0.75f);
    label.Underlay().UnderlayOffset(0, -0.05f).UnderlayWeight(0.15f);
}

}  // namespace

REGISTER_LAYOUT(DefaultLoginStateUIA);
DefaultLoginStateUIA::DefaultLoginStateUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    // `params` has been moved from by now, so `Use` must be given the stored fields.
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image("default").Stretch().Color("0D0D0D").As(BaseElementGraphics);

    auto top = base.Child("gradient_top 2", ContainerSize(), ContainerSize(GLOW_HEIGHT).PivotAndAlignment(1));
    top.Geometry().Gradient(NO_GLOW, GLOW, Axle::VERTICAL).UseGradient();
    auto bottom = base.Child("gradient_bottom 2", ContainerSize(), ContainerSize(GLOW_HEIGHT).PivotAndAlignment(0));
    bottom.Geometry().Gradient(GLOW, NO_GLOW, Axle::VERTICAL).UseGradient();
    base.Child("logo 1", ContainerSize(), ContainerSize(0.7f).Alignment(0.53f)).Image("images/scrimlands_logo");

    auto footer = base.Child("Element 1", ContainerSize(), ContainerSize(0.2f).PivotAndAlignment(0),
                             List(Axle::VERTICAL).Padding(Lbrt(0, 80, 0, 0)));
    auto still = footer.Child("Loading Status 1", ContainerSize(), FixedSize(40).PivotAndAlignment(0));
    AddLoadingBar(still.Padding(Lbrt(200, 0, 200, 0)), 4, 1.0f, "");

    auto status = base.Child("Loading Status", ContainerSize(), FixedSize(170).PivotAndAlignment(0)).Active(false);
    AddLoadingBar(status.Padding(Lrtb(100, 100, 100, 0)), 10, Use(p.m_fillAmount), Use(p.m_procentage));
    Initialized(base);
}

}  // namespace Tolvex
