/*
 * Builds the octree and gives its cells their vertices, one for each piece of surface. Leaves get
 * theirs from the field; divided cells then merge those of their children, from the bottom up. For
 * each such cell an `EdgeWalk` over the seams finds which vertices meet, `Surfaces` sorts them
 * into pieces, and `Merge` makes a parent for each piece. These parent links lead from a leaf
 * vertex to ever coarser ones.
 */
#include "framework/levels/octree/OctreeNode.h"

#include "framework/levels/octree/EdgeWalk.h"

namespace Tolvex::Contouring {

namespace {

using Walk = EdgeWalk<OctreeNode>;

/// Sorts the vertices of a cell's children by the piece of surface that they belong to.
class Surfaces {
public:
    /// Puts vertices, and all that share a piece with one of them, in one piece.
    void Join(const std::vector<Vertex*>& joined) {
        if (joined.empty()) return;
        const auto labelled = std::ranges::find_if(joined, [](Vertex* vertex) { return vertex->surfaceIndex >= 0; });
        // After {A, B} got label 0 and {C, D} label 1, joining {B, C} takes 0 from B and relabels
        // both C and D, so that the four are one piece.
        const int target = labelled == joined.end() ? m_labelCount++ : (*labelled)->surfaceIndex;
        for (Vertex* vertex : joined) {
            if (vertex->surfaceIndex < 0) {
                vertex->surfaceIndex = target;
                m_collected.push_back(vertex);
            } else if (vertex->surfaceIndex != target) {
                AssignSurface(vertex->surfaceIndex, target);
            }
        }
    }

    /// Hands out the pieces, and clears the labels.
    std::vector<std::vector<Vertex*>> TakePieces() {
        std::vector<std::vector<Vertex*>> pieces(m_labelCount);
        // To be called once, when all joins are done: the labels return to -1, which is no index.
        for (Vertex* vertex : m_collected) pieces[std::exchange(vertex->surfaceIndex, -1)].push_back(vertex);
        std::erase_if(pieces, [](const auto& piece) { return piece.empty(); });
        return pieces;
    }

private:
    void AssignSurface(int from, int to) {
        for (Vertex* vertex : m_collected) {
            if (vertex->surfaceIndex == from) vertex->surfaceIndex = to;
        }
    }

