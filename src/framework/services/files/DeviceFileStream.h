#pragma once

namespace Tolvex {

/// The reading of one file.
class FileLoader : public Object {
public:
    enum class Status { NONE, LOADING, FINISHED, FAILED };
    using Callback = std::function<void(FileLoader&)>;

    float Progress() const { return m_progress; }
    const Kandrel::Bytes& Bytes() const { return m_bytes; }

    void SetStatus(Status status);
    void SetProgress(float progress) { m_progress = progress; }
    void SetBytes(Kandrel::Bytes bytes) { m_bytes = std::move(bytes); }

    // A callback for what has already happened is called at once.
    void AddFinishedCallback(Callback callback) { Await(Status::FINISHED, std::move(callback)); }
    void AddFailedCallback(Callback callback) { Await(Status::FAILED, std::move(callback)); }
    void AddCallbacks(Callback finished, Callback failed);

private:
    void Await(Status status, Callback callback);

    Status m_status = Status::NONE;
    float m_progress = 0;
    Kandrel::Bytes m_bytes;
    std::map<Status, std::vector<Callback>> m_callbacks;
};

class IFileStream {
public:
    virtual ~IFileStream() = default;
    virtual Ptr<FileLoader> LoadData(const std::string& group, const std::string& name) = 0;
    virtual Ptr<FileLoader> LoadData(const std::filesystem::path& path) = 0;
};

/// Reads files as they are, from named groups of folders in the data folder.
class DeviceFileStream : public IFileStream {
public:
    explicit DeviceFileStream(std::map<std::string, std::string> directoryMap)
        : m_directoryMap(std::move(directoryMap)) {}

    Ptr<FileLoader> LoadData(const std::string& group, const std::string& name) override;
    Ptr<FileLoader> LoadData(const std::filesystem::path& path) override;

private:
    std::map<std::string, std::string> m_directoryMap;
};

/// A project's own folder within the player's.
class DataPaths {
public:
    explicit DataPaths(std::string projectCode) : m_projectCode(std::move(projectCode)) {}

    /// Makes the folder when it is missing.
    std::filesystem::path PersistentDataPath() const;

private:
    std::string m_projectCode;
};

}  // namespace Tolvex
