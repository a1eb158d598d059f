/*
 * Keeps a mesh's vertices, indices and sub-mesh ranges in one shared block, which is copied before
 * a write while another holder shares it, so that whoever took `Data()` goes on seeing what they
 * took. Setters get the block from `Edit`, which also raises its version. Vertices come as one
 * array for each input or as interleaved streams that a layout describes; the array accessors find
 * an input only in the stream of its own number. Setters do not compare the lengths of the arrays
 * with each other: `Fault` does that for the finished block.
 */
#include "engine/graphics/Mesh.h"

#include "engine/graphics/device/ResourceData.h"

namespace engine {

int SizeInBytes(const VertexAttribute& attribute) {
    return attribute.components * (attribute.format == VertexFormat::FLOAT32 ? 4 : 1);
}

// Three FLOAT32 and four UNORM8 components in one stream give 12 + 4 = 16. A stream that no
// attribute uses gives 0 and so needs no bytes.
int MeshData::Stride(int stream) const {
    int stride = 0;
    for (const VertexAttribute& attribute : layout) stride += attribute.stream == stream ? SizeInBytes(attribute) : 0;
    return stride;
}

// Returns the first disagreement that it finds, or an empty view when there is none.
std::string_view MeshData::Fault() const {
    for (int stream = 0; stream < STREAM_COUNT; ++stream) {
        const size_t needed = static_cast<size_t>(Stride(stream)) * vertexCount;
        if (streams[stream].size() < needed) return "one of its arrays is shorter than its positions";
    }
    if (std::ranges::any_of(indices, [this](int index) { return index < 0 || index >= vertexCount; })) {
        return "an index names a vertex that it does not have";
    }
    for (const SubMesh& range : subMeshes) {
        // The sum is made in 64 bits, since two large ints could overflow.
        if (range.firstIndex < 0 || int64_t{range.firstIndex} + range.indexCount > std::ssize(indices)) {
            return "a sub-mesh lies outside its indices";
        }
    }
    return {};
}

Mesh::Mesh() : m_data(std::make_shared<MeshData>()) {}

// A reference or span from before this call may belong to the old block, so take it anew
// afterwards. The copy inherits the version before it is raised, so its number differs from that
// of the block left behind.
MeshData& Mesh::Edit() {
    if (m_data.use_count() > 1) m_data = std::make_shared<MeshData>(*m_data);
    ++m_data->version;
    return *m_data;
}

// A new block, not an emptied one, leaves other holders their data. The name stays.
void Mesh::Clear() {
    m_data = std::make_shared<MeshData>();
    m_bindPoses.clear();
    m_bounds = {};
}

int Mesh::VertexCount() const {
    return m_data->vertexCount;
}

// Each array has the stream whose number is that of its input.
std::span<const std::byte> Mesh::ArrayBytes(VertexInput input) const {
    const int stream = static_cast<int>(input);
    const auto attribute = std::ranges::find(m_data->layout, input, &VertexAttribute::input);
    if (attribute == m_data->layout.end() || attribute->stream != stream) return {};
    return m_data->streams[stream];
}

void Mesh::SetArrayBytes(VertexInput input, int components, std::span<const std::byte> bytes) {
    std::vector<std::byte> copy(bytes.begin(), bytes.end());  // they may be this mesh's own
    MeshData& data = Edit();
    const int stream = static_cast<int>(input);
    std::erase_if(data.layout, [&](const VertexAttribute& attribute) { return attribute.input == input; });
    // Setting an empty array removes the input from the layout.
    if (!copy.empty()) data.layout.push_back({input, VertexFormat::FLOAT32, components, stream});
    data.streams[stream] = std::move(copy);
}

void Mesh::SetVertices(std::span<const float3> positions) {
    SetArray(VertexInput::POSITION, positions);
    // Writes without another `Edit`, because `SetArray` has just made the block this mesh's own.
    // Other arrays keep their length, so after a change of count they must be set again.
    m_data->vertexCount = static_cast<int>(positions.size());
    RecalculateBounds();
}

void Mesh::SetBoneWeights(std::span<const int4> bones, std::span<const float4> weights) {
    std::vector<float4> indices;
    indices.reserve(bones.size());
    // Clamping turns -1 into 0 and 300 into 255. The numbers are stored as floats, as in the other
    // overload.
    for (const int4& four : bones) indices.emplace_back(glm::clamp(four, 0, MAX_BONES - 1));
    SetArray<float4>(VertexInput::BONE_INDICES, indices);
    SetArray(VertexInput::BONE_WEIGHTS, weights);
}

void Mesh::SetBoneWeights(std::span<const float4> bones, std::span<const float4> weights) {
    std::vector<float4> indices;
    indices.reserve(bones.size());
    for (const float4& four : bones) indices.push_back(glm::clamp(four, 0.0f, float(MAX_BONES - 1)));
    SetArray<float4>(VertexInput::BONE_INDICES, indices);
    SetArray(VertexInput::BONE_WEIGHTS, weights);
}

bool Mesh::Has(VertexInput input) const {
    return m_data->Has(input);
}

std::span<const SubMesh> Mesh::SubMeshes() const {
    return m_data->subMeshes;
}

std::span<const int> Mesh::Triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return {};
    const SubMesh range = SubMeshes()[subMesh];
    const std::span<const int> all = m_data->indices;
    // Ranges and indices can be set separately, so both cuts are limited to what exists: with 10
    // indices, a range of 6 from index 6 gives 4, and one that starts at 12 gives none.
    const std::span<const int> rest = all.subspan(std::min<size_t>(range.firstIndex, all.size()));
    return rest.first(std::min<size_t>(range.indexCount, rest.size()));
}

