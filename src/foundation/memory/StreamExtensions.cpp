/*
 * Measures a seekable stream by jumping to its end, then allocates once and fills the buffer with
 * a single read. Files are opened in binary mode, so that no newline translation makes the read
 * shorter than the measured size.
 */
#include "foundation/memory/StreamExtensions.h"

#include <filesystem>
#include <fstream>

namespace Kandrel::StreamExtensions {

int Length(std::istream& stream) {
    const std::streampos position = stream.tellg();
    const int64_t length = stream.seekg(0, std::ios::end).tellg();
    // Goes back before the size is judged, so a stream that is too long still keeps its position.
    // A failed `tellg` gives -1, which the second test catches.
    if (!stream.seekg(position) || length < 0) throw IOError("The stream has no length.");
    if (length > INT32_MAX) {
        throw NotSupportedError(fmt::format("Stream is too long: {} bytes. Limit is {} bytes.", length, INT32_MAX));
    }
    return static_cast<int>(length);
}

void ReadExactly(std::istream& stream, std::span<uint8_t> destination) {
    if (!stream.read(reinterpret_cast<char*>(destination.data()), std::ssize(destination))) {
        throw IOError(fmt::format("The stream ended after {} of {} bytes.", stream.gcount(), destination.size()));
    }
}

NativeMemory<> ToNativeMemory(std::istream& stream) {
    const int length = Length(stream);
    // `Length` has restored the position, so a 10-byte stream already read up to 4 gives a block
    // of 6.
    NativeMemory<> memory(length - static_cast<int>(stream.tellg()));
    ReadExactly(stream, memory.AsSpan());
    return memory;
}

namespace {

std::ifstream OpenFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On some platforms a directory opens like a file and fails only when read.
    if (!file || std::filesystem::is_directory(path)) throw IOError("Cannot open " + path);
    return file;
}

}  // namespace

Bytes LoadFile(const std::string& path) {
    std::ifstream file = OpenFile(path);
    Bytes bytes(Length(file));
    ReadExactly(file, bytes);
    return bytes;
}

NativeMemory<> LoadNativeMemory(const std::string& path) {
    std::ifstream file = OpenFile(path);
    return ToNativeMemory(file);
}

}  // namespace Kandrel::StreamExtensions
