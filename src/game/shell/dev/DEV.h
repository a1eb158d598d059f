#pragma once

namespace Pravix {
class UIElement;
}

namespace Scrimlands {

/// Hooks for developer tools, which menus call at fixed points. In this build there are no such tools, so each
/// does nothing.
struct DEV {
    static bool IS_DEV() { return false; }
    static void CLEAR_DEBUG_FOLDER() {}
    static void CREATE_BUILD_WATERMARK() {}
    static void CREATE_DEV_TOOL_BUTTON(const Pravix::UIElement& /*parent*/) {}
    static void FETCH_DEV_BLOCKS() {}
    static void CREATE_BUTTON(const Pravix::UIElement& /*parent*/, const std::string& /*name*/,
                              const Action& /*action*/) {}
    static void ENTER_DEV_TOOLS() {}
    static void ENABLE_UI_ANALYSER() {}
    static void EDIT_BLOCK(const std::string& /*levelId*/, Sport /*sport*/) {}
    static void READ_HOTKEYS() {}
    static void PRINT_UIA_LIST() {}
    static void COLLECT_UIA(const Pravix::UIElement& /*element*/, std::vector<std::string>& /*names*/) {}
};

}  // namespace Scrimlands
