#pragma once

#include "foundation/compression/Deflate.h"

/// The readers raise `FormatError` for corrupt input. All are safe on any thread.
namespace Tolvex::ZipUtils {

/// A gzip stream of the text.
Bytes CompressString(std::string_view text);
std::string DecompressString(ByteSpan compressed);

/// A zip archive whose one entry is a raw deflate stream of the payload, which is so deflated twice.
Bytes Compress(ByteSpan payload, const std::string& entryName);
/// None, with an error in the log, when there is no such entry. Raises `FormatError` for an entry that would
/// inflate to more than `maxSize` bytes.
std::optional<Bytes> Decompress(ByteSpan archive, const std::string& entryName,
                                size_t maxSize = Kandrel::DEFAULT_MAX_INFLATED_SIZE);

/// An archive of all files below a folder, their names beginning with `zipFolder`. None when the folder is missing.
std::optional<Bytes> ZipFolder(const std::filesystem::path& folderPath, const std::filesystem::path& zipFolder = {});

}  // namespace Tolvex::ZipUtils
