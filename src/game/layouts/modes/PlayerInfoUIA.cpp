/*
 * Builds a strip with the player's name on a black bar and a customise button at its end, the name
 * bound to the parameter that SetParameterPlayerName changes.
 */
#include "game/layouts/modes/PlayerInfoUIA.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(PlayerInfoUIA);

PlayerInfoUIA::PlayerInfoUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(0.35f).PivotAndAlignment(0).IgnoreLayout(),
                     FixedSize().PivotAndAlignment(1).Offset(-150));
    // The bar is as wide as its content, so it grows with the name; the 200 of padding keeps the
    // text clear of the button.
    auto bar = base.Child("NameBar", ContentSize().PivotAndAlignment(0), ContainerSize().MaxSize(60))
                   .Padding(Lbrt(200, 0, 20, 0));
    FlatFill(bar).Color("000000");
    BodyText(bar.Child("Name", GraphicsSize(), ContainerSize()), Use(p.m_playerName)).Size(42).Right().Middle();

    auto button = base.Child("Customize Button", FixedSize().PivotAndAlignment(0).Offset(20), FixedSize());
    button.Button("open_customization");
    button.Child("Icon", ContainerSize().MaxSize(80), ContainerSize()).Image("customize_icon");
    Initialized(base);
}

}  // namespace Scrimlands
