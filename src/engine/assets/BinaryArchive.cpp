/*
 * Runs the same field list for reading and writing, with m_reading choosing the direction.
 * Transfer moves all bytes, consuming m_input or extending m_output, so the order of calls is the
 * file's layout.
 */
#include "engine/assets/BinaryArchive.h"

#include <bit>

namespace engine {

// Values are copied byte for byte, without swapping.
static_assert(std::endian::native == std::endian::little, "Asset files are little-endian");

BinaryArchive::BinaryArchive(std::string_view signature) : m_reading(false), m_output(ToBytes(signature)) {}

BinaryArchive::BinaryArchive(std::string_view signature, ByteSpan input) : m_reading(true) {
    if (!AsText(input).starts_with(signature)) throw FormatError(fmt::format("not a \"{}\" file", signature));
    m_input = input.subspan(signature.size());
}

BinaryArchive& BinaryArchive::operator()(bool& value) {
    // Goes through a byte because a file may hold values other than 0 and 1, which a bool must
    // not.
    uint8_t stored = value;
    Transfer(&stored, sizeof stored);
    if (m_reading) value = stored != 0;
    return *this;
}

BinaryArchive& BinaryArchive::operator()(std::string& text) {
    // The count is checked before the resize, so a corrupt one cannot demand a huge allocation.
    const size_t size = Count(text.size(), 1);
    if (m_reading) text.resize(size);
    Transfer(text.data(), size);
    return *this;
}

void BinaryArchive::Transfer(void* data, size_t size) {
    auto* bytes = static_cast<uint8_t*>(data);
    if (m_reading) {
        if (size > m_input.size()) throw FormatError("the file is cut short");
        std::copy_n(m_input.begin(), size, bytes);
        m_input = m_input.subspan(size);
    } else {
        m_output.insert(m_output.end(), bytes, bytes + size);
    }
}

size_t BinaryArchive::Count(size_t count, size_t leastElementSize) {
    auto stored = static_cast<uint32_t>(count);
    Transfer(&stored, sizeof stored);
    // Dividing avoids an overflowing product. With 10 bytes left and elements of at least 4, a
    // count of 3 is refused.
    if (m_reading && stored > m_input.size() / leastElementSize) throw FormatError("the file is cut short");
    return stored;
}

void BinaryArchive::ExpectEnd() const {
    if (!m_input.empty()) throw FormatError("the file goes on after its end");
}

}  // namespace engine
