#pragma once

#include "game/layouts/common/Design.h"

// What the large menu buttons of the lobby mock-ups share: a header line and a badge in the top-left corner.

namespace Scrimlands {

class NotificationElementUIA;

/// The child "HEADER" of `header`: black, as large as fits, in the alternate heading font.
TextBuilder MenuButtonHeader(ElementBuilder header, Setting<std::string> content);

/// A badge in the top-left corner of `button`, outside its layout, with a black outline; enabled and showing `number`.
PartBuilder<NotificationElementUIA> CornerNotification(ElementBuilder button, std::string_view containerName,
                                                       float number);

}  // namespace Scrimlands
