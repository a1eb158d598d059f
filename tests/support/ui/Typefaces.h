/*
 * Loads font files installed on the machine for tests, and records the outline calls made to it as
 * plain lists of points that a test can compare.
 */
#pragma once

#include "engine/files/Files.h"
#include "ui/fonts/files/FontData.h"

namespace Testing {

inline const std::string REGULAR_TYPEFACE = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
inline const std::string CONDENSED_TYPEFACE = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf";

inline Kandrel::Ptr<Pravix::FontData> LoadTypeface(const std::string& file) {
    return Kandrel::New<Pravix::FontData>("test", engine::ReadFile(file));
}

/// Keeps the outline that it is sent: contours, their pieces, and the points of each.
struct RecordedOutline final : Kandrel::IOutline {
    using Piece = std::vector<Kandrel::Double2>;

    void AddSegment(std::span<const Kandrel::Double2> points) override {
        open.emplace_back(points.begin(), points.end());
    }
    // Moves the pieces gathered so far into `contours` and leaves `open` empty for the next
    // contour. Pieces with no EndContour after them stay in `open`.
    void EndContour() override { contours.push_back(std::exchange(open, {})); }

    std::vector<std::vector<Piece>> contours;
    std::vector<Piece> open;
};

}  // namespace Testing
