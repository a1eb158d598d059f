/*
 * Lays out the two lobbies, which share a strip at the foot and a round play button and differ in
 * the column that holds the button. BottomStrip returns its list so that each constructor can
 * append that column as the last item, after the mentors button and the mini navigation.
 */
#include "game/layouts/jams/Lobbies.h"

#include "game/layouts/buttons/ShapedButtonBases.h"
#include "game/layouts/jams/MininaviLayouts.h"
#include "game/layouts/mentors/AllMentorsButton.h"

namespace Scrimlands {

namespace {

/// The strip along the lobby's foot, up to the play-button column, which the caller adds.
ElementBuilder BottomStrip(ElementBuilder base) {
    auto strip = base.Child("bottom_container", ContainerSize(), ContainerSize().MaxSize(220).PivotAndAlignment(0),
                            List().Alignment(Alignment::MAX).Spacing(40).Padding(Lrtb(20, 40, 0, 20)));
    strip.Nest<ZVContainerAllMentorsButtonUIA>("ZV Container All Mentors Button");
    strip.Child("mininavi_container", Fill(), ContainerSize())
        .Nest<ZVContainerJamsMininaviUIA>("ZV Container Jams Mininavi");
    return strip;
}

// The caller binds ButtonContainer before passing the element in, so that handle is the box around
// the button and not the nested button itself.
void PlayButton(ElementBuilder button) {
    button.Layer(3).Nest<ZVButtonBaseCircleUIA>("ZV Button Base Circle", {.m_shearReverseActive = false});
}

}  // namespace

REGISTER_LAYOUT(ZVContainerRanksLobbyUIA);

ZVContainerRanksLobbyUIA::ZVContainerRanksLobbyUIA(UIElement parent) {
    auto base = Base(parent).Padding(Lrtb(0, 0, 200, 0));
    // The width is fixed at 200 so that the challenge box, 350 wide, spills over the column's
    // sides instead of pushing the mini navigation aside.
    auto column = BottomStrip(base).Child("play_button_container", FixedSize(200), ContentSize().PivotAndAlignment(0));
    column.Child("rank_challenge_container", FixedSize(350), FixedSize(650)).Padding(Lrtb(0, 0, 0, 75)).Layer(-3);
    PlayButton(
        column.Child("button_container", FixedSize(180), FixedSize(180).PivotAndAlignment(0)).As(ButtonContainer));
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerJamsLobbyUIA);

ZVContainerJamsLobbyUIA::ZVContainerJamsLobbyUIA(UIElement parent) {
    auto base = Base(parent).Padding(Lrtb(0, 0, 200, 0));
    // Both sizes come from the content, here the 180 by 180 button box, so that box has to keep a
    // size of its own.
    auto column = BottomStrip(base).Child("play_button_container", ContentSize().PivotAndAlignment(1),
                                          ContentSize().PivotAndAlignment(0));
    PlayButton(column.Child("button_container", FixedSize(180), FixedSize(180)).As(ButtonContainer));
    Initialized(base);
}

}  // namespace Scrimlands
