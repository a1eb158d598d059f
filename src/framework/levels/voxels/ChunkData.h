#pragma once

#include "framework/levels/voxels/LayerKey.h"
#include "framework/services/serialization/FilePackage.h"

namespace Tolvex {

/// The voxel bytes of one layer of one chunk.
class LayerData {
public:
    /// Starts empty.
    LayerData(LayerKey coordinate, size_t pointCount) : m_coordinate(coordinate), m_values(pointCount) {}

    LayerKey Coordinate() const { return m_coordinate; }
    std::span<uint8_t> Values() { return m_values; }
    ByteSpan Values() const { return m_values; }
    /// True when no point has any density.
    bool IsEmpty() const;

    bool operator==(const LayerData&) const = default;

private:
    LayerKey m_coordinate;
    Bytes m_values;
};

/// One chunk of a level's terrain, and its file: for each layer that is not empty, its id and then its values. A file
/// of exactly one layer's length is of the older form, which holds layer 0 without an id.
class ChunkData final : public IBinaryFile {
public:
    static constexpr int RESOLUTION = 20;
    static constexpr size_t POINT_COUNT = RESOLUTION * RESOLUTION * RESOLUTION;

    ChunkData(engine::Guid fileGuid, int3 coordinate) : m_guid(fileGuid), m_coordinate(coordinate) {}

    int3 Coordinate() const { return m_coordinate; }
    const std::map<uint8_t, LayerData>& Layers() const { return m_layers; }
    bool HasLayer(uint8_t layerId) const { return m_layers.contains(layerId); }
    const LayerData* FindLayer(uint8_t layerId) const;
    /// Creates a missing one.
    LayerData& GetLayer(uint8_t layerId);
    bool IsEmpty() const;
    void ClearLayers() { m_layers.clear(); }

    /// A layer's values. Both create a missing layer; setting throws `std::length_error` for other than one layer's
    /// length, before it changes anything.
    Bytes GetBytes(uint8_t layerId);
    void SetBytes(uint8_t layerId, ByteSpan values);

    engine::Guid FileGuid() const override { return m_guid; }
    /// The ids of the layers that are not empty.
    engine::Json FileMetadata() const override;
    /// No bytes for an empty chunk.
    Bytes GetBytes() const override;
    /// Layers that the file does not name stay. Throws `FormatError` at a record that is cut short, whose layer is then
    /// there but keeps its values.
    void SetBytes(ByteSpan file, const engine::Json& metadata) override;

    /// The file's id takes no part.
    bool operator==(const ChunkData& other) const {
        return m_coordinate == other.m_coordinate && m_layers == other.m_layers;
    }

private:
    engine::Guid m_guid;
    int3 m_coordinate;
    std::map<uint8_t, LayerData> m_layers;
};

/// A chunk's coordinate as level files spell it: (1, 2, 3) is 00000001-0002-0000-0300-000000000000.
engine::Guid CoordinateToGuid(int3 coordinate);
int3 GuidToCoordinate(const engine::Guid& guid);

}  // namespace Tolvex
