#pragma once

#include "ui/builder/LayoutAssembly.h"

// What recurs across the game's layouts: its fonts, its plain shapes and the frame of its buttons.

namespace Scrimlands {

namespace FontPaths {
inline constexpr char MEDIUM[] = "fonts/ZelvaneSans-Medium";
inline constexpr char BOLD[] = "fonts/ZelvaneSans-Bold";
inline constexpr char COND_BOLD[] = "fonts/ZelvaneSans-CondBold";
}  // namespace FontPaths

namespace Solids {
inline constexpr char RECT[] = "images/solids/rect";
inline constexpr char ROUNDED_RECT[] = "images/solids/rounded_rect_6";
inline constexpr char CIRCLE[] = "images/solids/circle";
}  // namespace Solids

/// The child "content_container", which lies above a button's plate and leaves a border of it showing.
ElementBuilder ButtonContent(ElementBuilder plate);

/// The child "selection_outline", a white rim behind the plate.
ImageBuilder SelectionOutline(ElementBuilder plate);

/// The child "shadow", a black copy of a shape below and to the right of the plate.
ImageBuilder DropShadow(ElementBuilder plate, Setting<std::string> frame);

/// The seams of the selection outline, which the shadow of a button frame shares.
inline constexpr float BUTTON_SHADOW_SEAMS = 8;

/// The last two children of most buttons: the selection outline and a rounded shadow.
void ButtonFrame(ElementBuilder plate);

}  // namespace Scrimlands
