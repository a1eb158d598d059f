#pragma once

#include <gtest/gtest.h>

#include "support/common/LeakCheck.h"
#include "support/engine/LogCapture.h"
#include "support/ui/TestResources.h"
#include "ui/elements/graphics/Graphics.h"
#include "ui/elements/graphics/UIRoot.h"
#include "ui/elements/layout/Rulers.h"

namespace Pravix {

/// A UI of 800 by 600 pixels on made-up resources.
class GraphicsFixture : public testing::Test {
protected:
    explicit GraphicsFixture(Testing::UITestContext::Options options = Testing::TestResources::Options())
        : ui(std::move(options)) {}

    static UIElement BoxIn(UIElement parent, float width, float height, Float2 corner = {}) {
        return UIElement::Create(parent, FixedSize(width).PivotAndAlignment(0).Offset(corner.x),
                                 FixedSize(height).PivotAndAlignment(0).Offset(corner.y));
    }
    UIElement Box(float width, float height, Float2 corner = {}) { return BoxIn(ui.Screen(), width, height, corner); }

    /// Compares the left-bottom and right-top corners of a quad with a rectangle.
    static testing::AssertionResult Covers(const Quad& quad, const Bounds& expected) {
        const Float2 min = quad.VertexPosition(0);
        const Float2 max = quad.VertexPosition(2);
        if (Float2::Distance(min, expected.Corner(0)) + Float2::Distance(max, expected.Corner(2)) < 0.01f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "it spans " << min.ToString() << " to " << max.ToString();
    }

    /// The letter of the pure colour at a pixel: R, G, B or W; "." for any other.
    char ColorAt(int x, int y) const {
        const Color pixel = ui.Pixel(x, y);
        for (const auto& [letter, color] :
             {std::pair('R', Color::Red), {'G', Color::Green}, {'B', Color::Blue}, {'W', Color::White}}) {
            if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) < 0.1f) {
                return letter;
            }
        }
        return '.';
    }

    /// The colours at the middles of the quarters of a rectangle, clockwise from the bottom left.
    std::string Quarters(const Bounds& rect) const {
        std::string letters;
        for (int corner = 0; corner < 4; ++corner) {
            const Float2 point = (rect.Corner(corner) + rect.Center()) / 2;
            letters += ColorAt(static_cast<int>(point.x), static_cast<int>(point.y));
        }
        return letters;
    }

    Testing::LeakCheck leaks;
    Testing::LogCapture log;
    Testing::UITestContext ui;
};

}  // namespace Pravix
