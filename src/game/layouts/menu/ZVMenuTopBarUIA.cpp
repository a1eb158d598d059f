/*
 * Lays out the menu's top bar, at most 150 high, as two containers side by side: the right one is
 * as wide as its tokens and the left one fills the rest. Both are exposed so that other code can
 * add to them.
 */
#include "game/layouts/menu/ZVMenuTopBarUIA.h"

#include "game/layouts/tokens/Tokens.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVMenuTopBarUIA);

ZVMenuTopBarUIA::ZVMenuTopBarUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContainerSize().MaxSize(150).PivotAndAlignment(1), List()).Layer(100);
    auto left = base.Child("left_container", Fill(), ContainerSize(), List().Spacing(24))
                    .Padding(Lrtb(60, 0, 24, 0))
                    .As(LeftContainer);
    // Ignores the layout, so it takes no place among the left container's buttons. Vertical pivot
    // 1 on alignment 0 puts its top on the container's lower edge.
    auto customize = left.Child("customize_container", FixedSize(200).PivotAndAlignment(0).Offset(280).IgnoreLayout(),
                                FixedSize(240).PivotAndAlignment(1, 0).IgnoreLayout())
                         .As(CustomizeContainer);
    customize.Nest<ZVButtonCustomizeCharacterUIA>("ZV Button Customize Character").As(ZVButtonCustomizeCharacter);
    auto right =
        base.Child("right_container", ContentSize(), ContainerSize()).Padding(Lrtb(0, 60, 24, 0)).As(RightContainer);
    right.Nest<ZVContainerTokensUIA>("ZV Container Tokens");
    Initialized(base);
}

}  // namespace Scrimlands
