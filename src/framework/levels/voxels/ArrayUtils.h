#pragma once

/// Indices into flat arrays in which x varies fastest, then y, then z.
namespace Tolvex::ArrayUtils {

constexpr int To1D(int x, int y, int z, int maxX, int maxY) {
    return x + maxX * (y + z * maxY);
}

constexpr int To1D(int3 position, int maxX, int maxY) {
    return To1D(position.x, position.y, position.z, maxX, maxY);
}

constexpr int To1D(int3 position, int3 size) {
    return To1D(position, size.x, size.y);
}

constexpr int To1D(int x, int y, int maxX) {
    return x + y * maxX;
}

constexpr int To1D(int2 position, int maxX) {
    return To1D(position.x, position.y, maxX);
}

constexpr int3 To3D(int index, int maxX, int maxY) {
    const int inPlane = index % (maxX * maxY);
    return {inPlane % maxX, inPlane / maxX, index / (maxX * maxY)};
}

constexpr int2 To2D(int index, int maxX) {
    return {index % maxX, index / maxX};
}

/// A copy of one row of a table of numbers. Throws `std::out_of_range` for a row that it lacks.
template <class T, size_t ROWS, size_t COLUMNS>
std::array<T, COLUMNS> GetRow(const T (&table)[ROWS][COLUMNS], size_t row) {
    static_assert(std::is_arithmetic_v<T>, "Not supported for managed types.");
    if (row >= ROWS) throw std::out_of_range("The table has no such row");
    return std::to_array(table[row]);
}

/// Visits the points from `first` to `last` inclusive, x outermost and z innermost.
template <class Visitor>
void ForEachPoint(int3 first, int3 last, Visitor&& visit) {
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int z = first.z; z <= last.z; ++z) visit(int3(x, y, z));
        }
    }
}

/// The same for the points of a box of this size at the origin.
template <class Visitor>
void ForEachPoint(int3 size, Visitor&& visit) {
    ForEachPoint(int3(0), size - 1, visit);
}

}  // namespace Tolvex::ArrayUtils
