#include "framework/levels/meshing/MarchingTables.h"

namespace Tolvex::MarchingTables {
namespace {

constexpr int NO_EDGE = -1;

/// The `CUBE_CORNERS` of each face, clockwise from outside.
constexpr int FACES[6][4] = {{0, 4, 5, 1}, {3, 2, 6, 7}, {0, 3, 7, 4}, {1, 5, 6, 2}, {0, 1, 2, 3}, {4, 7, 6, 5}};

int EdgeBetween(int a, int b) {
    const auto joins = [=](int2 ends) { return ends == int2(a, b) || ends == int2(b, a); };
    return static_cast<int>(std::ranges::find_if(EDGE_CONNECTIONS, joins) - EDGE_CONNECTIONS.begin());
}

bool ShareFace(int edge, int other) {
    const auto middle = [](int of) {
        return CUBE_CORNERS[EDGE_CONNECTIONS[of].x] + CUBE_CORNERS[EDGE_CONNECTIONS[of].y];
    };
    const int3 sum = middle(edge) + middle(other);
    return glm::any(glm::equal(sum, int3(0))) || glm::any(glm::equal(sum, int3(4)));
}

/// On each face the surface runs from where the rim enters the solid to where it next leaves it. That depends on the
/// face alone, so two cells agree on the face that they share.
std::array<int, 12> LinkCrossedEdges(int cornerMask) {
    std::array<int, 12> next;
    next.fill(NO_EDGE);
    for (const auto& face : FACES) {
        const auto isSolid = [&](int i) { return (cornerMask >> face[i % 4] & 1) != 0; };
        const auto edgeAfter = [&](int i) { return EdgeBetween(face[i % 4], face[(i + 1) % 4]); };
        for (int enter = 0; enter < 4; ++enter) {
            if (isSolid(enter) || !isSolid(enter + 1)) continue;
            int leave = enter + 1;
            while (isSolid(leave + 1)) ++leave;
            next[edgeAfter(enter)] = edgeAfter(leave);
        }
    }
    return next;
}

/// Fans a loop out from a corner whose diagonals stay off the cell's faces, where the neighbour might lay its own.
void AppendFan(std::vector<int>& triangles, std::vector<int> loop) {
    const auto sharesFaceWithApex = [&](int edge) { return ShareFace(loop[0], edge); };
    for (size_t turn = 0; turn < loop.size(); ++turn) {
        if (std::none_of(loop.begin() + 2, loop.end() - 1, sharesFaceWithApex)) break;
        std::ranges::rotate(loop, loop.begin() + 1);
    }
    for (size_t i = 1; i + 1 < loop.size(); ++i) triangles.insert(triangles.end(), {loop[0], loop[i], loop[i + 1]});
}

std::vector<int> Triangulate(int cornerMask) {
    std::array<int, 12> next = LinkCrossedEdges(cornerMask);
    std::vector<int> triangles;
    for (int start = 0; start < 12; ++start) {
        std::vector<int> loop;
        for (int edge = start; next[edge] != NO_EDGE; edge = std::exchange(next[edge], NO_EDGE)) loop.push_back(edge);
        if (!loop.empty()) AppendFan(triangles, std::move(loop));
    }
    return triangles;
}

}  // namespace

std::span<const int> Triangulation(int cornerMask) {
    static const auto TABLE = [] {
        std::array<std::vector<int>, 256> rows;
        for (int mask = 0; mask < 256; ++mask) rows[mask] = Triangulate(mask);
        return rows;
    }();
    return TABLE.at(cornerMask);
}

}  // namespace Tolvex::MarchingTables