// Repacks all sub-meshes in order. With sub-meshes of 3 and 6 indices, setting number 3 to 3
// indices gives the ranges (0, 3), (3, 6), (9, 0) and (9, 3). Everything is gathered before
// `Edit`, while the spans from `Triangles` still point into the current block.
void Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    if (subMesh < 0) throw std::out_of_range("A sub-mesh has no negative number");
    std::vector<int> all;
    std::vector<SubMesh> ranges;
    for (int i = 0; i < std::max(SubMeshCount(), subMesh + 1); ++i) {
        const std::span<const int> part = i == subMesh ? indices : Triangles(i);
        ranges.push_back({static_cast<int>(all.size()), static_cast<int>(part.size())});
        all.insert(all.end(), part.begin(), part.end());
    }
    MeshData& data = Edit();
    data.indices = std::move(all);
    data.subMeshes = std::move(ranges);
}

void Mesh::RecalculateNormals() {
    std::vector<int> indices;
    for (int subMesh = 0; subMesh < SubMeshCount(); ++subMesh) {
        const std::span<const int> triangles = Triangles(subMesh);
        // Drops an incomplete last triangle, 7 indices giving 6, since a leftover would shift the
        // corners of every triangle after it.
        indices.insert(indices.end(), triangles.begin(), triangles.end() - triangles.size() % 3);
    }
    SetNormals(CalculateNormals(Vertices(), indices));
}

void Mesh::RecalculateBounds() {
    m_bounds = {};
    for (const float3& position : Vertices()) m_bounds.Include(position);
}

// All streams are checked before `Edit`, so a throw leaves the mesh as it was. The bounds are not
// recalculated.
void Mesh::SetVertexLayout(std::span<const VertexAttribute> layout, int vertexCount) {
    for (const VertexAttribute& attribute : layout) {
        if (attribute.stream < 0 || attribute.stream >= MeshData::STREAM_COUNT)
            throw std::out_of_range("No such stream");
    }
    MeshData& data = Edit();
    data.layout.assign(layout.begin(), layout.end());
    data.vertexCount = std::max(vertexCount, 0);
    for (int stream = 0; stream < MeshData::STREAM_COUNT; ++stream) {
        // Bytes already there stay, up to the new length.
        data.streams[stream].resize(static_cast<size_t>(data.Stride(stream)) * data.vertexCount);
    }
}

void Mesh::SetVertexStream(int stream, std::span<const std::byte> bytes) {
    Edit().streams.at(stream).assign(bytes.begin(), bytes.end());
}

void Mesh::SetIndices(std::span<const uint16_t> indices) {
    Edit().indices.assign(indices.begin(), indices.end());
}

void Mesh::SetSubMeshes(std::span<const SubMesh> subMeshes) {
    // Equal ranges skip `Edit`, which spares a new version and perhaps a copy.
    if (!std::ranges::equal(subMeshes, SubMeshes())) Edit().subMeshes.assign(subMeshes.begin(), subMeshes.end());
}

std::vector<float3> CalculateNormals(std::span<const float3> positions, std::span<const int> indices) {
    std::vector<float3> normals(positions.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const size_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A negative index became a huge `size_t`, so this one comparison rejects it too.
        if (std::max({a, b, c}) >= positions.size()) continue;
        // The cross product is as long as twice the triangle's area, so the plain sum weights by
        // area: legs of 2 and 3 at a right angle add a length of 6.
        const float3 weighted = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (const size_t corner : {a, b, c}) normals[corner] += weighted;
    }
    for (float3& normal : normals) normal = NormalizeSafe(normal, UP);
    return normals;
}

}  // namespace engine
