#pragma once

#include <future>

#include "foundation/text/DocumentReader.h"

namespace Kandrel {

/// A document as a general text reader, which marks the end with -1. It moves a cursor of its own.
class DocumentTextReader {
public:
    explicit DocumentTextReader(DocumentReader documentReader) : m_documentReader(std::move(documentReader)) {}

    int Peek() const { return m_documentReader.IsEnded() ? -1 : m_documentReader.Peek(); }
    int Read() { return m_documentReader.IsEnded() ? -1 : m_documentReader.Read(); }
    int Read(std::span<char16_t> buffer) { return m_documentReader.Read(buffer); }
    /// The text is in memory, so one read fills the buffer as far as any can.
    int ReadBlock(std::span<char16_t> buffer) { return Read(buffer); }
    /// Empty for an empty line, and at the end.
    std::string ReadLine() { return m_documentReader.ReadLineString(); }
    std::string ReadToEnd() { return m_documentReader.ReadToEnd(); }

    /// These are complete when they return.
    std::future<int> ReadAsync(std::span<char16_t> buffer) { return Completed(Read(buffer)); }
    std::future<int> ReadBlockAsync(std::span<char16_t> buffer) { return Completed(ReadBlock(buffer)); }
    std::future<std::string> ReadLineAsync() { return Completed(ReadLine()); }
    std::future<std::string> ReadToEndAsync() { return Completed(ReadToEnd()); }

private:
    template <class T>
    static std::future<T> Completed(T result) {
        std::promise<T> promise;
        promise.set_value(std::move(result));
        return promise.get_future();
    }

    DocumentReader m_documentReader;
};

}  // namespace Kandrel
