/*
 * Presents a fixed block of the caller's memory as a stream buffer and as a seekable stream with
 * its own methods. The get area spans the whole block and its current pointer is the one position
 * that reading and writing share. The block never grows, and disposing detaches from it without
 * freeing it.
 */
#include "foundation/memory/NativeStream.h"

namespace Kandrel {

NativeStream::NativeStream(std::span<uint8_t> buffer) {
    char* const begin = reinterpret_cast<char*>(buffer.data());
    if (!begin) throw std::invalid_argument("_buffer");
    setg(begin, begin, begin + buffer.size());
}

void NativeStream::SetPosition(int64_t position) {
    // The end itself is a valid position, as it is where a full read or write stops.
    if (position < 0 || position > Length()) throw std::out_of_range("value");
    setg(eback(), eback() + position, egptr());
}

// Near the end this returns fewer bytes than asked for, and zero at the end.
int NativeStream::Read(std::span<uint8_t> destination) {
    CheckOpen();
    return static_cast<int>(sgetn(reinterpret_cast<char*>(destination.data()), std::ssize(destination)));
}

void NativeStream::Write(ByteSpan source) {
    CheckOpen();
    // Tested before copying, so a write that does not fit changes nothing.
    if (Length() - Position() < std::ssize(source)) throw IOError("Not enough space in the stream.");
    std::ranges::copy(AsText(source), gptr());
    SetPosition(Position() + std::ssize(source));
}

// Stricter than SetPosition, since the end is refused: in 16 bytes, -1 from End gives 15, but 0
// from End throws.
int64_t NativeStream::Seek(int64_t offset, SeekOrigin origin) {
    CheckOpen();
    if (offset >= Length()) throw std::out_of_range("_offset");
    const int64_t target = PositionOf(origin) + offset;
    if (target < 0) throw IOError("Seek before begin.");
    if (target >= Length()) throw IOError("Seek beyond end.");
    SetPosition(target);
    return target;
}

void NativeStream::SetLength(int64_t) {
    throw NotSupportedError("NativeStream does not support SetLength.");
}

void NativeStream::Dispose() {
    m_isOpen = false;
    setg(nullptr, nullptr, nullptr);
}

void NativeStream::CheckOpen() const {
    if (!m_isOpen) throw InvalidOperationError("Cannot access a disposed object: NativeStream");
}

int64_t NativeStream::PositionOf(SeekOrigin origin) const {
    return origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position() : Length();
}

// Stores a single character at the shared position, and reports a full block as eof instead of
// throwing.
NativeStream::int_type NativeStream::overflow(int_type character) {
    if (character == traits_type::eof() || Position() == Length()) return traits_type::eof();
    *gptr() = traits_type::to_char_type(character);
    gbump(1);
    return character;
}

NativeStream::pos_type NativeStream::seekoff(off_type offset, std::ios_base::seekdir direction,
                                             std::ios_base::openmode mode) {
    const int64_t base = direction == std::ios_base::beg ? 0 : direction == std::ios_base::cur ? Position() : Length();
    return seekpos(base + offset, mode);
}

// Signals a bad position with -1, as stream buffers do, and accepts the end. The mode is ignored
// because there is just one position.
NativeStream::pos_type NativeStream::seekpos(pos_type position, std::ios_base::openmode) {
    if (position < 0 || position > Length()) return -1;
    SetPosition(position);
    return position;
}

}  // namespace Kandrel
