#pragma once

namespace Tolvex {

/// What came of a write.
class FileOperationResult {
public:
    /// Success.
    FileOperationResult() = default;
    explicit FileOperationResult(std::string error) : m_error(std::move(error)) {}

    bool HasErrors() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    std::string m_error;
};

}  // namespace Tolvex
