/*
 * Builds the all-mentors button from three registered layouts: the outlined box, a single portrait
 * cell, and the content that puts four such cells in a row with a headline over them. The content
 * passes each cell its own values when nesting it, and whatever it leaves out falls back to the
 * defaults of the cell's parameter struct. The box's constructor nests only the standard button,
 * not this content.
 */
#include "game/layouts/mentors/AllMentorsButton.h"

#include "game/layouts/buttons/ZVButtonBaseUIA.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerAllMentorsButtonUIA);

ZVContainerAllMentorsButtonUIA::ZVContainerAllMentorsButtonUIA(UIElement parent) {
    auto base = Base(parent, FixedSize(380), ContainerSize()).Layer(8);
    base.Nest<ZVButtonBaseUIA>("ZV Button Base", {.m_outerOutlineVisible = true, .m_shearEnabled = true});
    Initialized(base);
}

REGISTER_LAYOUT(ZVContainerAllMentorsButtonEntryUIA);

ZVContainerAllMentorsButtonEntryUIA::ZVContainerAllMentorsButtonEntryUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // Reads m_parameters, not params, which the initializer list has already moved from.
    auto& p = m_parameters;
    auto base = Base(parent, Fill(), ContainerSize()).Padding(2).Tint(Use(p.m_overlayColor));
    base.Image(Solids::RECT).Stretch(4).Color(Use(p.m_styleColor)).As(BaseElementGraphics);
    base.Child("mentor_image", Anchored().Margins(-1), ContainerSize(0.9f).PivotAndAlignment(0).Offset(-2))
        .Image(Use(p.m_mentorImage))
        .Fill()
        .Clipping();
    auto icon = base.Child("style_icon", ContainerSize(0.8f).Pivot(0.15f).Alignment(0),
                           GraphicsSize().MaxSize(80).PivotAndAlignment(0).Offset(-5))
                    .Active(Use(p.m_styleIconVisible));
    icon.Image(Use(p.m_styleIcon));
    icon.Transform().Shear(-6, 0);
    Initialized(base);
}

REGISTER_LAYOUT(ZVButtonContentAllMentorsUIA);

ZVButtonContentAllMentorsUIA::ZVButtonContentAllMentorsUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize(), ContainerSize(), List().Spacing(2));
    // The four cells share this name and none is exposed, so only their order tells them apart.
    constexpr char ENTRY[] = "ZV Container All Mentors Entry";
    // No m_styleIcon here, so the default wild icon applies; FF4FFD equals the default of
    // m_wildColor.
    base.Nest<ZVContainerAllMentorsButtonEntryUIA>(ENTRY,
                                                   {.m_mentorImage = "images/mentors/mentor_bmx_RioVantel_slanted",
                                                    .m_styleColor = "FF4FFD",
                                                    .m_overlayColor = "FFFFFF"});
    // Leaves m_overlayColor at 828282, so this cell is tinted grey while its neighbours get
    // FFFFFF.
    base.Nest<ZVContainerAllMentorsButtonEntryUIA>(ENTRY,
                                                   {.m_mentorImage = "images/mentors/mentor_bmx_OdessaKrale_slanted",
                                                    .m_styleColor = "0CD4FF",
                                                    .m_styleIcon = "images/style/fresh_icon_small"});
    base.Nest<ZVContainerAllMentorsButtonEntryUIA>(ENTRY,
                                                   {.m_mentorImage = "images/mentors/mentor_bmx_TomoHarukaze_slanted",
                                                    .m_styleColor = "9A7FFF",
                                                    .m_styleIcon = "images/style/flow_icon_small",
                                                    .m_overlayColor = "FFFFFF"});
    // Differs from the defaults only in hiding the icon: default portrait, D8D9DA frame, 828282
    // tint.
    base.Nest<ZVContainerAllMentorsButtonEntryUIA>(ENTRY, {.m_styleIconVisible = false});
    // IgnoreLayout takes the headline out of the list; without it the text would become a fifth
    // item and shift the portraits.
    base.Child("text_container", ContainerSize().IgnoreLayout(), FixedSize(0).PivotAndAlignment(0))
        .Child("mentors_text")
        .Text(Use(p.m_headerText))
        .Size(40)
        .Right()
        .Bottom()
        .Underlay()
        .Font(FontPaths::COND_BOLD)
        .TextId(Use(p.m_textLocaId))
        .UnderlayWeight(0.27f);
    Initialized(base);
}

}  // namespace Scrimlands
