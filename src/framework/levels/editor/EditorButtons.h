#pragma once

#include "ui/builder/LayoutAssembly.h"

// The buttons of a level editor. Each sends its action id to the layout that nests it.

namespace Tolvex {

/// The fill of the editor's buttons and lists.
inline const Color EDITOR_FILL(1, 1, 1, 0.5333334f);

struct EditorBrushButtonParams {
    std::string m_text = "brush";
    std::string m_actionId = "brush0";
    Color m_color = EDITOR_FILL;
};

struct EditorLayerButtonParams {
    std::string m_text = "layer";
    std::string m_actionId = "layer0";
    Color m_color = EDITOR_FILL;  // stored only
};

struct EditorToggleButtonParams {
    std::string m_text = "Snap To Grid";
    Color m_color = EDITOR_FILL;
    std::string m_actionId = "toggle";
};

/// Base of the square buttons.
template <class Record>
class EditorSquareButton : public ParameterizedAssembly<Record> {
public:
    void SetParameterText(const std::string& value) { this->Set(this->m_parameters.m_text, value); }
    void SetParameterActionId(const std::string& value) { this->Set(this->m_parameters.m_actionId, value); }
    void SetParameterColor(Color value) { this->Set(this->m_parameters.m_color, value); }

protected:
    using ParameterizedAssembly<Record>::ParameterizedAssembly;
};

class EditorBrushButton : public EditorSquareButton<EditorBrushButtonParams> {
public:
    explicit EditorBrushButton(UIElement parent = {}, Params params = {});
};

class EditorLayerButton : public EditorSquareButton<EditorLayerButtonParams> {
public:
    explicit EditorLayerButton(UIElement parent = {}, Params params = {});
};

class EditorToggleButton : public EditorSquareButton<EditorToggleButtonParams> {
public:
    explicit EditorToggleButton(UIElement parent = {}, Params params = {});
};

/// Base of the buttons that take their text and action id as arguments.
class EditorLabelledButton : public LayoutAssembly {
public:
    const std::string& ParameterActionId() const { return m_parameterActionId; }
    void SetParameterActionId(const std::string& value) { Set(m_parameterActionId, value); }
    const std::string& ParameterText() const { return m_parameterText; }
    void SetParameterText(const std::string& value) { Set(m_parameterText, value); }

protected:
    EditorLabelledButton(std::string actionId, std::string text)
        : m_parameterActionId(std::move(actionId)), m_parameterText(std::move(text)) {}

    std::string m_parameterActionId;
    std::string m_parameterText;
};

/// As wide as its text.
class EditorTextButton : public EditorLabelledButton {
public:
    EditorTextButton(UIElement parent, std::string actionId, std::string text);
};

class EditorUndoButton : public EditorLabelledButton {
public:
    EditorUndoButton(UIElement parent, std::string actionId, std::string text);
};

class EditorTinyButton : public EditorLabelledButton {
public:
    EditorTinyButton(UIElement parent, std::string actionId, std::string text);
};

/// A plate to hold while drawing. It sends nothing: its host listens to the pointer.
class EditorDrawButton : public EditorLabelledButton {
public:
    EditorDrawButton(UIElement parent, std::string text, std::string actionId);
};

/// A named value above two tiny buttons. Its own action id is only stored.
class EditorInputButton : public EditorLabelledButton {
public:
    EditorInputButton(UIElement parent, std::string actionId, std::string text, std::string value);

    const std::string& ParameterValue() const { return m_parameterValue; }
    void SetParameterValue(const std::string& value) { Set(m_parameterValue, value); }

private:
    std::string m_parameterValue;
};

}  // namespace Tolvex
