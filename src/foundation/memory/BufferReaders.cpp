/*
 * Implements checked sequential reads over memory and streams. Numbers and byte arrays pass
 * through Read, which calls Require before the source's own Take, so Take may rely on the bytes
 * being there. Take also advances the position.
 */
#include "foundation/memory/BufferReaders.h"

#include <istream>

#include "foundation/memory/StreamExtensions.h"

namespace Kandrel {

void IBufferReader::Move(int count) {
    // The sum is made in 64 bits and clamped, so a large move stops at the limits of int instead
    // of overflowing.
    SetPosition(static_cast<int>(std::clamp<int64_t>(int64_t{Position()} + count, INT32_MIN, INT32_MAX)));
}

int IBufferReader::Read(std::span<uint8_t> destination) {
    Require(std::ssize(destination));
    // An empty read is valid even at the end, where NativeReader::Take would index past the
    // buffer.
    if (!destination.empty()) Take(destination);
    return static_cast<int>(destination.size());
}

Bytes IBufferReader::ReadBytes(int count) {
    // Read checks again, but this test must come before the allocation.
    Require(count);
    Bytes bytes(count);
    Read(bytes);
    return bytes;
}

void IBufferReader::FailPastEnd(const std::string& message) const {
    throw FormatError(message);
}

void IBufferReader::Require(int64_t count) const {
    if (count < 0 || count > Remaining()) {
        FailPastEnd(fmt::format("Cannot read {} bytes at position {} of {}.", count, Position(), Size()));
    }
}

uint64_t IBufferReader::ReadBigEndian(size_t bytes) {
    uint8_t buffer[sizeof(uint64_t)];
    Read({buffer, bytes});
    uint64_t value = 0;
    // The first byte ends up highest: 0x12, 0x34 gives 0x1234. The buffer limits `bytes` to eight.
    for (size_t i = 0; i < bytes; ++i) value = value << 8 | buffer[i];
    return value;
}

NativeReader::NativeReader(ByteSpan buffer) : m_buffer(buffer) {
    if (buffer.size() > INT32_MAX) throw FormatError("The data is too long to read.");
}

void NativeReader::Take(std::span<uint8_t> destination) {
    std::memcpy(destination.data(), &m_buffer[m_position], destination.size());
    m_position += static_cast<int>(destination.size());
}

void BufferReader::FailPastEnd(const std::string& message) const {
    throw std::out_of_range(message);
}

StreamReader::StreamReader(std::istream& stream)
    : m_stream(stream), m_size(StreamExtensions::Length(stream)), m_position(static_cast<int>(stream.tellg())) {}

void StreamReader::Take(std::span<uint8_t> destination) {
    // SetPosition only records a number, and others may move the shared stream, so the two are
    // brought together here.
    if (m_stream.tellg() != m_position) m_stream.seekg(m_position);
    StreamExtensions::ReadExactly(m_stream, destination);
    // Reached only if the read did not throw, so a failed read leaves the position alone.
    m_position += static_cast<int>(destination.size());
}

}  // namespace Kandrel
