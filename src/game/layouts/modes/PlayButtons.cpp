/*
 * Builds the round buttons that open the home level and a large rectangular one that enters play.
 * Both round ones get their face and their button from PlayDisc and differ only in how their base
 * is sized and whether it consumes the pointer.
 */
#include "game/layouts/modes/PlayButtons.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(PlayHomeLevelButtonUIA);
REGISTER_LAYOUT(PlayHomeLevelUIA);
REGISTER_LAYOUT(PlayButtonUIA);

namespace {

/// The round face of a play button. Answers the button.
ButtonBuilder PlayDisc(ElementBuilder base, const PlayHomeLevelButtonParams& p) {
    // The base has a list, so the disc opts out of it to cover the whole button. Its padding of 12
    // leaves a black ring around the content.
    auto disc = base.Child("BG", Anchored().IgnoreLayout(), ContainerSize().IgnoreLayout()).Padding(12);
    disc.Image("circle").Stretch().Color("000000");
    auto content = disc.Child("Content");
    // The two sectors color at most 0.5 + 0.2 = 0.7 of the circle; the rest stays black.
    content.Image("circle").Color(Use(p.m_sportColor)).FillAngle(90).FillAmount(0.5f);
    content.Image("circle").Color(Use(p.m_sportColor)).FillAngle(270).FillAmount(0.2f);

    auto picture =
        content.Child("Sport Image", ContainerSize(), ContainerSize(0.8f).Pivot(0)).Image(Use(p.m_sportImage));
    picture.Fill().Clipping().PixelScale(0.6f, 0.6f).Pivot(0.5f, 0.7f);
    // Added after the picture so that the header is drawn over it.
    HeadingText(content.Child("Text", ContainerSize(), Anchored(0.2f, 0.5f)).Padding(6), Use(p.m_header))
        .AutoSize()
        .Center()
        .Middle();
    return base.Button("open_home_level");
}

}  // namespace

PlayHomeLevelButtonUIA::PlayHomeLevelButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // 1.2 times the container's height and shifted by 20, which makes it stand out of the bar.
    auto base = Base(parent, AspectRatio(), ContainerSize(1.2f).Offset(-20), List().Padding(10)).ConsumePointer();
    PlayDisc(base, p).As(BaseElementController);
    Initialized(base);
}

PlayHomeLevelUIA::PlayHomeLevelUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, AspectRatio(), ContainerSize(), List().Padding(10));
    PlayDisc(base, p).As(BaseElementController);
    Initialized(base);
}

PlayButtonUIA::PlayButtonUIA(UIElement parent) {
    auto base = Base(parent).Padding(10).ConsumePointer();
    FlatFill(base).Seams(10).Color("98CAE4").As(BaseElementGraphics);
    FlatBorder(base, 10).As(BaseElementGraphics1);
    base.Button("enter_play_state").As(BaseElementController);
    // The text id comes after the literal text, so the label is looked up under "play".
    auto text = base.Child("Element 2").Padding(12).Child("Text").Text("multiplayer").TextId("play");
    WithoutSizeLimits(text).Font("Arial").Color("000000").Size(128).Middle().Uppercase();
    Initialized(base);
}

}  // namespace Scrimlands
