/*
 * Builds the whole start-up screen: a black background with fades at top and bottom, and a padded
 * content area that holds the logo and the steps. Each step is nested with its own parameters and
 * exposed, so the owner can switch it through the member.
 */
#include "game/layouts/startup/ZVContainerLoadingUIA.h"

#include "game/layouts/common/Decorations.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerLoadingUIA);

ZVContainerLoadingUIA::ZVContainerLoadingUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent);
    base.Child("BlackBackground").Geometry().Color("000000");
    TopFade(base, "gradient_top");
    BottomFade(base, "gradient_bottom");
    auto content = base.Child("content_container").Padding(80).As(ContentContainer);

    // Only the logo follows a parameter of this class. The steps have no flag here and are
    // switched through their exposed members.
    auto logo = content.Child("logo_container", ContainerSize(), Anchored(), List(Axle::VERTICAL))
                    .Active(Use(m_parameters.m_logoVisible));
    logo.Child("spacer_up", ContainerSize(), ContainerSize(0.1f)).As(SpacerUp);
    logo.Child("logo", ContainerSize(), Fill().MaxSize(1100)).Image("images/scrimlands_logo");
    logo.Child("spacer_down", ContainerSize(), ContainerSize(0.14f).PivotAndAlignment(0),
               List(Axle::VERTICAL).Spacing(20));

    content.Nest<ZVContentLoadingScreenUIA>("ZV Content Loading Screen").As(ZVContentLoadingScreen);
    content.Nest<ZVContentLoadingToSUIA>("ZV Content Loading ToS").As(ZVContentLoadingToS);
    content.Nest<ZVContentLoadingZelvaneLoginUIA>("ZV Content Loading Zelvane Logi").As(ZVContentLoadingZelvaneLogi);
    // Fields left out keep their defaults, so only the bar is off; SetParameterBarVisible on the
    // exposed part turns it on.
    content.Nest<ZVContentLoadingBarUIA>("ZV Content Loading Bar", {.m_barVisible = false}).As(ZVContentLoadingBar);
    // Unlike the version check below, this step starts with m_errorPopup set.
    content.Nest<ZVContentLoadingCmpUIA>("ZV Content Loading Cmp", {.m_errorPopup = true}).As(ZVContentLoadingCmp);
    content.Nest<ZVContentLoadingVersionCheckUIA>("ZV Content Loading Version Check").As(ZVContentLoadingVersionCheck);
    content.Nest<ZVContentDownloadCheckUIA>("ZV Content Loading Download Chec").As(ZVContentLoadingDownloadChec);
    content.Nest<ZVContentLoadingTrackingInfoUIA>("ZV Content Loading Tracking Info").As(ZVContentLoadingTrackingInfo);
    content.Nest<ZVContentLoadingServerOfflineUIA>("ZV Content Loading Server Offlin").As(ZVContentLoadingServerOfflin);
    Initialized(base);
}

}  // namespace Scrimlands
