/*
 * Builds two round count badges, one laid over a container and one that stands as an element of
 * its own. Both constructors move their record into the base class, bind the pieces to it with Use
 * and finish with Initialized.
 */
#include "game/layouts/containers/Badges.h"

namespace Scrimlands {

REGISTER_LAYOUT(ZVContainerNotificationUIA, "3DiigfFpHE-y1SA");

ZVContainerNotificationUIA::ZVContainerNotificationUIA(UIElement parent, Params params)
    : ParameterizedAssembly(std::move(params)) {
    // Bind to the stored record, since `params` has been moved from by now.
    auto& p = m_parameters;
    auto base = Base(parent, ContainerSize().IgnoreLayout(), ContainerSize().IgnoreLayout()).Padding(Use(p.m_padding));
    // The padding of 5 in a circle of 50 leaves a fill of 40, so the outline shows as a ring 5
    // wide.
    auto badge =
        base.Child("notification_badge", FixedSize(50), FixedSize(50)).Active(Use(p.m_notificationVisible)).Padding(5);
    // Moves the alignment alone. The pivot stays as FixedSize set it.
    badge.H(&Align::SetAlignment, Use(p.m_alignHorizontal)).V(&Align::SetAlignment, Use(p.m_alignVertical));
    badge.Image(Solids::CIRCLE).Color(Use(p.m_notificationOutlineColor)).Clipping();
    badge.Child("fill").Image(Solids::CIRCLE).Color(Use(p.m_notificationColor));
    auto count =
        badge.Child("text", Anchored().Margins(4), Anchored().Margins(4)).Text(UseAsText(p.m_notificationAmount));
    count.Font(FontPaths::COND_BOLD).AutoSize().Center().Middle().Underlay().UnderlayWeight(0.3f);
    Initialized(base);
}

REGISTER_LAYOUT(ZVNotificationUIA, "svBZ_uwKQ0C2meB");

ZVNotificationUIA::ZVNotificationUIA(UIElement parent, Params params) : ParameterizedAssembly(std::move(params)) {
    auto& p = m_parameters;
    // The height follows the width, which stops at 60: a parent 200 wide gives 60, one 40 wide
    // gives 40.
    auto base = Base(parent, ContainerSize().MaxSize(60), AspectRatio()).Padding(5);
    base.Image(Solids::CIRCLE).Stretch().Color(Use(p.m_outlineColor)).As(BaseElementGraphics);
    // Undoes the slant of an enclosing element that is sheared by 6.
    base.Shear(-6, 0).Enabled(Use(p.m_reverseShearActive)).As(BaseElementModifier);
    base.Child("Element 1").Image(Solids::CIRCLE).Color(Use(p.m_backgroundColor));
    auto count = base.Child("text", ContainerSize(), ContainerSize(0.7f)).Text(Use(p.m_text)).Color(Use(p.m_textColor));
    count.Font(FontPaths::COND_BOLD).AutoSize().Center().Middle().CharacterSpace(-0.06f);
    Initialized(base);
}

}  // namespace Scrimlands
