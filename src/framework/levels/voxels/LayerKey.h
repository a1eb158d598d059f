#pragma once

namespace Tolvex {

/// Names one layer of one chunk: x, y and z are the chunk's coordinate, w is the layer's id.
using LayerKey = int4;

/// Orders chunk coordinates and layer keys by x, then y, then z, then the layer.
struct Int4FromBottomLeftComparer {
    bool operator()(int3 a, int3 b) const { return (*this)(int4(a, 0), int4(b, 0)); }
    bool operator()(int4 a, int4 b) const {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        return a.z != b.z ? a.z < b.z : a.w < b.w;
    }
};

/// The leftmost column first, and in it the top chunk.
struct Int4LeftTopComparer {
    bool operator()(int4 a, int4 b) const { return std::tie(a.x, b.y, a.z) < std::tie(b.x, a.y, b.z); }
};

/// The rightmost column first, and in it the top chunk.
struct Int4RightTopComparer {
    bool operator()(int4 a, int4 b) const { return std::tie(b.x, b.y, a.z) < std::tie(a.x, a.y, b.z); }
};

// Ordered, so that terrain comes out the same on every run.
template <class T>
using ChunkMap = std::map<int3, T, Int4FromBottomLeftComparer>;
template <class T>
using LayerMap = std::map<LayerKey, T, Int4FromBottomLeftComparer>;
using LayerSet = std::set<LayerKey, Int4FromBottomLeftComparer>;

}  // namespace Tolvex
