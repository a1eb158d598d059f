/*
 * Splits the vertices of a chunk mesh along its creases and gives every triangle corner a texture
 * coordinate. The triangles are read into a list of their own, indexed by edge and flooded into
 * clusters. Vertices on edges between two clusters are flagged, and the index list is then written
 * anew in the order of the flood. That order matters: the triangles of a cluster follow one
 * another, which lets Execute remember a single copy for each vertex.
 */
#include "framework/levels/meshing/MeshOptimizationJob.h"

#include <numeric>

#include "framework/levels/meshing/HermiteData.h"

namespace Tolvex {
namespace {

/// A triangle joins a cluster when the cosine between its normal and the cluster's axis is above this.
constexpr float CLUSTER_THRESHOLD = 0.7f;
constexpr int NONE = -1;

struct Triangle {
    /// The edge that starts at a corner, with the smaller vertex index first.
    std::pair<int, int> GetEdge(int corner) const {
        return std::minmax(m_vertexIndices[corner], m_vertexIndices[(corner + 1) % 3]);
    }

    int3 m_vertexIndices;
    /// Zero for a triangle without area, which so makes a cluster of its own.
    float3 m_normal;
    // The index of the triangle that seeded the cluster, or NONE until the flood reaches this one.
    int m_cluster = NONE;
};

/// The triangles on each edge, in the order of their indices.
class EdgeMap {
public:
    // The order of the fields is the sort order: first the upper vertex, by which FindNeighbors
    // searches, then the triangle.
    struct Use {
        int upperVertex;
        int triangle;

        auto operator<=>(const Use&) const = default;
    };

    EdgeMap(std::span<const Triangle> triangles, size_t vertexCount)
        : m_firstUse(vertexCount + 1), m_uses(3 * triangles.size()) {
        // A counting sort by the lower vertex, which leaves a handful to be sorted at each.
        for (const Triangle& triangle : triangles) {
            for (int corner = 0; corner < 3; ++corner) ++m_firstUse[triangle.GetEdge(corner).first];
        }
        // The counts become the end of each vertex's range, and the loop below steps each end back
        // to its start as it fills the range. For one triangle 0, 1, 2 the counts 2, 1, 0, 0
        // become 2, 3, 3, 3 and finally 0, 2, 3, 3. The extra last entry closes the range of the
        // last vertex.
        std::partial_sum(m_firstUse.begin(), m_firstUse.end(), m_firstUse.begin());
        for (size_t index = 0; index < triangles.size(); ++index) {
            for (int corner = 0; corner < 3; ++corner) {
                const auto [lower, upper] = triangles[index].GetEdge(corner);
                m_uses[--m_firstUse[lower]] = {upper, static_cast<int>(index)};
            }
        }
        for (size_t vertex = 0; vertex < vertexCount; ++vertex) {
            std::sort(m_uses.begin() + m_firstUse[vertex], m_uses.begin() + m_firstUse[vertex + 1]);
        }
    }

