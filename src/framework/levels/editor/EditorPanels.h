#pragma once

#include "framework/levels/editor/EditorButtons.h"

namespace Tolvex {

// The tags of the elements that a host hides while it adds, or cuts away, terrain.
inline constexpr char HIDE_ON_ADD[] = "HideOnAdd";
inline constexpr char HIDE_ON_SUB[] = "HideOnSub";

/// In the lower left: the plates that add and cut, above two scrolling lists that a host fills with buttons.
class EditorDrawTools : public LayoutAssembly {
public:
    explicit EditorDrawTools(UIElement parent = {});

    Exposed<EditorDrawButton> Add;
    Exposed<EditorDrawButton> Sub;
    Exposed<UIElement> BrushList;
    Exposed<Geometry> BrushListGraphics;
    Exposed<UIElement> LayerList;
    Exposed<Geometry> LayerListGraphics;
};

/// What is shown during a test ride: the way back to editing.
class EditorTestControls : public LayoutAssembly {
public:
    explicit EditorTestControls(UIElement parent = {});

    Exposed<EditorTextButton> Edit;
};

/// The whole overlay of the editor.
class EditorFullScreen : public LayoutAssembly {
public:
    explicit EditorFullScreen(UIElement parent = {});

    Exposed<UIElement> FullScreenTouchArea;
    Exposed<EditorTextButton> Test;
    Exposed<UIElement> TopRightDrawControlList;
    Exposed<EditorTextButton> Menu;
    Exposed<EditorUndoButton> Undo;
    Exposed<EditorUndoButton> Redo;
    Exposed<EditorDrawTools> DrawTools;
};

}  // namespace Tolvex
