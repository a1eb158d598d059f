/*
 * Reads and writes files below one base folder, with optional AES encryption. Paths pass through
 * Resolve, which refuses those that leave the folder; ToAbsolutePath turns that refusal into an
 * exception, while the existence checks and SaveBytes turn it into a plain negative result. The
 * Save methods end in SaveBytes, which puts a header before encrypted data, and the Load methods
 * for the data folder end in LoadBytes, which looks for that header to decide whether to decrypt.
 * Archives are checked in full before the first file is written. The streaming methods read from
 * the program's own folder instead and do not decrypt.
 */
#include "framework/services/files/FileManager.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Application.h"
#include "foundation/compression/Zip.h"
#include "foundation/crypto/Aes.h"
#include "foundation/image/ImageConverter.h"
#include "foundation/image/PngEncoder.h"
#include "framework/app/Log.h"
#include "framework/services/files/FileUtils.h"

namespace Tolvex {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view CHANNEL = "FILE MANAGER";

// The prefix keeps the error text from being empty, which matters because
// FileOperationResult::HasErrors tells failure by a non-empty text.
FileOperationResult SaveFailure(const fs::path& path, std::string_view cause, bool diskFull = false) {
    const std::string error = fmt::format("Failed to write file: {}", cause);
    Log::Error(CHANNEL, fmt::format("Failed saving to disk: {}\n{}", path.string(), error));
    return FileOperationResult(error, diskFull);
}

// The dot is added here, so "png" matches "a.png" but not "apng". Letter case counts, and an empty
// extension matches everything.
bool HasExtension(const fs::path& file, std::string_view extension) {
    return extension.empty() || file.string().ends_with(fmt::format(".{}", extension));
}

/// The entries by the first step of their names. Raises `FormatError` for a name that leaves the archive's root.
std::map<fs::path, std::vector<ZipEntry>> GroupByTopLevel(std::vector<ZipEntry> entries) {
    std::map<fs::path, std::vector<ZipEntry>> groups;
    for (ZipEntry& entry : entries) {
        // Normalising makes names for the same place equal: "maps/x/../b.txt" becomes "maps/b.txt"
        // and falls into the group "maps".
        const fs::path name = fs::path(entry.name).lexically_normal();
        if (!engine::IsContainedPath(entry.name) || !name.has_filename() || name == ".") {
            throw FormatError("An entry's name leaves the archive: " + entry.name);
        }
        groups[*name.begin()].push_back({name.string(), std::move(entry.data)});
    }
    return groups;
}

void Extract(const fs::path& archive, const fs::path& destination, bool overwrite) {
    // Reading and grouping the whole archive comes before any change on disk, so a corrupt archive
    // or a bad name raises while the destination is still untouched.
    const auto groups = GroupByTopLevel(ReadZip(engine::ReadFile(archive)));
    for (const auto& [top, entries] : groups) {
        for (const ZipEntry& entry : entries) {
            // All names are tested before the first is written, so a clash found late does not
            // leave half an archive behind.
            if (!overwrite && fs::exists(destination / entry.name)) throw IOError("The file exists: " + entry.name);
        }
    }

    fs::create_directories(destination);
    for (const auto& group : groups) {
        const fs::path& top = group.first;
        const std::vector<ZipEntry>& entries = group.second;
        // A top-level file is alone in its group and its name equals the group's key; a folder's
        // entries have longer names. Only a folder is built as a draft and swapped in, so files of
        // the old folder that the archive lacks disappear. Without overwrite, new files are added
        // beside those already there.
        if (overwrite && entries.front().name != top) {
            FileUtils::ReplaceDirectory(destination / top, [&](const fs::path& draft) {
                // Names are taken relative to the top folder because the draft stands for that
                // folder: "maps/b.txt" goes to "b.txt" within the draft.
                for (const ZipEntry& entry : entries)
                    engine::WriteFile(draft / fs::path(entry.name).lexically_relative(top), entry.data);
            });
        } else {
            for (const ZipEntry& entry : entries) engine::WriteFile(destination / entry.name, entry.data);
        }
    }
}

/// From 8-bit samples. Grey is spread over the three colours, and an image without alpha is opaque.
Bytes ToRgba(const RawImage& image) {
    // One channel is grey, two are grey and alpha, three are colour, four are colour and alpha. So
    // fewer than three means grey, and an even count means the last channel is alpha.
    const size_t channels = image.ChannelCount();
    const bool grey = channels < 3;
    const bool hasAlpha = channels % 2 == 0;
    const ByteSpan source = image.Pixels();
    // Dividing first gives the number of pixels: 6 bytes of 3 channels are 2 pixels, and so 8
    // bytes of output.
    Bytes rgba(source.size() / channels * 4);
    for (size_t from = 0, to = 0; from < source.size(); from += channels, to += 4) {
        // The grey and alpha pair (90, 128) becomes (90, 90, 90, 128), and the colour (10, 20, 30)
        // becomes (10, 20, 30, 255).
        for (size_t color = 0; color < 3; ++color) rgba[to + color] = source[grey ? from : from + color];
        rgba[to + 3] = hasAlpha ? source[from + channels - 1] : 255;
    }
    return rgba;
}

}  // namespace

