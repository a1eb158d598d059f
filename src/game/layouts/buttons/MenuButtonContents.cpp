/*
 * Builds the faces of menu buttons: the back caption, a sport's pictures, the wardrobe shirt and a
 * row for a tutorial popup. The sport face and the shirt follow their parameters, the back face
 * has fixed content behind exposed members, and the popup row starts empty. Of the four, the shirt
 * alone creates a button itself.
 */
#include "game/layouts/buttons/MenuButtonContents.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonBackContentUIA, "EVWnrTczqUCuUe4");

ZVButtonBackContentUIA::ZVButtonBackContentUIA(UIElement parent) {
    auto base = Base(parent);
    base.Image(Solids::RECT).Stretch(7).Color("D8D9DA").As(BaseElementGraphics);
    // Text, size and alignment are constants here; the owner changes them through ZVTextHeader.
    base.Nest<ZVTextHeaderUIA>(
            "ZV Text Header",
            {.m_textString = "MAIN MENU", .m_textFontSize = 24, .m_textAlignH = Text::HorizontalAlignment::CENTER})
        .As(ZVTextHeader);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentSportSelectionUIA, "hux3yHrf0U-VbG6");

ZVButtonContentSportSelectionUIA::ZVButtonContentSportSelectionUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    // The gradient is tied to one parameter, so switching between palettes means setting that
    // parameter anew.
    base.Image(Solids::RECT).Stretch(7).Gradient(Use(p.m_backgroundGradient)).UseGradient().As(BaseElementGraphics);
    base.Child("illustration", ContainerSize(), GraphicsSize().PivotAndAlignment(1))
        .Image(Use(p.m_sportIllustrationImage));
    // The name is wider than the face on purpose of its factor: a face 100 wide gives a name 130
    // wide, and the height follows the picture.
    base.Child("name", ContainerSize(1.3f).PivotAndAlignment(0).Offset(6),
               GraphicsSize().PivotAndAlignment(0).Offset(6))
        .Image(Use(p.m_sportNameImage))
        .Color(Use(p.m_sportNameColor));
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonCustomizeCharacterUIA, "U2YaMpIPJ0WElje");

ZVButtonCustomizeCharacterUIA::ZVButtonCustomizeCharacterUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Lbrt lists left, bottom, right and top. At the full 180 by 180 the padding leaves 130 by 110
    // for the shirt.
    auto base = Base(parent, ContainerSize().MaxSize(180), ContainerSize().MaxSize(180).PivotAndAlignment(0))
                    .Padding(Lbrt(30, 20, 20, 50));
    base.Button(Use(p.m_buttonAction)).As(BaseElementController);
    // The stars ignore the layout, so they stand in the corner and do not push the shirt aside.
    base.Child("stars", ContainerSize(0.4f).PivotAndAlignment(0).IgnoreLayout(),
               GraphicsSize().PivotAndAlignment(1).IgnoreLayout())
        .Image("images/custom_stars");
    base.Child("shirt").Image("images/customize_shirt");
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonTutorialPopupUIA, "DwLO_mAiFUOdl5A");

ZVButtonTutorialPopupUIA::ZVButtonTutorialPopupUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize().MaxSize(240), ContainerSize());
    // The row is made without children; the owner adds the buttons through ContentContainer1, and
    // the spacing of 20 separates them.
    base.Child("content_container 1", ContainerSize(), ContainerSize(), List().Spacing(20)).As(ContentContainer1);
    Initialized(base);
}

}  // namespace Scrimlands
