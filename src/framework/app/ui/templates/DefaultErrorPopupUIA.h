/*
 * Holds the three texts of the popup as parameters that can be given at construction or changed
 * later through the setters.
 */
#pragma once

#include "ui/builder/LayoutAssembly.h"

namespace Tolvex {

/// A panel with a header, a text and one button, which raises "ButtonPressed".
class DefaultErrorPopupUIA : public LayoutAssembly {
public:
    // All arguments have defaults, so `VisualState` can build the popup from a parent alone, and
    // the texts can be set afterwards.
    explicit DefaultErrorPopupUIA(UIElement parent = {}, std::string errorHeader = "Error",
                                  std::string errorBody = "An error has occured.", std::string errorButton = "Retry");

    const std::string& ParameterErrorHeader() const { return m_parameterErrorHeader; }
    const std::string& ParameterErrorBody() const { return m_parameterErrorBody; }
    const std::string& ParameterErrorButton() const { return m_parameterErrorButton; }

    void SetParameterErrorHeader(const std::string& value) { Set(m_parameterErrorHeader, value); }
    void SetParameterErrorBody(const std::string& value) { Set(m_parameterErrorBody, value); }
    void SetParameterErrorButton(const std::string& value) { Set(m_parameterErrorButton, value); }

private:
    // The constructor hands these members to `Use`, so change them through the setters, which go
    // through `Set`.
    std::string m_parameterErrorHeader;
    std::string m_parameterErrorBody;
    std::string m_parameterErrorButton;
};

}  // namespace Tolvex
