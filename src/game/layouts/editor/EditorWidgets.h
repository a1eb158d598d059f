#pragma once

#include "game/layouts/common/Design.h"

// The small widgets of the level editor: item rows and their catalog, the selection frames, and a trick spot's data.

namespace Scrimlands {

struct EditorItemButtonParams {
    std::string m_name = "Item Name";
    std::string m_actionKey;
    bool m_visible = true;  // stored only
};

/// One named row of the item catalog, which sends its key.
class EditorItemButtonUIA : public ParameterizedAssembly<EditorItemButtonParams> {
public:
    explicit EditorItemButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterName(const std::string& value) { Set(m_parameters.m_name, value); }
    void SetParameterActionKey(const std::string& value) { Set(m_parameters.m_actionKey, value); }
    void SetParameterVisible(bool value) { Set(m_parameters.m_visible, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Button> BaseElementController;
};

/// A dark side panel with a list of items that scrolls down, and a button that sends "close".
class EditorItemCatalogUIA : public LayoutAssembly {
public:
    explicit EditorItemCatalogUIA(UIElement parent = {});

    Exposed<Image> BaseElementGraphics;
    /// Where the item rows go.
    Exposed<UIElement> ItemList;
};

struct EditorSelectionGizmoParams {
    Float2 m_offset{0, 0};
};

/// A translucent square frame that takes touches and can be shifted.
class EditorSelectionGizmoUIA : public ParameterizedAssembly<EditorSelectionGizmoParams> {
public:
    explicit EditorSelectionGizmoUIA(UIElement parent = {}, Params params = {});

    void SetParameterOffset(Float2 value) { Set(m_parameters.m_offset, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<TransformModifier> BaseElementModifier;
};

/// The same frame, fixed, and letting touches through.
class EditorSelectionIndicatorUIA : public LayoutAssembly {
public:
    explicit EditorSelectionIndicatorUIA(UIElement parent);
};

struct EditorSpotDataParams {
    std::string m_airtime = "Airtime: 0";
    std::string m_slotCount = "Slots: 1";
    std::string m_style = "Style: A";
};

/// A trick spot's style, slot count and air time, one under the other; touches pass through it.
class EditorSpotDataUIA : public ParameterizedAssembly<EditorSpotDataParams> {
public:
    explicit EditorSpotDataUIA(UIElement parent = {}, Params params = {});

    void SetParameterAirtime(const std::string& value) { Set(m_parameters.m_airtime, value); }
    void SetParameterSlotCount(const std::string& value) { Set(m_parameters.m_slotCount, value); }
    void SetParameterStyle(const std::string& value) { Set(m_parameters.m_style, value); }

    Exposed<UIElement> Style;
    Exposed<UIElement> SlotCount;
    Exposed<UIElement> Airtime;
};

}  // namespace Scrimlands
