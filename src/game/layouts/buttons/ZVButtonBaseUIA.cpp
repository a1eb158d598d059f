/*
 * Builds the standard rectangular plate with its content area, selection outline, shadow and
 * loading spinner. Nearly all of its look is bound to parameters, and the same seams serve plate,
 * outline and shadow so that their corners match.
 */
#include "game/layouts/buttons/ZVButtonBaseUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonBaseUIA, "2Qpoj7CgXU2l5z2");

ZVButtonBaseUIA::ZVButtonBaseUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent).Layer(2).Tint(Use(p.m_tintColor));
    base.Image(Solids::RECT).Stretch(Use(p.m_outlineSeams)).Color(Use(p.m_outlineInnerColor)).As(BaseElementGraphics);
    base.Transform().Shear(Use(p.m_shearAmount)).Enabled(Use(p.m_shearEnabled)).As(BaseElementModifier);
    base.Button(Use(p.m_buttonAction)).Enabled(Use(p.m_buttonControllerEnabled)).As(BaseElementController);

    // The parameter replaces the padding of 7 that ButtonContent sets.
    ButtonContent(base).Padding(Use(p.m_contentMargin)).As(ContentContainer);

    auto outline = SelectionOutline(base).Seams(Use(p.m_outlineSeams)).Color(Use(p.m_outlineOuterColor)).Element();
    outline.Active(Use(p.m_outerOutlineVisible));
    // Replaces the fixed margins from SelectionOutline, equally on both axes.
    outline.H(&Anchored::SetMargins, Use(p.m_outlineMargin)).V(&Anchored::SetMargins, Use(p.m_outlineMargin));

    DropShadow(base, Solids::ROUNDED_RECT).Stretch(Use(p.m_outlineSeams));

    // Three quarters of the plate's height, at most 128: a plate of 100 gives 75, one of 200 gives
    // 128 instead of 150.
    auto loading = base.Child("loading", GraphicsSize(), ContainerSize(0.75f).MaxSize(128));
    loading.Active(Use(p.m_loading)).Layer(2).Image("images/loading");
    loading.Transform().Rotation(Use(p.m_loadingRotation));
    loading.Shear(-6, 0).Enabled(Use(p.m_shearEnabled));  // keeps the spinner round on a slanted plate
    Initialized(base);
}

}  // namespace Scrimlands
