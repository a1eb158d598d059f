/*
 * Builds three trick rows and holders and the column that scrolls them. The constructors share one
 * pattern: the parameters move into the base class, the tree is built from m_parameters through
 * Use, handles are stored with As, and Initialized closes the work. The two row classes nest the
 * upgrade holder defined here and get their arrow from one shared helper. Rows themselves are not
 * created by the scrolling column, which only exposes an empty container for them.
 */
#include "game/layouts/tricks/TrickListContainers.h"

#include "game/layouts/buttons/CostButtonContents.h"
#include "game/layouts/buttons/ShapedButtonBases.h"

namespace Scrimlands {

namespace {

// Both rows nest the holder under this exact name, which ends in "Butto" just as their exposed
// field does.
constexpr char UPGRADE_HOLDER[] = "ZV Container Trick Upgrade Butto";

// The flag comes by reference so that Use receives the caller's own field in m_parameters; a
// by-value argument would be a local that ends with this call.
void PlaceRemoveArrow(ElementBuilder container, const bool& enabled, bool pointingRight) {
    container.Active(Use(enabled))
        .Layer(10)
        .Nest<ZVButtonBaseArrowUIA>("ZV Button Base Arrow",
                                    {.m_outerOutlineVisible = true, .m_pointingRight = pointingRight});
}

}  // namespace

REGISTER_LAYOUT(ZVContainerTrickUpgradeButtonUIA);

ZVContainerTrickUpgradeButtonUIA::ZVContainerTrickUpgradeButtonUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base =
        Base(parent, Anchored(), FixedSize(60)).DebugDraw().Active(Use(m_parameters.m_upgradeAvailable)).Layer(2);
    base.Nest<ZVButtonContentUpgradeUIA>("ZV Button Content Upgrade");
    Initialized(base);
}

REGISTER_LAYOUT(ZVTrickListCardContainerUIA);

ZVTrickListCardContainerUIA::ZVTrickListCardContainerUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, ContainerSize(), ContentSize(),
                     List(Axle::VERTICAL).Alignment(Alignment::MAX).Padding(Lrtb(15, 100, 0, 0)));
    PlaceRemoveArrow(
        base.Child("place_remove_container", FixedSize(190).PivotAndAlignment(1).Offset(-20).IgnoreLayout(),
                   FixedSize(70).Alignment(0.66f).IgnoreLayout()),
        m_parameters.m_arrowButtonEnabled, true);
    base.Child("card_and_slot_container", ContainerSize(), FixedSize(200), List().ReverseOrder(true))
        .As(CardAndSlotContainer);
    // The holder's own flag defaults to false, so true is passed here to have it active from the
    // start. This row has no upgrade parameter; changes go through the exposed holder.
    base.Nest<ZVContainerTrickUpgradeButtonUIA>(UPGRADE_HOLDER, {.m_upgradeAvailable = true})
        .As(ZVContainerTrickUpgradeButto);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerFloatingTrickSlotUIA);

ZVContainerFloatingTrickSlotUIA::ZVContainerFloatingTrickSlotUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContentSize(), ContainerSize(), List(Axle::VERTICAL).Alignment(Alignment::MAX));
    auto row =
        base.Child("card_and_slot_container", ContentSize(), ContainerSize().MaxSize(400), List().ReverseOrder(true))
            .As(CardAndSlotContainer);
    // Two flags apply here: this container follows the row's m_upgradeAvailable, while the nested
    // holder starts with its own flag at true. Turning the holder off through its handle hides the
    // button even when the row's flag is on.
    row.Child("upgrade_container", Anchored().AnchorMax(0.85f).IgnoreLayout(), ContentSize().Pivot(1).Alignment(0))
        .Active(Use(p.m_upgradeAvailable))
        .Nest<ZVContainerTrickUpgradeButtonUIA>(UPGRADE_HOLDER, {.m_upgradeAvailable = true})
        .As(ZVContainerTrickUpgradeButto);
    PlaceRemoveArrow(row.Child("place_remove_container", FixedSize(190).Pivot(0.66f).Alignment(0).IgnoreLayout(),
                               FixedSize(70).Alignment(0.6f)),
                     p.m_arrowButtonEnabled, false);
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerTricksTrickListUIA);

ZVContainerTricksTrickListUIA::ZVContainerTricksTrickListUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto base = Base(parent, FixedSize(440).PivotAndAlignment(0), ContainerSize());
    auto area = base.Child("scroll_area").Viewport();
    area.Scroller().AlignV(VerticalAlignment::BOTTOM);
    // The minimum keeps a short list at full height. Three rows of 260 with two gaps of 36 need
    // 852 and still get 1080; four need 1148 and the content grows to that.
    area.Child("content_container", ContainerSize(), ContentSize().MinSize(1080).PivotAndAlignment(0),
               List(Axle::VERTICAL).Alignment(Alignment::CENTER).Spacing(36))
        .As(ContentContainer);
    Initialized(base);
}

}  // namespace Scrimlands
