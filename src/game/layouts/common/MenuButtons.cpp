/*
 * Provides the heading and the corner badge that menu buttons share, each as a child added to an
 * element of the caller's.
 */
#include "game/layouts/common/MenuButtons.h"

#include "game/layouts/common/Plates.h"
#include "game/layouts/menu/NotificationElementUIA.h"

namespace Scrimlands {

TextBuilder MenuButtonHeader(ElementBuilder header, Setting<std::string> content) {
    return header.Child("HEADER", Fill(), ContainerSize())
        .Text(content)
        .Font(FontPaths::HEADING_ALTERNATE)
        .Color("000000")
        .AutoSize()
        .Middle();
}

PartBuilder<NotificationElementUIA> CornerNotification(ElementBuilder button, std::string_view containerName,
                                                       float number) {
    // Alignment 0 across and 1 upwards give the top-left corner. Both rulers ignore the layout, so
    // the badge does not push the button's own content aside.
    auto corner = button.Child(containerName, ContentSize().Alignment(0).IgnoreLayout(),
                               ContainerSize().MaxSize(60).PivotAndAlignment(1).IgnoreLayout());
    auto badge = corner.Nest<NotificationElementUIA>("Notification Element", {.m_number = number, .m_enabled = true});
    FlatBorder(corner.Child("Outline", Anchored(), Anchored()), 4);
    // The answer is the nested badge and not the corner element, so a caller can go on to drive
    // its number.
    return badge;
}

}  // namespace Scrimlands