    std::vector<Vertex*> m_collected;
    int m_labelCount = 0;
};

/// The topmost ancestors of the vertices that meet at an edge.
std::vector<Vertex*> ClustersAround(const Walk::Cells& cells, int direction) {
    std::vector<Vertex*> clusters;
    for (int i = 0; i < 4; ++i) {
        // A missing cell or an uncrossed edge gives no vertex. The climb ends at the vertices of
        // the children being joined, as these have no parent until `Merge` gives them one.
        Vertex* vertex =
            cells[i] ? cells[i]->VertexOn(CubeTables::Transformed().processEdgeMask[direction][i]) : nullptr;
        while (vertex && vertex->parent) vertex = vertex->parent;
        if (vertex) clusters.push_back(vertex);
    }
    return clusters;
}

/// Places a vertex whose `normal` holds the sum of `count` normals.
void Settle(Vertex& vertex, size_t count) {
    vertex.normal = Normalized(vertex.normal / static_cast<float>(count));
    vertex.position = vertex.qef.Solve();
    vertex.error = vertex.qef.GetError();
}

std::unique_ptr<Vertex> Merge(const std::vector<Vertex*>& piece) {
    const CubeTables& cube = CubeTables::Transformed();
    auto cluster = std::make_unique<Vertex>();
    int internalCrossings = 0;
    for (Vertex* vertex : piece) {
        vertex->parent = cluster.get();
        cluster->qef.Add(vertex->qef.Data());
        cluster->normal += vertex->normal;
        cluster->euler += vertex->euler;
        for (int edge = 0; edge < 12; ++edge) {
            // Only an edge that lies on an edge of the parent is carried over under its number, so
            // `inCell` must be set before merging. A vertex of child 0 passes on edges 0, 4 and 8.
            const bool external = std::ranges::count(cube.externalEdges[vertex->inCell], edge) > 0;
            (external ? cluster->eis[edge] : internalCrossings) += vertex->eis[edge];
        }
    }
    cluster->euler -= internalCrossings / 4;
    // The piece may cross the edges of a face twice or not at all; a count of 4, for instance,
    // makes this false.
    cluster->faceProp2 = std::ranges::all_of(cube.faces, [&](const auto& face) {
        int crossings = 0;
        for (const int edge : face) crossings += cluster->eis[edge];
        return crossings == 0 || crossings == 2;
    });
    Settle(*cluster, piece.size());
    return cluster;
}

}  // namespace

bool OctreeNode::ConstructLeaf(const CellSamples& samples) {
    corners = samples.Corners();
    // The vertices follow the order of the groups, on which `VertexOn` relies. Corner masks 0 and
    // 255 have no groups, so such a cell gets no vertices and the result is false.
    for (const CubeTables::EdgeGroup& group : CubeTables::Transformed().edgesTable[corners]) {
        Vertex& vertex = *vertices.emplace_back(std::make_unique<Vertex>());
        for (const int edge : group) {
            vertex.eis[edge] = 1;
            vertex.normal += samples.AddCrossing(edge, vertex.qef);
        }
        vertex.euler = 1;
        vertex.faceProp2 = true;
        vertex.inCell = childIndex;
        Settle(vertex, group.size());
    }
    return samples.HasSurface();
}

void OctreeNode::ConstructBase(const Sampler& sampler, int size) {
    *this = OctreeNode();
    // Set after the reset, which would undo it. The size must be a power of two, as
    // `ConstructNodes` halves it down to 1.
    this->size = size;
    int counter = 1;
    ConstructNodes(sampler, counter);
}

void OctreeNode::GatherVertices(OctreeNode* node, std::vector<Vertex*>& dest, int& label) {
    if (!node) return;
    if (node->size > 1) {
        for (const auto& child : node->children) GatherVertices(child.get(), dest, label);
        return;
    }
    for (const auto& vertex : node->vertices) {
        if (vertex->surfaceIndex != -1) continue;
        vertex->surfaceIndex = label++;
        dest.push_back(vertex.get());
    }
}

Vertex* OctreeNode::VertexOn(int edge) const {
    // This holds for leaves: in a merged cell the vertices stand in the order of the pieces and
    // not of the groups.
    const std::optional<size_t> group = CubeTables::Transformed().GroupOf(corners, edge);
    return group ? vertices[*group].get() : nullptr;
}

void OctreeNode::ClusterCellBase(float error) {
    if (type != NodeType::Internal) return;
    // Merging happens only below this cell. Called on the root, it leaves the vertices of the
    // root's children as the topmost.
    for (const auto& child : children) {
        if (child) child->ClusterCell(error);
    }
}

void OctreeNode::ClusterCell(float error) {
    if (!IsInternal()) return;
    ClusterCellBase(error);
    corners = CornersFromChildren();

    Surfaces surfaces;
    Walk(Walk::Purpose::CLUSTERING, [&](const Walk::Cells& cells, int direction) {
        surfaces.Join(ClustersAround(cells, direction));
    }).ProcessSeams(*this);
    for (const auto& child : children) {
        if (!child) continue;
        // A vertex that no seam touched becomes a piece of its own here; one that has a label
        // keeps it.
        for (const auto& vertex : child->vertices) surfaces.Join({vertex.get()});
    }

    for (const std::vector<Vertex*>& piece : surfaces.TakePieces()) {
        Vertex& cluster = *vertices.emplace_back(Merge(piece));
        cluster.inCell = childIndex;
        cluster.collapsible = cluster.error <= error;
    }
}

void OctreeNode::GenerateVertexBuffer(std::vector<VertexPositionColorNormalNormal>& buffer) {
    for (const auto& child : children) {
        if (child) child->GenerateVertexBuffer(buffer);
    }
    for (const auto& vertex : vertices) {
        // The number is the place that the vertex is about to take, so the buffer must keep its
        // order afterwards.
        vertex->index = static_cast<int>(buffer.size());
        buffer.emplace_back(vertex->position, NormalColor(vertex->normal), vertex->normal, vertex->normal);
    }
}

}  // namespace Tolvex::Contouring
