#pragma once

#include "game/layouts/common/Design.h"

namespace Pravix {
class RawImage;
}

// Stand-ins: a debug label, a screen that only names its state, and a customisation screen still to come.

namespace Scrimlands {

struct DebugInfoText {
    std::string m_text;
};

/// One line of debug text on a translucent black box.
class DebugInfoUIA : public ParameterizedAssembly<DebugInfoText> {
public:
    /// The label is made for its text; without one it reads "Debug info".
    DebugInfoUIA(UIElement parent, std::string text);

    const std::string& ParameterText() const { return m_parameters.m_text; }
    virtual void SetParameterText(const std::string& value) { Set(m_parameters.m_text, value); }
};

struct TempStateName {
    std::string m_name;
};

/// A state's name in large letters above an empty row for buttons.
class TempStateUIA : public ParameterizedAssembly<TempStateName> {
public:
    TempStateUIA() : TempStateUIA({}, "State Name") {}
    TempStateUIA(UIElement parent, std::string name);

    const std::string& ParameterName() const { return m_parameters.m_name; }
    virtual void SetParameterName(const std::string& value) { Set(m_parameters.m_name, value); }
};

/// The customisation screen before it was built: a top bar, and a note that it comes later.
class CustomizeUIA : public LayoutAssembly {
public:
    explicit CustomizeUIA(UIElement parent = {});

    Exposed<Pravix::RawImage> BaseElementGraphics;
};

}  // namespace Scrimlands
