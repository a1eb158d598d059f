/*
 * Builds the button that opens the rank progression, and a row that pairs it with the
 * play-home-level button. The button is a horizontal list of content over a bordered plate, and
 * the row nests that same button with its picture turned off.
 */
#include "game/layouts/ranks/RankProgressionButtons.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(RankProgressionButtonUIA);
REGISTER_LAYOUT(RankProgressionAndHomeLevelUIA);

RankProgressionButtonUIA::RankProgressionButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().MaxSize(800), ContainerSize().MaxSize(300), List().Padding(10));
    base.Button("open_rank_progression").As(BaseElementController);

    // The base is a list, so without `IgnoreLayout` the plate would take a slot beside the content
    // instead of lying behind it.
    auto plate = base.Child("BG", Anchored().IgnoreLayout(), ContainerSize().IgnoreLayout()).Padding(10);
    FlatFill(plate);
    FlatBorder(plate, 10).Clipping();
    auto picture = plate.Child("Image", AspectRatio().PivotAndAlignment(1), ContainerSize())
                       .Active(Use(p.m_sportImageVisible))
                       .Image(Use(p.m_sportImage));
    // The scale of -1 mirrors the picture from left to right.
    picture.Fill().Seams(4).Clipping().PixelScale(-1, 1).Alignment(0.6f, 0.5f);

    auto content = base.Child("Content", Fill(), ContainerSize(), List().Padding(8));
    content.Nest<SportLevelUIA>("Sport Level", {.m_sportColor = "E16847"}).As(SportLevel);
    auto texts = content.Child("Texts", Fill(), ContainerSize(), List(Axle::VERTICAL).Padding(Lbrt(4, 0, 40, 0)));
    // The two lines share the height by weight. With `Fill()` counting as 1, a height of 70 gives
    // the sport 50 and the header 20.
    auto sport = texts.Child("Sport", ContentSize().PivotAndAlignment(0), Fill(2.5f))
                     .Child("Sport Text", GraphicsSize().MaxSize(270), ContainerSize());
    HeadingText(sport, Use(p.m_sport)).Color("000000").AutoSize().Middle().Uppercase();
    auto header = texts.Child("Sport Level Container 1", ContentSize().PivotAndAlignment(0), Fill(), List().Spacing(4))
                      .Child("HEADER", GraphicsSize(), ContainerSize());
    HeadingText(header, Use(p.m_header)).Color("000000").AutoSize().Center().Middle().Uppercase();

    // Also kept out of the list, so a badge does not shift the content.
    auto badge = base.Child("Notification Container", ContentSize().Alignment(0).IgnoreLayout(),
                            ContainerSize().MaxSize(60).PivotAndAlignment(1).IgnoreLayout());
    badge.Nest<NotificationElementUIA>("Notification Element").As(NotificationElement);
    Initialized(base);
}

RankProgressionAndHomeLevelUIA::RankProgressionAndHomeLevelUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // Negative spacing makes the neighbours overlap: the first is 500 wide, so the second starts
    // at 500 - 110 = 390.
    auto base = Base(parent, ContentSize(), ContainerSize().PivotAndAlignment(0).IgnoreLayout(),
                     List().Spacing(-110).Padding(Lbrt(0, 0, 0, 20)))
                    .ConsumePointer();
    auto ranks = base.Child("Rank Progression Container", FixedSize(500), FixedSize(130).PivotAndAlignment(0));
    // The picture would sit at the right end, the part that the next button overlaps.
    ranks.Nest<RankProgressionButtonUIA>("Rank Progression Button", {.m_sportImageVisible = false})
        .As(RankProgressionButton);
    base.Nest<PlayHomeLevelButtonUIA>("Play Home Level Button").As(PlayHomeLevelButton);
    Initialized(base);
}

}  // namespace Scrimlands
