#pragma once

#include "game/layouts/common/Design.h"

namespace Scrimlands {

struct DevButtonParams {
    std::string m_label = "Button";
    std::string m_actionKey;
    float m_minSize = 60;
    float m_height = 60;
};

/// A plain grey button of the developer tools.
class DevButtonUIA : public ParameterizedAssembly<DevButtonParams> {
public:
    explicit DevButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterLabel(const std::string& value) { Set(m_parameters.m_label, value); }
    void SetParameterActionKey(const std::string& value) { Set(m_parameters.m_actionKey, value); }
    void SetParameterMinSize(float value) { Set(m_parameters.m_minSize, value); }
    void SetParameterHeight(float value) { Set(m_parameters.m_height, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<Pravix::Button> BaseElementController;
};

struct DevNavButtonParams {
    std::string m_label = "Tab";
    std::string m_actionKey;
    bool m_active = false;
};

/// A tab of the developer tools, a shade lighter while it is the active one.
class DevNavButtonUIA : public ParameterizedAssembly<DevNavButtonParams> {
public:
    explicit DevNavButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterLabel(const std::string& value) { Set(m_parameters.m_label, value); }
    void SetParameterActionKey(const std::string& value) { Set(m_parameters.m_actionKey, value); }
    void SetParameterActive(bool value) { Set(m_parameters.m_active, value); }

    Exposed<Pravix::Button> BaseElementController;
};

struct DevSelectorOptionParams {
    std::string m_label = "Option";
    std::string m_actionKey;  // stored only
};

/// One choice of a drop-down selector.
class DevSelectorOptionUIA : public ParameterizedAssembly<DevSelectorOptionParams> {
public:
    explicit DevSelectorOptionUIA(UIElement parent = {}, Params params = {});

    void SetParameterLabel(const std::string& value) { Set(m_parameters.m_label, value); }
    void SetParameterActionKey(const std::string& value) { Set(m_parameters.m_actionKey, value); }

    Exposed<Pravix::Button> BaseElementController;
};

struct DevSelectorParams {
    std::string m_text = "Sort by";
    bool m_open = false;
};

/// A drop-down that shows or hides its options at each tap.
class DevSelectorUIA : public ParameterizedAssembly<DevSelectorParams> {
public:
    explicit DevSelectorUIA(UIElement parent = {}, Params params = {});

    void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
    void SetParameterOpen(bool value) { Set(m_parameters.m_open, value); }

    /// Opens a closed selector and closes an open one.
    void Press() { SetParameterOpen(!m_parameters.m_open); }

    Exposed<UIElement> OptionList;

protected:
    void OnInitialized() override;
};

struct DevLevelGroupParams {
    std::string m_title = "Group";
};

/// A titled group of level rows.
class DevLevelGroupUIA : public ParameterizedAssembly<DevLevelGroupParams> {
public:
    explicit DevLevelGroupUIA(UIElement parent = {}, Params params = {});

    void SetParameterTitle(const std::string& value) { Set(m_parameters.m_title, value); }

    Exposed<UIElement> List;
};

struct DevLevelButtonParams {
    std::string m_name = "Level name";
    std::string m_guid = "00000000-0000-0000-0000-000000000000";  // stored only
    std::string m_version = "1";
    std::string m_modified = "2026-01-01 12:00";
    std::string m_status = "Local";
    bool m_isDirty = false;  // stored only
};

/// One stored level: its name, version, time of change and status, with its actions.
class DevLevelButtonUIA : public ParameterizedAssembly<DevLevelButtonParams> {
public:
    explicit DevLevelButtonUIA(UIElement parent = {}, Params params = {});

    void SetParameterName(const std::string& value) { Set(m_parameters.m_name, value); }
    void SetParameterGuid(const std::string& value) { Set(m_parameters.m_guid, value); }
    void SetParameterVersion(const std::string& value) { Set(m_parameters.m_version, value); }
    void SetParameterModified(const std::string& value) { Set(m_parameters.m_modified, value); }
    void SetParameterStatus(const std::string& value) { Set(m_parameters.m_status, value); }
    void SetParameterIsDirty(bool value) { Set(m_parameters.m_isDirty, value); }

    Exposed<Image> BaseElementGraphics;
    Exposed<DevButtonUIA> ResolveButton;
    Exposed<DevButtonUIA> UploadButton;
    Exposed<DevButtonUIA> DuplicateButton;
    Exposed<DevButtonUIA> EditButton;
};

/// The developer tools' menu: an exit, a title and a scrolling column of tool buttons.
class DevToolsMenuUIA : public LayoutAssembly {
public:
    explicit DevToolsMenuUIA(UIElement parent = {});

    Exposed<UIElement> TopBarLeftButtons;
    Exposed<UIElement> TopBarRightButtons;
    Exposed<UIElement> ButtonList;
};

/// The browser of stored levels, with tabs for blocks and tracks over a scrolling area.
class DevLevelListUIA : public LayoutAssembly {
public:
    explicit DevLevelListUIA(UIElement parent = {});

    Exposed<UIElement> Scroller;
    Exposed<Pravix::Scroller> ScrollerController;
    Exposed<DevNavButtonUIA> BlocksButton;
    Exposed<DevNavButtonUIA> TracksButton;
    Exposed<DevSelectorUIA> SortSelector;
};

/// The blocks tab: one group per sport.
class DevBlockListUIA : public LayoutAssembly {
public:
    explicit DevBlockListUIA(UIElement parent = {});

    Exposed<UIElement> List;
    Exposed<DevLevelGroupUIA> BmxGroup;
    Exposed<DevLevelGroupUIA> SkateGroup;
    Exposed<DevLevelGroupUIA> FreerunGroup;
};

/// The tracks tab: a single group.
class DevTrackListUIA : public LayoutAssembly {
public:
    explicit DevTrackListUIA(UIElement parent = {});

    Exposed<UIElement> List;
    Exposed<DevLevelGroupUIA> AllGroup;
};

/// A fixed-size popup of the developer tools with a title, a text and a footer for buttons.
class DevPopupUIA : public LayoutAssembly {
public:
    explicit DevPopupUIA(UIElement parent = {}, std::string title = "Title", std::string text = "Text");

    const std::string& ParameterTitle() const { return m_parameterTitle; }
    const std::string& ParameterText() const { return m_parameterText; }
    void SetParameterTitle(const std::string& value);
    void SetParameterText(const std::string& value);

    Exposed<UIElement> Content;
    Exposed<UIElement> Footer;

private:
    std::string m_parameterTitle;
    std::string m_parameterText;
    Exposed<Pravix::Text> m_titleGraphics;
    Exposed<Pravix::Text> m_textGraphics;
};

}  // namespace Scrimlands
