#include "framework/services/files/ZipUtils.h"

#include "engine/files/Files.h"
#include "foundation/compression/Zip.h"
#include "framework/app/Log.h"

namespace Tolvex::ZipUtils {

Bytes CompressString(std::string_view text) {
    return Gzip(AsBytes(text));
}

std::string DecompressString(ByteSpan compressed) {
    return std::string(AsText(Gunzip(compressed)));
}

Bytes Compress(ByteSpan payload, const std::string& entryName) {
    return WriteZip(std::array{ZipEntry{entryName, Deflate(payload)}});
}

std::optional<Bytes> Decompress(ByteSpan archive, const std::string& entryName, size_t maxSize) {
    for (const ZipEntry& entry : ReadZip(archive)) {
        if (entry.name == entryName) return Inflate(entry.data, maxSize);
    }
    Log::Error("Failed to decompress data. Entry does not exist: " + entryName);
    return std::nullopt;
}

std::optional<Bytes> ZipFolder(const std::filesystem::path& folderPath, const std::filesystem::path& zipFolder) {
    if (!std::filesystem::is_directory(folderPath)) return std::nullopt;
    std::vector<ZipEntry> entries;
    for (const std::string& name : engine::ListFiles(folderPath)) {
        entries.push_back({(zipFolder / name).string(), engine::ReadFile(folderPath / name)});
    }
    return WriteZip(entries);
}

}  // namespace Tolvex::ZipUtils
