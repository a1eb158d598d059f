/*
 * Reads files into memory and packs them as DEFLATE or ZIP data, with Zip choosing between file
 * and folder.
 */
#include "foundation/util/CompressUtils.h"

#include <filesystem>

#include "foundation/compression/Zip.h"
#include "foundation/memory/StreamExtensions.h"

namespace Kandrel::CompressUtils {

namespace fs = std::filesystem;

Bytes Compress(ByteSpan bytes) {
    return Deflate(bytes);
}

Bytes Zip(const std::string& sourcePath) {
    std::error_code missing;
    // With an error code, a missing path gives false instead of a filesystem_error, so the IOError
    // below is reached.
    if (fs::is_regular_file(sourcePath, missing)) return ZipFile(sourcePath);
    if (fs::is_directory(sourcePath, missing)) return ZipFolder(sourcePath);
    throw IOError("Source not found: " + sourcePath);
}

Bytes ZipFile(const std::string& filePath) {
    // The entry is named by the file name alone, without its folders.
    const ZipEntry entry{fs::path(filePath).filename().string(), StreamExtensions::LoadFile(filePath)};
    return WriteZip({&entry, 1});
}

Bytes ZipFolder(const std::string& folderPath) {
    std::vector<ZipEntry> entries;
    try {
        for (const fs::directory_entry& item : fs::recursive_directory_iterator(folderPath)) {
            // Folders get no entry of their own, so empty ones leave no trace.
            if (!item.is_regular_file()) continue;
            entries.push_back({item.path().lexically_relative(folderPath).generic_string(),
                               StreamExtensions::LoadFile(item.path().string())});
        }
    } catch (const fs::filesystem_error& error) {
        throw IOError(error.what());
    }
    // Directory order is unspecified; sorting makes the entry order depend on the names alone.
    std::ranges::sort(entries, {}, &ZipEntry::name);
    return WriteZip(entries);
}

}  // namespace Kandrel::CompressUtils