    // The edge must have its smaller index first, as GetEdge gives it, since uses are filed under
    // the lower vertex only. The answer includes the triangle that asks, and it points into this
    // map, which must outlive it.
    std::span<const Use> FindNeighbors(std::pair<int, int> edge) const {
        const std::span atVertex(m_uses.begin() + m_firstUse[edge.first], m_uses.begin() + m_firstUse[edge.first + 1]);
        return std::ranges::equal_range(atVertex, edge.second, {}, &Use::upperVertex);
    }

private:
    std::vector<int> m_firstUse;
    std::vector<Use> m_uses;
};

std::vector<Triangle> ReadTriangles(const ChunkMesh& mesh) {
    std::vector<Triangle> triangles;
    triangles.reserve(mesh.m_triangles.size() / 3);
    for (size_t i = 0; i + 2 < mesh.m_triangles.size(); i += 3) {
        const int3 indices(mesh.m_triangles[i], mesh.m_triangles[i + 1], mesh.m_triangles[i + 2]);
        const float3 a = mesh.m_vertices[indices.x], b = mesh.m_vertices[indices.y], c = mesh.m_vertices[indices.z];
        triangles.push_back({indices, engine::NormalizeSafe(glm::cross(b - a, c - a))});
    }
    return triangles;
}

/// Floods each cluster from its seed, and answers the triangles in the order in which they were reached.
std::vector<int> ClusterTriangles(std::span<Triangle> triangles, const EdgeMap& edges) {
    std::vector<int> reached;
    reached.reserve(triangles.size());
    for (int seed = 0; seed < std::ssize(triangles); ++seed) {
        if (triangles[seed].m_cluster != NONE) continue;

        // Neighbours are measured against the axis of the seed and not against the triangle they
        // were reached from, so a gentle curve cannot drift into one cluster all the way round.
        // The seed itself need not pass the threshold.
        const float3 axis = HermiteData::ConvertToDominantAxis(triangles[seed].m_normal);
        triangles[seed].m_cluster = seed;
        reached.push_back(seed);
        // The list is the queue of the flood as well as its result: it grows while this loop reads
        // it, and the loop ends when the front catches up with the end.
        for (size_t front = reached.size() - 1; front < reached.size(); ++front) {
            for (int corner = 0; corner < 3; ++corner) {
                for (const EdgeMap::Use use : edges.FindNeighbors(triangles[reached[front]].GetEdge(corner))) {
                    Triangle& neighbour = triangles[use.triangle];
                    // A slope of 45 degrees to the axis still joins, as its cosine is 0.707. A
                    // zero normal gives 0 and never joins.
                    if (neighbour.m_cluster != NONE || glm::dot(axis, neighbour.m_normal) <= CLUSTER_THRESHOLD)
                        continue;
                    neighbour.m_cluster = seed;
                    reached.push_back(use.triangle);
                }
            }
        }
    }
    return reached;
}

/// Flags the vertices of the edges that have exactly two triangles, of different clusters.
std::vector<bool> FindHardEdges(std::span<const Triangle> triangles, const EdgeMap& edges, size_t vertexCount) {
    std::vector<bool> isHard(vertexCount);
    for (const Triangle& triangle : triangles) {
        for (int corner = 0; corner < 3; ++corner) {
            const auto edge = triangle.GetEdge(corner);
            const auto uses = edges.FindNeighbors(edge);
            // The rim of the mesh, with one triangle to an edge, stays whole, and so do edges
            // where three or more triangles meet.
            if (uses.size() == 2 && triangles[uses[0].triangle].m_cluster != triangles[uses[1].triangle].m_cluster) {
                isHard[edge.first] = isHard[edge.second] = true;
            }
        }
    }
    return isHard;
}

// Grows all the vertex arrays by one, so the index returned is valid in each, provided they had
// equal lengths before. The texture coordinate is a placeholder that the caller fills in.
int CopyVertex(ChunkMesh& mesh, int vertex, float3 normal) {
    mesh.m_vertices.push_back(mesh.m_vertices[vertex]);
    mesh.m_normals.push_back(normal);
    mesh.m_colors.push_back(mesh.m_colors[vertex]);
    mesh.m_colors2.push_back(mesh.m_colors2[vertex]);
    mesh.m_UVs.emplace_back();
    return static_cast<int>(mesh.m_vertices.size()) - 1;
}

float2 Project(float3 position, float3 axis) {
    if (axis.x != 0) return {position.z, position.y};
    return axis.y != 0 ? float2(position.z, position.x) : float2(position);
}

}  // namespace

void MeshOptimizationJob::Execute(ChunkMesh& mesh) const {
    if (mesh.m_triangles.empty()) return;

    // Taken before any copy is appended. The flags and the latest copies are looked up by original
    // index only, so this size is enough for them.
    const size_t vertexCount = mesh.m_vertices.size();
    std::vector<Triangle> triangles = ReadTriangles(mesh);
    const EdgeMap edges(triangles, vertexCount);
    const std::vector<int> order = ClusterTriangles(triangles, edges);
    const std::vector<bool> isHard = FindHardEdges(triangles, edges, vertexCount);

    struct Copy {
        int cluster = NONE;
        int vertex = NONE;
    };
    std::vector<Copy> latestCopies(vertexCount);
    mesh.m_triangles.clear();
    for (const int index : order) {
        const Triangle& triangle = triangles[index];
        const float3 axis = HermiteData::ConvertToDominantAxis(triangle.m_normal);
        for (int corner = 0; corner < 3; ++corner) {
            int vertex = triangle.m_vertexIndices[corner];
            if (isHard[vertex]) {
                Copy& copy = latestCopies[vertex];
                // Since clusters come one after another, a different number here means that the
                // earlier cluster is finished with this vertex. In a mesh of 20 vertices, the
                // first flagged corner met gets copy 20, later corners of that cluster reuse it,
                // and the next cluster at that vertex gets a new one. The original stays in the
                // arrays, so other indices remain valid.
                if (copy.cluster != triangle.m_cluster)
                    copy = {triangle.m_cluster, CopyVertex(mesh, vertex, triangle.m_normal)};
                vertex = copy.vertex;
            }
            mesh.m_triangles.push_back(vertex);
            // Taking the offset off again makes the coordinates independent of the chunk's centre,
            // so the texture runs on from one chunk to the next. Where triangles share a vertex,
            // the last one written decides.
            mesh.m_UVs[vertex] = Project(mesh.m_vertices[vertex] - m_offset, axis) / ChunkMesh::TEXTURE_SIZE;
        }
    }
}

}  // namespace Tolvex
