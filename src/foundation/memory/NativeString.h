#pragma once

#include "foundation/text/TextEncoding.h"

namespace Kandrel {

/// An encoded, zero-terminated copy of a text, for code that wants a plain pointer.
class NativeString {
public:
    explicit NativeString(std::string_view text, TextEncoding encoding = TextEncoding::Utf8)
        : m_encoding(encoding), m_bytes(EncodeText(text, encoding)), m_byteCount(static_cast<int>(m_bytes.size())) {
        m_bytes.push_back(0);
    }

    TextEncoding Encoding() const { return m_encoding; }
    /// Without the terminator.
    int ByteCount() const { return m_byteCount; }
    /// Null once disposed.
    const uint8_t* Ptr() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }
    operator const uint8_t*() const { return Ptr(); }

    std::string ToString() const {
        return m_bytes.empty() ? "" : DecodeText(ByteSpan(m_bytes).first(m_byteCount), m_encoding);
    }
    friend std::string operator+(const std::string& text, const NativeString& native) {
        return text + native.ToString();
    }

    void Dispose() { m_bytes = Bytes(); }

private:
    TextEncoding m_encoding;
    Bytes m_bytes;
    int m_byteCount;
};

}  // namespace Kandrel
