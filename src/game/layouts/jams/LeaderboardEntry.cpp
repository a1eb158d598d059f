#include "game/layouts/jams/LeaderboardEntry.h"

#include "game/layouts/jams/PlacementText.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerJamsLeaderboardEntryUIA);

ZVContainerJamsLeaderboardEntryUIA::ZVContainerJamsLeaderboardEntryUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    Initialized(Base(parent, Anchored(), FixedSize(56)).H(&Anchored::SetMarginMin, Use(p.m_entryOffset)));
}

REGISTER_LAYOUT(ZVButtonContentLeaderboardEntryUIA);

namespace {
constexpr char REWARDS_GROUND[] = "2B2D2F";
}  // namespace

ZVButtonContentLeaderboardEntryUIA::ZVButtonContentLeaderboardEntryUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Solids::RECT).Stretch().Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    auto row = base.Child("horizontal_list", ContainerSize(), ContainerSize(), List()).As(HorizontalList);

    auto place = row.Child("placement_container", FixedSize(60), ContainerSize());
    place.Image(Solids::RECT).Stretch().Color(Use(p.m_placementColor)).Visible(Use(p.m_placementColorVisible));
    PlacementText(place.Child("placement_number").Padding(Lrtb(6, 6, 10, 8)), 26).As(ZVTextHeader);

    const ZVTextHeaderAutosizeParams player{.m_textString = "Kickflip Kit",
                                            .m_textAlignH = Text::HorizontalAlignment::LEFT,
                                            .m_textAlignV = Text::VerticalAlignment::BOTTOM,
                                            .m_shear = false,
                                            .m_maxSize = 24};
    auto name = row.Child("name_container", Fill(), ContainerSize()).Padding(Lrtb(6, 6, 6, 10));
    name.Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize", player).As(ZVTextHeaderAutosize);

    const ZVTextHeaderAutosizeParams score{.m_textString = "12 500",
                                           .m_textAlignH = Text::HorizontalAlignment::RIGHT,
                                           .m_textAlignV = Text::VerticalAlignment::BOTTOM,
                                           .m_shear = false,
                                           .m_characterSpacing = -0.05f};
    auto points = row.Child("points_container", Fill(0.75f), ContainerSize())
                      .Padding(Lrtb(20, 4, 8, 8))
                      .Active(Use(p.m_fullSizeEntry));
    points.Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize", score).As(ZVTextHeaderAutosize1);

    auto divider = row.Child("divider", ContainerSize().MaxSize(4), ContainerSize(0.66f));
    divider.Active(Use(p.m_fullSizeEntry)).Image(Solids::RECT).Stretch().Color("878787");
    auto rewards =
        row.Child("rewards_container", FixedSize(80), ContainerSize(), List().Alignment(Alignment::CENTER).Spacing(2));
    // The trophy's figure hangs a fifth of its height under the trophy: the bottom padding keeps it on this row's
    // face, where 2 left it under the next row's frame.
    rewards.Padding(Lrtb(6, 6, 0, 8)).Active(Use(p.m_fullSizeEntry)).As(RewardsContainer);
    // The league points are written in white, and every row's ground is pale: the column gets a dark ground of its
    // own, or the figure shows only as its shadow.
    rewards.Image(Solids::RECT).Stretch().Color(REWARDS_GROUND);
    Initialized(base);
}

}  // namespace Scrimlands
