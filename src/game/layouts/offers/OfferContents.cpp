/*
 * Builds one element tree for both offer grids and turns it by axle, binding the handles as the
 * parts are made.
 */
#include "game/layouts/offers/OfferContents.h"

namespace Scrimlands {

REGISTER_LAYOUT(Content_dynamic_horizUIA);
REGISTER_LAYOUT(Content_dynamic_vertUIA);

template <class Record>
OfferContentGrid<Record>::OfferContentGrid(UIElement parent, Record params, Axle axle)
    : ParameterizedAssembly<Record>(std::move(params)) {
    // With HORIZONTAL, hero and grid follow one another horizontally, the grid stacks its three
    // lines vertically, and each line runs its items horizontally again. VERTICAL swaps all three.
    const bool horizontal = axle == Axle::HORIZONTAL;
    const Axle across = horizontal ? Axle::VERTICAL : Axle::HORIZONTAL;
    auto base = this->Base(parent, Pravix::Fill(), Pravix::Fill(), List(axle))
                    .Layout(&List::SetReverseOrder, Use(this->m_parameters.m_itemsReverseOrder));
    base.Child("hero_items", Pravix::Fill(), Pravix::Fill(), List(across)).Active(false).As(HeroItems);
    // The grid yields some of its share of the room to the hero items.
    auto grid = (horizontal ? base.Child("grid_items", Pravix::Fill(0.85f), Pravix::Fill(), List(across))
                            : base.Child("grid_items", Pravix::Fill(), Pravix::Fill(0.85f), List(across)))
                    .Active(false)
                    .As(GridItems);
    const auto items = [&](const char* name, Exposed<UIElement>& exposed) {
        auto line = horizontal ? grid.Child(name, ContainerSize(), Pravix::Fill(), List(axle))
                               : grid.Child(name, Pravix::Fill(), ContainerSize(), List(axle));
        line.Active(false).As(exposed);
    };
    items("items 1", Items1);
    items("items 2", Items2);
    items("items 3", Items3);
    this->Initialized(base);
}

// The constructor template is defined in this file alone, so these instantiations emit it for the
// inline constructors in the header. A grid with a third record needs a line here too, or it will
// not link.
template class OfferContentGrid<ContentDynamicHorizParams>;
template class OfferContentGrid<ContentDynamicVertParams>;

}  // namespace Scrimlands