FileManager::FileManager(Path basePath, Bytes aesKey, Bytes aesIV)
    : m_basePath(std::move(basePath)), m_aesKey(std::move(aesKey)), m_aesIV(std::move(aesIV)) {}

std::optional<fs::path> FileManager::Resolve(const Path& relativePath, const Path& fileName) const {
    // What `GetFilePaths` and `ToAbsolutePath` have given may come back.
    const Path folder = relativePath.is_absolute() ? relativePath.lexically_relative(m_basePath) : relativePath;
    if (!engine::IsContainedPath(folder.string()) || !engine::IsContainedPath(fileName.string())) return std::nullopt;
    // An empty file name is not appended, because that would end the path in a separator and a
    // file given wholly in relativePath would no longer be found.
    return fileName.empty() ? m_basePath / folder : m_basePath / folder / fileName;
}

fs::path FileManager::ToAbsolutePath(const Path& relativePath, const Path& fileName) const {
    if (std::optional<Path> path = Resolve(relativePath, fileName)) return *path;
    throw FormatError("The path leaves the data folder: " + (relativePath / fileName).string());
}

bool FileManager::FileExists(const Path& relativePath, const Path& fileName) const {
    std::error_code error;
    // A refused path becomes an empty one, which is no regular file. The error code keeps a failed
    // query from raising, so it also reads as false.
    return fs::is_regular_file(Resolve(relativePath, fileName).value_or(Path()), error);
}

void FileManager::DeleteFile(const Path& relativePath, const Path& fileName) {
    const Path path = ToAbsolutePath(relativePath, fileName);
    std::error_code error;
    // The existence test limits this to regular files; fs::remove alone would also take an empty
    // folder. A failure is only logged.
    if (!FileExists(relativePath, fileName) || !fs::remove(path, error))
        Log::Error("Failed to delete file: " + path.string());
}

void FileManager::SetAside(const Path& relativePath, const Path& fileName) {
    const Path path = ToAbsolutePath(relativePath, fileName);
    // A failed rename is logged and goes no further, so callers that already report a damaged file
    // need not handle a second failure. A path that leaves the folder has raised before this
    // point.
    try {
        Log::Error(CHANNEL,
                   fmt::format("{} is damaged. Setting it aside: {}", path.string(), engine::SetAside(path).string()));
    } catch (const IOError& error) {
        Log::Error(CHANNEL, fmt::format("{} is damaged. {}", path.string(), error.what()));
    }
}

void FileManager::CreateDirectory(const Path& relativePath) {
    fs::create_directories(ToAbsolutePath(relativePath));
}

bool FileManager::DirectoryExists(const Path& relativePath) const {
    std::error_code error;
    return fs::is_directory(Resolve(relativePath, {}).value_or(Path()), error);
}

void FileManager::DeleteDirectory(const Path& relativePath, bool deleteContents) {
    FileUtils::DeleteDirectory(ToAbsolutePath(relativePath), deleteContents);
}

void FileManager::CopyDirectory(const Path& relativeSourcePath, const Path& relativeTargetPath, bool overrideExisting) {
    FileUtils::CopyDirectory(ToAbsolutePath(relativeSourcePath), ToAbsolutePath(relativeTargetPath), overrideExisting);
}

