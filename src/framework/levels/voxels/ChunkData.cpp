/*
 * Holds a chunk's voxel layers by id and converts them to and from the bytes of its file. Layers
 * come into being on first use through GetLayer, and empty ones are left out again when the file
 * and its metadata are written. The two functions at the end map a chunk coordinate to an
 * identifier and back through one shared byte table.
 */
#include "framework/levels/voxels/ChunkData.h"

#include "framework/levels/voxels/MarchingUtils.h"

namespace Tolvex {
namespace {

/// Where the little-endian bytes of x, y and z go. The first three groups of an identifier are written back to front.
constexpr std::array<size_t, 12> COORDINATE_BYTES{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11};

}  // namespace

bool LayerData::IsEmpty() const {
    return std::ranges::all_of(m_values, MarchingUtils::IsDensityOne);
}

const LayerData* ChunkData::FindLayer(uint8_t layerId) const {
    const auto found = m_layers.find(layerId);
    return found == m_layers.end() ? nullptr : &found->second;
}

LayerData& ChunkData::GetLayer(uint8_t layerId) {
    return m_layers.try_emplace(layerId, LayerKey(m_coordinate, layerId), POINT_COUNT).first->second;
}

bool ChunkData::IsEmpty() const {
    // A chunk without layers counts as empty too.
    return std::ranges::all_of(m_layers, [](const auto& entry) { return entry.second.IsEmpty(); });
}

engine::Json ChunkData::FileMetadata() const {
    engine::Json::Array layerIds;
    for (const auto& [id, layer] : m_layers) {
        // The same test and order as in GetBytes, so the ids match the file's records one for one.
        if (!layer.IsEmpty()) layerIds.emplace_back(int(id));
    }
    return layerIds;
}

Bytes ChunkData::GetBytes() const {
    Bytes file;
    for (const auto& [id, layer] : m_layers) {
        if (layer.IsEmpty()) continue;
        file.push_back(id);
        file.insert(file.end(), layer.Values().begin(), layer.Values().end());
    }
    return file;
}

Bytes ChunkData::GetBytes(uint8_t layerId) {
    const ByteSpan values = GetLayer(layerId).Values();
    return {values.begin(), values.end()};
}

void ChunkData::SetBytes(ByteSpan file, const engine::Json&) {
    // A record takes 1 + 8000 bytes, so a file made of records is a multiple of 8001 long and
    // cannot be mistaken for the older form.
    if (file.size() == POINT_COUNT) return SetBytes(0, file);

    for (; !file.empty(); file = file.subspan(1 + POINT_COUNT)) {
        LayerData& layer = GetLayer(file[0]);
        // Records before the broken one stay applied: of 16001 bytes the first 8001 are loaded,
        // and the 8000 left over throw.
        if (file.size() <= POINT_COUNT) {
            throw FormatError(fmt::format("Chunk file {} ends in the middle of layer {}", m_guid.ToString(), file[0]));
        }
        std::ranges::copy(file.subspan(1, POINT_COUNT), layer.Values().begin());
    }
}

void ChunkData::SetBytes(uint8_t layerId, ByteSpan values) {
    if (values.size() != POINT_COUNT) {
        throw std::length_error(fmt::format("A layer has {} values, not {}", values.size(), POINT_COUNT));
    }
    std::ranges::copy(values, GetLayer(layerId).Values().begin());
}

engine::Guid CoordinateToGuid(int3 coordinate) {
    engine::Guid guid;
    for (size_t i = 0; i < COORDINATE_BYTES.size(); ++i) {
        // For y = 2 the low byte has i = 4 and goes to byte 5, which makes the second group 0002.
        guid.bytes[COORDINATE_BYTES[i]] = static_cast<uint8_t>(coordinate[i / 4] >> (i % 4 * 8));
    }
    return guid;
}

int3 GuidToCoordinate(const engine::Guid& guid) {
    int3 coordinate;
    for (size_t i = 0; i < COORDINATE_BYTES.size(); ++i) {
        // Just the first twelve bytes are read, so identifiers that differ only in the last four
        // give the same coordinate.
        coordinate[i / 4] |= guid.bytes[COORDINATE_BYTES[i]] << (i % 4 * 8);
    }
    return coordinate;
}

}  // namespace Tolvex
