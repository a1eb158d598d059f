/*
 * Builds a full loading screen from back to front: a dark background, a fade at the top and
 * bottom, the logo, and a footer with the loading text. LoadingBar adds a progress bar under the
 * text, which starts inactive. The text is the one parameter, and the background image is the one
 * exposed handle.
 */
#include "game/layouts/popups/TempLevelLoadingScreenUIA.h"

#include "game/layouts/common/Decorations.h"
#include "game/layouts/common/Plates.h"

namespace Scrimlands {

namespace {

void LoadingBar(ElementBuilder status) {
    auto bar = status.Child("Loading Bar").Padding(4);
    bar.Image("default").Stretch(4).OnlyEdges();
    bar.Shear(20, 0).Enabled(false);
    // Pinned to the left edge, so a narrower fill would give way from the right.
    bar.Child("Fill", ContainerSize().PivotAndAlignment(0), ContainerSize()).Image("default").Stretch().Color("E31A69");
    auto text =
        WithoutSizeLimits(bar.Child("Text").Text()).Color("F7EB38").Font(FontPaths::INPUT).Size(64).Center().Middle();
    // Digits get a fixed advance, so a changing number does not make the text jump sideways.
    text.Underlay().UnderlayOffset(0, -0.05f).UnderlayWeight(0.15f).DigitMonospace(0.46f).OtherMonospace(0.75f);
}

}  // namespace

REGISTER_LAYOUT(TempLevelLoadingScreenUIA, "NKuGYgR8P0CquOn");

TempLevelLoadingScreenUIA::TempLevelLoadingScreenUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    constexpr float GREY = 0.05045871f;
    auto base = Base(parent);
    base.Image("default").Stretch().Color(Color(GREY, GREY, GREY, 1)).As(BaseElementGraphics);
    TopFade(base, "gradient_top 1");
    BottomFade(base, "gradient_bottom 1");
    base.Child("logo", ContainerSize(), ContainerSize(0.7f).Alignment(0.53f)).Image("images/scrimlands_logo");

    // In a parent 1080 high the footer is 216, less 80 below, so 136 remain. With the bar's 40 in
    // use, the text would get 96, just under its cap of 99.
    auto footer = base.Child("Element 1", ContainerSize(), ContainerSize(0.2f).PivotAndAlignment(0),
                             List(Axle::VERTICAL).Padding(Lbrt(0, 80, 0, 0)));
    auto text = footer.Child("Element 1", ContainerSize(), Fill().MaxSize(99)).Text(Use(p.m_loadingText));
    text.Font(FontPaths::BODY).Center().Middle().Preset(Presets::BODY);
    LoadingBar(footer.Child("Loading Status 1", ContainerSize(), FixedSize(40).PivotAndAlignment(0))
                   .Active(false)
                   .Padding(Lbrt(200, 0, 200, 0)));
    Initialized(base);
}

}  // namespace Scrimlands
