#pragma once

#include <gtest/gtest.h>

#include "support/engine/LogCapture.h"
#include "support/ui/UITestContext.h"
#include "ui/core/assemblies/IActionListener.h"
#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/layout/Layout.h"
#include "ui/elements/layout/Rulers.h"
#include "ui/elements/tree/UIRect.h"

namespace Testing {

inline testing::AssertionResult HasRect(Pravix::UIElement element, Kandrel::Rect expected) {
    const Kandrel::Rect rect = element.Rect();
    const Kandrel::Rect error = rect - expected;
    // The errors in position and size are added up: 0.01 off in position and 0.005 in size passes,
    // 0.01 in both does not.
    if (error.Position().Magnitude() + error.Size().Magnitude() < 0.02f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << rect.ToString() << " is not " << expected.ToString();
}

inline testing::AssertionResult IsNear(Kandrel::Float2 point, Kandrel::Float2 expected) {
    if (Kandrel::Float2::Distance(point, expected) < 0.01f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << point.ToString() << " is not " << expected.ToString();
}

/// Draws nothing, and measures like a text that wraps: `length` wide, and one line taller for each break.
class WrappingGraphics final : public Pravix::Graphics {
public:
    static constexpr float LINE_HEIGHT = 10;

    explicit WrappingGraphics(float length) : m_length(length) {}

    float Length() const { return m_length; }
    void SetLength(float length) {
        m_length = length;
        // The length decides what GraphicsSize returns, so the element is told to measure again.
        // This goes through the element, so the graphics must belong to one by then.
        m_uiRect->MarkGraphicsSizeDirty();
    }

    // For the height, `otherMax` is the width available. A length of 250 in a width of 100 takes 3
    // lines, so 30. Below a width of 1 it counts as one line, which also avoids dividing by zero.
    // A length of 0 has no height when there is room.
    float GraphicsSize(Pravix::Axle axle, bool, float, float otherMax) override {
        ++measureCount;
        if (axle == Pravix::Axle::HORIZONTAL) return m_length;
        return LINE_HEIGHT * (otherMax >= 1 ? std::ceil(m_length / otherMax) : 1);
    }
    Kandrel::Color GetColor() const override { return Kandrel::Color::White; }
    void SetColor(Kandrel::Color) override {}

    int measureCount = 0;

private:
    void OnPreRecalculate() override {}
    void OnRecalculate() override {}

    float m_length;
};

/// Notes the actions that reach it, as "key" or, with text as data, "key:text".
class ActionRecorder final : public Kandrel::Object, public Pravix::IActionListener {
public:
    bool CallAction(const std::string& key) override {
        actions.push_back(key);
        return true;
    }
    // The data must hold a std::string. Anything else, a string literal included, makes any_cast
    // throw.
    bool CallAction(const std::string& key, const std::any& data) override {
        return CallAction(key + ":" + std::any_cast<std::string>(data));
    }

    std::vector<std::string> actions;
};

/// A screen to build elements on, with the log and the unhandled actions recorded.
class ElementTest : public testing::Test {
protected:
    // The recorder is declared last, but all members exist by the time this body runs.
    ElementTest() { ui.Core().SetActionListener(m_recorder); }

    /// An element of a fixed size at the bottom left of its container.
    static Pravix::UIElement Box(Pravix::UIElement parent, float width, float height,
                                 const Pravix::Layout& layout = {}) {
        return Pravix::UIElement::Create(parent, Pravix::FixedSize(width).PivotAndAlignment(0),
                                         Pravix::FixedSize(height).PivotAndAlignment(0), layout);
    }
    Pravix::UIElement Box(float width, float height, const Pravix::Layout& layout = {}) {
        return Box(ui.Screen(), width, height, layout);
    }

    // The live list, not a copy, so a test can clear it between steps.
    std::vector<std::string>& Actions() { return m_recorder->actions; }

    UITestContext ui;
    LogCapture log;

private:
    Kandrel::Ptr<ActionRecorder> m_recorder = Kandrel::New<ActionRecorder>();
};

}  // namespace Testing
