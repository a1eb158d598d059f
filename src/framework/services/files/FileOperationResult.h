#pragma once

namespace Tolvex {

/// What came of a write.
class FileOperationResult {
public:
    /// What the prompt of a fatal error is given when the device is full.
    static constexpr std::string_view DISK_FULL = "STORAGE_FULL";

    /// Success.
    FileOperationResult() = default;
    explicit FileOperationResult(std::string error, bool diskFull = false)
        : m_error(std::move(error)), m_diskFull(diskFull) {}

    bool HasErrors() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }
    /// The device had no room left for the file.
    bool IsDiskFull() const { return m_diskFull; }

private:
    std::string m_error;
    bool m_diskFull = false;
};

}  // namespace Tolvex
