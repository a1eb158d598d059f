#pragma once

#include "engine/serialization/Guid.h"
#include "engine/serialization/Json.h"
#include "framework/services/files/FileOperationResult.h"
#include "framework/services/serialization/SerializationManager.h"

namespace Tolvex {

class FileSerializer;

/// Something that is stored as one file of a package.
class IFile {
public:
    virtual ~IFile() = default;
    virtual engine::Guid FileGuid() const = 0;
};

/// A file that is the JSON of its fields.
class IJsonFile : public IFile {
public:
    virtual void Serialize(engine::Archive& archive) = 0;
};

/// A file with a byte form of its own.
class IBinaryFile : public IFile {
public:
    virtual engine::Json FileMetadata() const { return {}; }
    virtual Bytes GetBytes() const = 0;
    virtual void SetBytes(ByteSpan bytes, const engine::Json& metadata) = 0;
};

/// One document as a folder: a register in JSON, and a file for each part, named by its identifier.
/// A damaged or incomplete package raises `FormatError` where it is read.
class FilePackage {
public:
    struct SerializedFile {
        /// When the bytes last changed, in Unix milliseconds.
        uint64_t version = 0;
        engine::Json metadata;
        /// The checksum of the bytes when they were written; a package written before there were checksums has none.
        std::optional<uint32_t> checksum;
        /// Held from loading or serialising until they are saved. No part of the register.
        std::optional<Bytes> bytes;

        bool HasBytes() const { return bytes.has_value(); }
        /// Also takes a new version.
        void SetBytes(Bytes content);
        void ClearBytes() { bytes.reset(); }
        void Serialize(engine::Archive& archive);
    };

    struct FileRegister {
        std::map<std::string, engine::Json> metadata;
        std::map<std::string, engine::Guid> identifiers;
        std::map<engine::Guid, SerializedFile> files;

        /// Keeps the file that the identifier already names.
        void RegisterIdentifier(const std::string& identifier, engine::Guid fileGuid);
        /// Null when there is none.
        SerializedFile* GetFile(engine::Guid fileGuid);
        /// Throws `std::invalid_argument` when the register has the file already.
        SerializedFile& AddFile(engine::Guid fileGuid, SerializedFile file);
        /// Forgets the identifiers and files, and keeps the metadata.
        void Clear();

        void Serialize(engine::Archive& archive);
    };

    /// The longest register or JSON file that is read. Reading a document costs many times its size in memory, and a
    /// package comes zipped, where a few kilobytes can hold tens of megabytes of text. Levels write a few kilobytes.
    static constexpr size_t MAX_DOCUMENT_SIZE = size_t{4} << 20;

    /// A tool without an application passes type names of its own, and uses `SaveTo` and `LoadFrom`.
    explicit FilePackage(const engine::TypeRegistry* types = SerializationManager::CurrentTypes()) : m_types(types) {}
    explicit FilePackage(ByteSpan registerJson,
                         const engine::TypeRegistry* types = SerializationManager::CurrentTypes());
    virtual ~FilePackage() = default;

    /// The package whose file an archive reads or writes, so that a part can have files of its own; else null.
    static FilePackage* Of(const engine::Archive& archive);
    static std::vector<engine::Guid> DeserializeFileGuids(ByteSpan registerJson);

    /// The register's file name without its extension.
    virtual std::string FileName() const = 0;
    std::string PackageName() const { return FileName() + ".package"; }
    std::vector<engine::Guid> FileGuids() const;
    /// Whether every registered file holds its bytes, as after a load that found them all.
    bool HasAllFiles() const;
    std::optional<engine::Guid> FileIdToGuid(const std::string& fileId) const;

    void SetMetadata(const std::string& key, engine::Json value) { m_fileRegister.metadata[key] = std::move(value); }
    /// Null when there is none.
    const engine::Json* GetMetadata(const std::string& key) const;

    void SerialiseFile(const IFile& file);
    /// An identifier stays with the first file that is given it.
    void SerialiseFile(const IFile& file, const std::string& id);
    /// Replaces the bytes of a registered file.
    void AddSerializedFile(engine::Guid guid, Bytes bytes);

    /// False, with an error in the log, for an unknown identifier.
    bool DeserializeFile(IFile& file, const std::string& fileId);
    void DeserializeFile(IFile& file, engine::Guid guid);

    /// Replaces a folder of the data folder in one step. A failure leaves the old package whole.
    FileOperationResult Save(const std::filesystem::path& relativePath);
    FileOperationResult SaveTo(const std::filesystem::path& absolutePath);

    void Load(const std::filesystem::path& relativePath);
    void LoadFrom(const std::filesystem::path& absolutePath, const std::string& packageName);

protected:
    /// Calls `SerialiseFile` for every file of the package.
    virtual void Serialize() = 0;
    /// After a `Save` that has written the package.
    virtual void OnSave(const std::filesystem::path& relativePath) = 0;

private:
    FileSerializer Serializer();
    void ReadFiles(const std::string& packageName, const std::function<std::optional<Bytes>(const std::string&)>& read);
    void WriteFiles(const std::filesystem::path& folder);

    const engine::TypeRegistry* m_types;
    FileRegister m_fileRegister;
    bool m_dirty = false;
};

}  // namespace Tolvex