void FileManager::MoveDirectory(const Path& relativeSourcePath, const Path& relativeTargetPath) {
    FileUtils::MoveDirectory(ToAbsolutePath(relativeSourcePath), ToAbsolutePath(relativeTargetPath));
}

FileOperationResult FileManager::UnzipFile(const Path& relativeSourcePath, const Path& fileName,
                                           const Path& relativeDestination, bool overwrite) {
    try {
        const Path archive = ToAbsolutePath(relativeSourcePath, fileName);
        const Path destination = ToAbsolutePath(relativeDestination);
        Log::Info(CHANNEL, fmt::format("Unzip file\nFrom: {}\nTo:   {}\n", archive.string(), destination.string()));
        Extract(archive, destination, overwrite);
        return {};
    } catch (const std::runtime_error& error) {
        // A full disk can show up in two ways: as DiskFullError from the engine, or as a
        // filesystem_error from the standard calls that make and move folders. Both must set the
        // flag that IsDiskFull returns.
        const auto* system = dynamic_cast<const fs::filesystem_error*>(&error);
        const bool full = dynamic_cast<const engine::DiskFullError*>(&error) ||
                          (system && system->code() == std::errc::no_space_on_device);
        return SaveFailure(relativeDestination, error.what(), full);
    }
}

// Files of the same name in different subfolders give the same entry more than once.
std::vector<std::string> FileManager::ListFileNames(const Path& relativePath, std::string_view extension) const {
    std::vector<std::string> names;
    for (const Path file : engine::ListFiles(ToAbsolutePath(relativePath))) {
        if (HasExtension(file, extension)) names.push_back(file.filename().string());
    }
    return names;
}

std::optional<std::vector<fs::path>> FileManager::GetFilePaths(const Path& relativePath,
                                                               SearchOption searchOption) const {
    if (!DirectoryExists(relativePath)) return std::nullopt;
    const Path folder = ToAbsolutePath(relativePath);
    std::vector<Path> paths;
    for (const Path file : engine::ListFiles(folder)) {
        // The listed paths are relative to the folder, so a file directly in it, such as "a.bin",
        // has no parent path, while "sub/b.bin" has one.
        if (searchOption == SearchOption::AllDirectories || !file.has_parent_path()) paths.push_back(folder / file);
    }
    return paths;
}

std::optional<std::vector<fs::path>> FileManager::GetFilePaths(const Path& relativePath,
                                                               std::string_view fileExtension) const {
    auto paths = GetFilePaths(relativePath, SearchOption::TopDirectoryOnly);
    // Looks only at the top level of the folder. A missing folder stays nullopt, which differs
    // from an empty list.
    if (paths) std::erase_if(*paths, [&](const Path& file) { return !HasExtension(file, fileExtension); });
    return paths;
}

Bytes FileManager::Encrypt(ByteSpan plain) const {
    Bytes file = AesCbcEncrypt(plain, m_aesKey, m_aesIV);
    // LoadBytes tells encrypted files from plain ones by these first bytes alone. They stay
    // unencrypted themselves and are cut off before decryption.
    file.insert(file.begin(), ENCRYPTED_FILE_HEADER.begin(), ENCRYPTED_FILE_HEADER.end());
    return file;
}

FileOperationResult FileManager::SaveBytes(ByteSpan bytes, const Path& relativePath, const Path& fileName, bool encrypt,
                                           int attempts) {
    const std::optional<Path> path = Resolve(relativePath, fileName);
    if (!path) return SaveFailure(relativePath / fileName, "The path leaves the data folder.");

    // Encrypted once, outside the loop, so that each attempt writes the same bytes and the span
    // passed to WriteFile stays valid.
    const Bytes encrypted = encrypt ? Encrypt(bytes) : Bytes();
    for (;;) {
        try {
            engine::WriteFile(*path, encrypt ? ByteSpan(encrypted) : bytes);
            return {};
        } catch (const engine::DiskFullError& error) {
            return SaveFailure(*path, error.what(), true);  // trying again would find no more room
        } catch (const IOError& error) {
            // Counts the attempt that has just failed: 10 allows ten writes in all, and 1, 0 or a
            // negative number allows a single one. The next try follows without a pause.
            if (--attempts <= 0) return SaveFailure(*path, error.what());
        }
    }
}

