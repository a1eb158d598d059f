/*
 * Lays out the play menu: a background, a top bar with the back button, and three jam panels in a
 * row. The panels are one layout with different parameters, handed out through As so that the
 * owner can reach them.
 */
#include "game/layouts/modes/PlayMenuUIA.h"

#include "game/layouts/buttons/BackButtonUIA.h"
#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(PlayMenuUIA);

PlayMenuUIA::PlayMenuUIA(UIElement parent, Params params) : MenuSketchAssembly(std::move(params)) {
    // Names only the two action keys, so the other fields keep the struct's defaults.
    const JamsContainerParams freerun{.m_hostJamActionKey = "host_freerun_jam",
                                      .m_joinJamActionKey = "join_freerun_jam"};
    // Filled by position, so the values must follow the order of the fields in
    // JamsContainerParams.
    const JamsContainerParams bmx{"FF852B", "sport_splash_bmx", "Bmx", "A74A07", "host_bmx_jam", "join_bmx_jam"};
    const JamsContainerParams skate{"A96BC8", "sport_splash_skate", "Skate",
                                    "6A2B8A", "host_skate_jam",     "join_skate_jam"};

    auto base = Base(parent).Padding(20);
    HiddenWireframe(base, BaseElementGraphics);
    base.Child("BG", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout())
        .Image("menu_bg")
        .Fill()
        .Gradient("666666", "CCCCCC", Axle::VERTICAL)
        .UseGradient();
    base.Child("Top Bar", ContainerSize(), ContainerSize().MaxSize(100).PivotAndAlignment(1))
        .Nest<BackButtonUIA>("Back Button");

    // The top margin of 120 clears the bar, at most 100 high, and leaves a gap of 20.
    auto content = base.Child("Content", ContainerSize(), Anchored().MarginMax(120)).Padding(Lbrt(0, 20, 0, 20));
    // The limits fit a 1920 by 1080 canvas: 1920 - 2 * 20 = 1880 wide, and 1080 - 40 - 120 - 40 =
    // 880 high.
    auto sports =
        content.Child("Three Sports", ContainerSize().MaxSize(1880), ContainerSize().MaxSize(880), List().Spacing(12));
    sports.Nest<JamsContainerUIA>("Freerun Jams", freerun).As(FreerunJams);
    sports.Nest<JamsContainerUIA>("Bmx Jams", bmx).As(BmxJams);
    sports.Nest<JamsContainerUIA>("Skate Jams", skate).As(SkateJams);
    Initialized(base);
}

}  // namespace Scrimlands
