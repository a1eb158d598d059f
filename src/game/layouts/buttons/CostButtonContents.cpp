/*
 * Builds two button faces that pair a caption with an optional price. The upgrade face lays both
 * out in a row over a flashing background, and the round play face lets the price hang at its
 * lower edge. Visibility and background colour come from the parameters, while the nested caption
 * and price are exposed for the owner to fill.
 */
#include "game/layouts/buttons/CostButtonContents.h"

#include "game/layouts/effects/ClaimFlashUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVButtonContentUpgradeUIA, "7NfNqUf90EaXJ-M");

ZVButtonContentUpgradeUIA::ZVButtonContentUpgradeUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(),
                     List().RelativeSpacing(0.05f).RelativePadding(Lbrt(0.04f, 0, 0.02f, 0)));
    // The background ignores the layout, so the row shares its width between the caption and the
    // price alone.
    auto background = base.Child("background", ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout());
    background.Image(Solids::RECT).Stretch().Color(Use(p.m_backgroundColor));
    // The nested flash is enabled for good; hiding it works by switching this container around it.
    auto flash =
        background.Child("upgrade_flash", Anchored().Margins(2), Anchored().Margins(1)).Active(Use(p.m_flashVisible));
    flash.Nest<ClaimFlashUIA>("Claim Flash", {.m_enabled = true});

    // Fill gives the caption the width that the price leaves over, so it can grow when the price
    // is hidden.
    auto caption = base.Child("text_container", Fill(), ContainerSize());
    caption
        .Nest<ZVTextHeaderAutosizeUIA>(
            "ZV Text Header Autosize",
            {.m_textLocaId = "upgrade", .m_textAlignH = Text::HorizontalAlignment::LEFT, .m_maxSize = 60})
        .As(ZVTextHeaderAutosize);

    auto cost =
        base.Child("cost_container", ContentSize(0.7f), ContainerSize()).Active(Use(p.m_costVisible)).As(CostContainer);
    auto scaler = cost.Child("scaler", ContentSize().Offset(32), ContainerSize());
    // The pivot is at the middle of the left edge, so the price shrinks towards that side: a point
    // 100 to the right of the pivot lands at 75.
    scaler.Modifier<ScaleModifier>()
        .Set<ScaleModifier, Float2>(&ScaleModifier::SetPivot, Float2(0, 0.5f))
        .Set<ScaleModifier, Float2>(&ScaleModifier::SetScale, Float2(0.75f, 0.75f));
    scaler
        .Nest<ZVTokenCostUIA>(
            "ZV Token Cost",
            {.m_tokenImage = "images/tokens/token_skill_points", .m_tokenVisible = true, .m_shearReverse = false})
        .As(ZVTokenCost);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentPlayCircleUIA, "CTJd3GsexUa71wG");

ZVButtonContentPlayCircleUIA::ZVButtonContentPlayCircleUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent);
    base.Image(Solids::CIRCLE).Color(Use(p.m_backgroundColor)).As(BaseElementGraphics);
    // The padding is relative and larger above and below than at the sides, which keeps the
    // caption within the round face.
    auto caption = base.Child("text_container", ContainerSize(), ContainerSize(),
                              Layout().RelativePadding(Lbrt(0.08f, 0.15f, 0.08f, 0.15f)));
    // This caption is a literal string, unlike the upgrade face, which passes a localization key.
    caption.Nest<ZVTextHeaderAutosizeUIA>("ZV Text Header Autosize", {.m_textString = "PLAY"}).As(ZVTextHeaderAutosize);
    // The container is hidden by default, and the price inside it is built all the same, so
    // ZVTokenCost can be filled before it is shown.
    auto cost = base.Child("cost_container", ContentSize().PivotAndAlignment(0.75f, 1),
                           ContainerSize(0.35f).PivotAndAlignment(0).Offset(-5))
                    .Active(Use(p.m_costVisible));
    cost.Nest<ZVTokenCostUIA>("ZV Token Cost", {.m_tokenVisible = true, .m_shearReverse = false}).As(ZVTokenCost);
    Initialized(base);
}

}  // namespace Scrimlands