FileOperationResult FileManager::SavePng(const engine::Texture2D& texture, const Path& relativePath,
                                         const std::string& fileName) {
    // The encoder is told that the texture's first row is the bottom one; with the other order the
    // picture would be stored upside down.
    const Bytes png = EncodePng(texture.Pixels(), texture.Width(), texture.Height(),
                                engine::BytesPerPixel(texture.Format()), RowOrder::BottomFirst);
    return SaveBytes(png, relativePath, fileName + ".png", false);
}

std::optional<Bytes> FileManager::LoadBytes(const Path& relativePath, const Path& fileName) {
    // A path that leaves the folder also ends here as missing, so ToAbsolutePath below does not
    // raise for it. Resolve has no path to give in that case, and the log shows the one that was
    // asked for.
    if (!FileExists(relativePath, fileName)) {
        const Path path = Resolve(relativePath, fileName).value_or(relativePath / fileName);
        Log::Error(CHANNEL, fmt::format("Failed to load file from path {}. File did not exist.", path.string()));
        return std::nullopt;
    }
    try {
        Bytes bytes = engine::ReadFile(ToAbsolutePath(relativePath, fileName));
        if (!AsText(bytes).starts_with(ENCRYPTED_FILE_HEADER)) return bytes;
        return AesCbcDecrypt(ByteSpan(bytes).subspan(ENCRYPTED_FILE_HEADER.size()), m_aesKey, m_aesIV);
    } catch (const std::runtime_error& error) {
        Log::Error(CHANNEL, error.what());
        // The file is moved out of the way whether reading or decryption failed, so the next load
        // finds it missing instead of failing on it again.
        SetAside(relativePath, fileName);
        return std::nullopt;
    }
}

// Drops a leading UTF-8 byte order mark, which a parser might take for content. A file that holds
// nothing else gives an empty text, not nullopt.
static std::optional<std::string> TextOf(const std::optional<Bytes>& bytes) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (!bytes) return std::nullopt;
    const std::string_view text = AsText(*bytes);
    return std::string(text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text);
}

std::optional<std::string> FileManager::LoadText(const Path& relativePath, const Path& fileName) {
    // Testing first avoids the error that LoadBytes logs for a missing file. Decryption and
    // setting aside still happen there.
    return FileExists(relativePath, fileName) ? TextOf(LoadBytes(relativePath, fileName)) : std::nullopt;
}

Ptr<engine::Texture2D> FileManager::LoadPng(const Path& relativePath, const Path& fileName) {
    const std::optional<Bytes> bytes = LoadBytes(relativePath, fileName);
    try {
        std::optional<RawImage> image = bytes ? ImageConverter::Decode(*bytes) : std::nullopt;
        // The longer side decides: an image with either side above MAX_SIZE gives nullptr, and no
        // texture is made.
        if (!image || std::max(image->Width(), image->Height()) > engine::Texture::MAX_SIZE) return nullptr;
        // This must come before ToRgba, which takes each byte for a whole sample.
        if (image->BytesPerChannel() == 2) image = RawImage::Convert16To8(*image);
        return New<engine::Texture2D>(engine::TextureDescription{{image->Width(), image->Height()}}, ToRgba(*image));
    } catch (const FormatError& error) {
        Log::Error(CHANNEL, fmt::format("{} is no image: {}", fileName.string(), error.what()));
        return nullptr;
    }
}

// A path that leaves the streaming folder gives nullopt, just as a missing file does.
std::optional<Bytes> FileManager::LoadBytesFromStreaming(const Path& relativePath) {
    const auto path =
        engine::JoinContained(engine::Engine::Current().Application().StreamingAssetsPath(), relativePath.string());
    return path ? engine::ReadFileIfPresent(*path) : std::nullopt;
}

std::optional<std::string> FileManager::LoadTextFromStreaming(const Path& relativePath) {
    return TextOf(LoadBytesFromStreaming(relativePath));
}

}  // namespace Tolvex
