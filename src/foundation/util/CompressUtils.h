#pragma once

#include <string>

#include "foundation/Bytes.h"

/// Packs files and folders. What cannot be read raises `IOError`.
namespace Kandrel::CompressUtils {

/// A raw DEFLATE stream.
Bytes Compress(ByteSpan bytes);

/// A ZIP archive of a file or of a folder, whichever the path names.
Bytes Zip(const std::string& sourcePath);
Bytes ZipFile(const std::string& filePath);
/// Every file below the folder, named by its path from there.
Bytes ZipFolder(const std::string& folderPath);

}  // namespace Kandrel::CompressUtils
