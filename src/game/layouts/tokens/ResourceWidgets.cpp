/*
 * Builds the resource counter, two bars made of such counters, and two ways to list an amount with
 * its icon. Both bars work alike: they make a base, let CounterRow add the plate, and nest one
 * ResourceUIA per resource in the row it returns. Values wrapped in Use come from m_parameters,
 * while the bars pass literal starting values to their counters. Initialized comes last in the
 * constructors, once the children exist.
 */
#include "game/layouts/tokens/ResourceWidgets.h"

#include "game/layouts/common/Plates.h"

namespace Scrimlands {

REGISTER_LAYOUT(ResourceUIA);
REGISTER_LAYOUT(ResourceBarUIA);
REGISTER_LAYOUT(ResourceBarTicketsUIA);
REGISTER_LAYOUT(ResourceCostUIA);
REGISTER_LAYOUT(ResourceItemVerticalUIA);

namespace {

// Shared by the counter and the price. Their rows are 60 high with 8 of padding above and below,
// which leaves 44, less than the icon's 50; ignoring the layout vertically lets it keep its full
// height.
void ResourceIcon(ElementBuilder row, Setting<std::string> frame) {
    row.Child("Icon", FixedSize(50).PivotAndAlignment(0), FixedSize(50).IgnoreLayout())
        .Image(frame)
        .Gradient("BD6722", "FFC600", Axle::VERTICAL);
}

/// The plate of a resource bar. Answers the row for its counters.
ElementBuilder CounterRow(ElementBuilder bar) {
    // Sized by its content and pinned at its right end, so a longer amount widens the row to the
    // left.
    auto row = bar.Child("Container", ContentSize().PivotAndAlignment(1),
                         ContainerSize().MaxSize(60).PivotAndAlignment(1), List().Spacing(4).Padding(Lbrt(4, 0, 0, 0)));
    FlatFill(row);
    FlatBorder(row, 4).Clipping();
    FlatFill(
        bar.Child("Left Side", FixedSize(4).PivotAndAlignment(1), ContainerSize().MaxSize(60).PivotAndAlignment(1)))
        .Color("000000");
    return row;
}

}  // namespace

ResourceUIA::ResourceUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, ContentSize(), FixedSize(60).PivotAndAlignment(1), List().Spacing(4).Padding(Lbrt(0, 8, 10, 8)))
            .ConsumePointer();
    ResourceIcon(base, Use(p.m_resourceIcon));
    // The cap of 100 keeps a long amount from widening the counter without limit.
    AmountText(base.Child("Number", GraphicsSize().MaxSize(100).PivotAndAlignment(0), ContainerSize(0.75f)),
               Use(p.m_resourceAmount))
        .Color("000000")
        .AutoSizeMax(28);
    // Outside the list, so it takes neither a place nor spacing; it is 4 wide and fits in the 10
    // of padding on the right.
    FlatFill(base.Child("Divider", FixedSize(4).PivotAndAlignment(1).IgnoreLayout(), ContainerSize(0.75f)))
        .Color("B3B3B9");

    // Pivot 1 on alignment 0 puts the label's top edge on the counter's bottom edge. Being outside
    // the list, it does not change the counter's width when it is switched on.
    auto next = base.Child("NextInContainer", FixedSize(150).PivotAndAlignment(0).IgnoreLayout(),
                           FixedSize(25).PivotAndAlignment(1, 0))
                    .Active(Use(p.m_nextActive));
    next.Geometry().Color("000000");
    next.Child("Text", GraphicsSize(), GraphicsSize()).Text(Use(p.m_nextText)).Size(20).Center();
    Initialized(base);
}

ResourceBarUIA::ResourceBarUIA(UIElement parent) {
    auto base = Base(parent, ContentSize().PivotAndAlignment(1), FixedSize(60).PivotAndAlignment(1));
    auto row = CounterRow(base);
    // The amount shows until SetParameterResourceAmount is called on the exposed counter.
    // m_nextActive is left out and stays false, so the label below is hidden.
    row.Nest<ResourceUIA>("Skill Points", {.m_resourceIcon = "reward_sp", .m_resourceAmount = "16"}).As(SkillPoints);
    row.Nest<ResourceUIA>("Gems", {.m_resourceIcon = "reward_gem", .m_resourceAmount = "2654"}).As(Gems);
    Initialized(base);
}

ResourceBarTicketsUIA::ResourceBarTicketsUIA(UIElement parent) {
    auto base = Base(parent, ContentSize().PivotAndAlignment(1), FixedSize(60).PivotAndAlignment(1));
    auto row = CounterRow(base);
    row.Nest<ResourceUIA>("Entry Ticket", {.m_resourceIcon = "resource_entry_ticket", .m_resourceAmount = "283"})
        .As(EntryTicket);
    row.Nest<ResourceUIA>("Jam Token", {.m_resourceIcon = "resource_jam_token", .m_resourceAmount = "16"}).As(JamToken);
    Initialized(base);
}

ResourceCostUIA::ResourceCostUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base =
        Base(parent, ContentSize().PivotAndAlignment(1), FixedSize(60), List().Spacing(4).Padding(Lbrt(0, 8, 0, 8)));
    AmountText(base.Child("Number", GraphicsSize().PivotAndAlignment(0), ContainerSize(0.75f)), Use(p.m_resourceAmount))
        .Color(Use(p.m_textColor));
    // Called after the number because the list places children in the order they are added;
    // ResourceUIA calls it first to get the icon on the left.
    ResourceIcon(base, Use(p.m_resourceIcon));
    Initialized(base);
}

ResourceItemVerticalUIA::ResourceItemVerticalUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), FixedSize(44), List().Spacing(4).Padding(Lbrt(4, 0, 8, 0)));
    base.Child("Icon", AspectRatio(), ContainerSize(0.9f)).Image(Use(p.m_icon));
    AmountText(base.Child("Amount", Fill(), ContainerSize(0.75f)), Use(p.m_amount)).Color("000000");
    Initialized(base);
}

}  // namespace Scrimlands
