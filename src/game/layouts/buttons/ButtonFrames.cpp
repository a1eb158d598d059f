/*
 * Builds button frames that differ in size, slant and reach but share one nested ZVButtonBaseUIA
 * as their plate. Each constructor makes its root with Base, nests the plate through Plate and
 * ends with Initialized. Most store the plate in an Exposed member, through which the owner can
 * change it later.
 */
#include "game/layouts/buttons/ButtonFrames.h"

namespace Scrimlands {

namespace {

// Returns the builder of the nested plate, so that the caller can bind it with As. Fields that the
// caller leaves out of params keep the defaults of ZVButtonBaseParams.
PartBuilder<ZVButtonBaseUIA> Plate(ElementBuilder base, ZVButtonBaseParams params = {}) {
    return base.Nest<ZVButtonBaseUIA>("ZV Button Base", std::move(params));
}

/// The slant of the top bar's buttons, left for the owner to switch on.
TransformBuilder TopBarSlant(ElementBuilder base) {
    return base.Shear(10, 0).Enabled(false);
}

}  // namespace

REGISTER_LAYOUT(ZVButtonSportSelectionUIA, "Om-BrMFyJkyPQhT");

ZVButtonSportSelectionUIA::ZVButtonSportSelectionUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), Fill());
    Plate(base, {.m_outerOutlineVisible = true, .m_shearEnabled = true}).As(ZVButtonBase);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonSeasonUIA, "KrrYPKEkKk2yVcg");

ZVButtonSeasonUIA::ZVButtonSeasonUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(400), FixedSize(120).PivotAndAlignment(1));
    // Binding the disabled shear to a member gives the owner the handle it needs to switch the
    // slant on.
    TopBarSlant(base).As(BaseElementModifier);
    Plate(base).As(ZVButtonBase);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonMessagingUIA, "ND-f7ind4E647ID");

ZVButtonMessagingUIA::ZVButtonMessagingUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(180), FixedSize(120).PivotAndAlignment(1));
    TopBarSlant(base).As(BaseElementModifier);
    Plate(base).As(ZVButtonBase);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonBackUIA, "TrZQRMK9DEyXmz1");

ZVButtonBackUIA::ZVButtonBackUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(200), FixedSize(120).PivotAndAlignment(1));
    TopBarSlant(base).As(BaseElementModifier);
    Plate(base).As(ZVButtonBase);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonRewardUIA, "MBv72hJq70uClin");

ZVButtonRewardUIA::ZVButtonRewardUIA(UIElement parent) {
    // The width comes from the parent and the height follows it, which keeps the frame square.
    auto base = Base(parent, ContainerSize(), AspectRatio());
    Plate(base).As(ZVButtonBase);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonRewardMiniUIA, "LV28eXXre0aBy8-");

ZVButtonRewardMiniUIA::ZVButtonRewardMiniUIA(UIElement parent) {
    auto base = Base(parent, ContainerSize(), AspectRatio());
    Plate(base).As(ZVButtonBase);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonMissionEntryUIA, "cVojujOEQ0q90q2");

ZVButtonMissionEntryUIA::ZVButtonMissionEntryUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(400).PivotAndAlignment(0), FixedSize(70));
    // The plate is not bound to a member, so an owner has no handle to it here and the slant is
    // fixed at construction.
    Plate(base, {.m_shearEnabled = true});
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonMentorTopBarUIA, "uOuNejxskEOycHJ");

ZVButtonMentorTopBarUIA::ZVButtonMentorTopBarUIA(UIElement parent) {
    // Here the ratio is on the horizontal axis, so the width follows the height: a bar 100 high
    // gives a frame 80 wide.
    auto base = Base(parent, AspectRatio(0.8f), ContainerSize());
    Plate(base, {.m_shearEnabled = true}).As(ZVButtonBase);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonMentorUIA, "-9mEdBSDmEu60mP");

// The parameters must be in the base class before the body runs, because Use refers to the fields
// of m_parameters and not to the moved argument.
ZVButtonMentorUIA::ZVButtonMentorUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // Both sizes start without a number and take it from the parameters, 190 by 250 unless the
    // owner passes or sets others.
    auto base = Base(parent, FixedSize(), FixedSize())
                    .H(&FixedSize::SetSize, Use(p.m_buttonWidth))
                    .V(&FixedSize::SetSize, Use(p.m_buttonHeight));
    Plate(base, {.m_shearEnabled = true}).As(ZVButtonBase);
    Initialized(base);
}

}  // namespace Scrimlands
