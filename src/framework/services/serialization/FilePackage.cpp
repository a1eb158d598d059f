/*
 * Keeps a document as a register plus the bytes of each part, and moves both between memory and a
 * folder. Saving empties the register, has the derived package's Serialize refill it through
 * SerialiseFile, writes the folder and then drops the bytes. Loading reads the register first,
 * since it says which parts to look for, and holds their bytes until DeserializeFile fills an
 * object from them. A JSON part can reach the package through its archive and so store or read
 * parts of its own.
 */
#include "framework/services/serialization/FilePackage.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/time/Time.h"
#include "foundation/compression/Deflate.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/files/FileUtils.h"
#include "framework/services/serialization/FileSerializer.h"

namespace Tolvex {

namespace fs = std::filesystem;

/// The bytes of a register or a JSON file, when they are not too long to read.
static ByteSpan Document(ByteSpan bytes, const std::string& name) {
    // The limit is 4 << 20, or 4,194,304 bytes: a document of just that length passes, and one
    // byte more throws before any parsing.
    if (bytes.size() > FilePackage::MAX_DOCUMENT_SIZE) {
        throw FormatError(fmt::format("The package's file {} is too long: {} bytes", name, bytes.size()));
    }
    return bytes;
}

uint64_t FileSerializer::NewVersion() {
    // A tool has no engine. Its packages so come out the same on every build.
    engine::Engine* current = engine::Engine::TryCurrent();
    return current ? engine::ToUnixMilliseconds(current->Time().UtcNow()) : 0;
}

void FilePackage::SerializedFile::SetBytes(Bytes content) {
    bytes = std::move(content);
    version = FileSerializer::NewVersion();
}

void FilePackage::SerializedFile::Serialize(engine::Archive& archive) {
    // Computed only when writing, from the bytes still held; without bytes, the earlier checksum
    // is written again. On reading, the stored value must survive, as ReadFiles compares the bytes
    // with it.
    if (!archive.IsReading() && bytes) checksum = Crc32(*bytes);
    archive("version", version)("metadata", metadata)("checksum", checksum);
}

void FilePackage::FileRegister::RegisterIdentifier(const std::string& identifier, engine::Guid fileGuid) {
    identifiers.try_emplace(identifier, fileGuid);
}

FilePackage::SerializedFile* FilePackage::FileRegister::GetFile(engine::Guid fileGuid) {
    const auto found = files.find(fileGuid);
    return found == files.end() ? nullptr : &found->second;
}

FilePackage::SerializedFile& FilePackage::FileRegister::AddFile(engine::Guid fileGuid, SerializedFile file) {
    const auto [entry, added] = files.try_emplace(fileGuid, std::move(file));
    if (!added) throw std::invalid_argument("The file register has file " + fileGuid.ToString() + " already");
    return entry->second;
}

void FilePackage::FileRegister::Clear() {
    identifiers.clear();
    files.clear();
}

void FilePackage::FileRegister::Serialize(engine::Archive& archive) {
    archive("metadata", metadata)("identifiers", identifiers)("files", files);
}

FilePackage::FilePackage(ByteSpan registerJson, const engine::TypeRegistry* types) : m_types(types) {
    Serializer().Populate(registerJson, m_fileRegister);
}

FilePackage* FilePackage::Of(const engine::Archive& archive) {
    // The pointer form of any_cast gives null for an empty context or one of another type, where
    // the value form would throw.
    const auto* package = std::any_cast<FilePackage*>(&archive.Options().context);
    return package ? *package : nullptr;
}

static std::vector<engine::Guid> GuidsOf(const FilePackage::FileRegister& fileRegister) {
    std::vector<engine::Guid> guids;
    for (const auto& [guid, file] : fileRegister.files) guids.push_back(guid);
    return guids;
}

std::vector<engine::Guid> FilePackage::DeserializeFileGuids(ByteSpan registerJson) {
    return GuidsOf(FileSerializer({}, nullptr).Deserialize<FileRegister>(registerJson));
}

std::vector<engine::Guid> FilePackage::FileGuids() const {
    return GuidsOf(m_fileRegister);
}

bool FilePackage::HasAllFiles() const {
    // A register with no files counts as complete, as all_of is true for an empty range.
    return std::ranges::all_of(m_fileRegister.files, [](const auto& entry) { return entry.second.HasBytes(); });
}

std::optional<engine::Guid> FilePackage::FileIdToGuid(const std::string& fileId) const {
    const auto found = m_fileRegister.identifiers.find(fileId);
    return found == m_fileRegister.identifiers.end() ? std::nullopt : std::optional(found->second);
}

const engine::Json* FilePackage::GetMetadata(const std::string& key) const {
    const auto found = m_fileRegister.metadata.find(key);
    return found == m_fileRegister.metadata.end() ? nullptr : &found->second;
}

void FilePackage::SerialiseFile(const IFile& file) {
    m_dirty = true;
    const auto* binary = dynamic_cast<const IBinaryFile*>(&file);
    // The bytes are made before the entry is looked up, as a JSON part may add parts of its own to
    // this package while it is written. A file that is neither binary nor JSON ends here with
    // std::bad_cast.
    Bytes bytes = binary ? binary->GetBytes() : Serializer().Serialize(dynamic_cast<const IJsonFile&>(file));
    SerializedFile* entry = m_fileRegister.GetFile(file.FileGuid());
    if (!entry) entry = &m_fileRegister.AddFile(file.FileGuid(), {});
    entry->SetBytes(std::move(bytes));
}

void FilePackage::SerialiseFile(const IFile& file, const std::string& id) {
    // With id "a" given first to file G1 and then to G2, both files are stored, but "a" still
    // leads to G1; G2 is reached by its guid.
    m_fileRegister.RegisterIdentifier(id, file.FileGuid());
    SerialiseFile(file);
}

void FilePackage::AddSerializedFile(engine::Guid guid, Bytes bytes) {
    SerializedFile* entry = m_fileRegister.GetFile(guid);
    if (!entry) return Log::Error("File register does not have file: " + guid.ToString());
    entry->SetBytes(std::move(bytes));
}

bool FilePackage::DeserializeFile(IFile& file, const std::string& fileId) {
    const std::optional<engine::Guid> guid = FileIdToGuid(fileId);
    if (!guid) {
        Log::Error("Failed to deserialize file: " + fileId);
        return false;
    }
    DeserializeFile(file, *guid);
    return true;
}

void FilePackage::DeserializeFile(IFile& file, engine::Guid guid) {
    const SerializedFile* found = m_fileRegister.GetFile(guid);
    if (!found || !found->HasBytes()) throw FormatError("The package does not have file: " + guid.ToString());
    const SerializedFile& entry = *found;
    if (auto* binary = dynamic_cast<IBinaryFile*>(&file)) {
        binary->SetBytes(*entry.bytes, entry.metadata);
    } else {
        Serializer().Populate(Document(*entry.bytes, guid.ToString()), dynamic_cast<IJsonFile&>(file));
    }
}

FileOperationResult FilePackage::Save(const fs::path& relativePath) {
    const FileOperationResult result = SaveTo(App::FileManager().ToAbsolutePath(relativePath));
    if (m_dirty && !result.HasErrors()) OnSave(relativePath);
    return result;
}

FileOperationResult FilePackage::SaveTo(const fs::path& absolutePath) {
    // Without this, a part that has left the document would stay listed, and an identifier would
    // keep naming its earlier file, as RegisterIdentifier does not overwrite. Metadata set before
    // the save is kept and written.
    m_fileRegister.Clear();
    Serialize();
    // A runtime error in here, which includes std::filesystem's errors, becomes a failed result.
    // An exception from Serialize above goes on to the caller.
    try {
        if (m_dirty) {
            FileUtils::ReplaceDirectory(absolutePath, [&](const fs::path& draft) { WriteFiles(draft); });
        } else {
            FileUtils::DeleteDirectory(absolutePath, true);
        }
    } catch (const std::runtime_error& error) {
        Log::Error("FILE MANAGER", fmt::format("Failed saving to disk: {}\n{}", absolutePath.string(), error.what()));
        return FileOperationResult(error.what());
    }
    // Reached only after success, so a failed save still holds the bytes. From here on,
    // DeserializeFile throws for these files until their bytes are set again.
    for (auto& [guid, file] : m_fileRegister.files) file.ClearBytes();
    return {};
}

void FilePackage::WriteFiles(const fs::path& folder) {
    // Writing the register also computes the checksums, so it needs the bytes of the files still
    // in memory.
    engine::WriteFile(folder / PackageName(), Serializer().Serialize(m_fileRegister));
    for (const auto& [guid, file] : m_fileRegister.files)
        engine::WriteFile(folder / guid.ToString(), file.bytes.value());
}

void FilePackage::Load(const fs::path& relativePath) {
    ReadFiles(PackageName(), [&](const std::string& name) { return App::FileManager().LoadBytes(relativePath, name); });
}

void FilePackage::LoadFrom(const fs::path& absolutePath, const std::string& packageName) {
    ReadFiles(packageName, [&](const std::string& name) {
        std::optional<Bytes> bytes = engine::ReadFileIfPresent(absolutePath / name);
        if (!bytes) throw FormatError("The package does not have file: " + name);
        return bytes;
    });
}

void FilePackage::ReadFiles(const std::string& packageName,
                            const std::function<std::optional<Bytes>(const std::string&)>& read) {
    const std::optional<Bytes> registerJson = read(packageName);
    if (!registerJson) throw FormatError("The package does not have file: " + packageName);
    m_fileRegister = Serializer().Deserialize<FileRegister>(Document(*registerJson, packageName));
    for (auto& [guid, file] : m_fileRegister.files) {
        std::optional<Bytes> bytes = read(guid.ToString());
        // Passing over a listed file leaves it without bytes: HasAllFiles turns false, and
        // DeserializeFile throws if it is asked for. With LoadFrom this is not reached, as its
        // reader throws for a missing file.
        if (!bytes) continue;
        // A file that was changed or damaged after it was written is no part of the package.
        if (file.checksum && Crc32(*bytes) != *file.checksum)
            throw FormatError(fmt::format("The package's file {} is damaged", guid.ToString()));
        file.SetBytes(std::move(*bytes));
    }
}

FileSerializer FilePackage::Serializer() {
    // The context holds exactly a FilePackage*, even when the object is of a derived class. Of
    // finds it only by that type, so storing a derived pointer would make it give null.
    return FileSerializer(this, m_types);
}

}  // namespace Tolvex
