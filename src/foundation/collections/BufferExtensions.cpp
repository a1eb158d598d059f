#include "foundation/collections/BufferExtensions.h"

#include "foundation/text/DecimalDigits.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "foundation/util/Logger.h"

namespace Kandrel::BufferExtensions {
namespace {

constexpr int MOST_DECIMALS = 28;

/// A number as it is to be written.
struct NumberText {
    bool negative;
    DecimalDigits digits;
    char16_t separator = 0;
    char16_t decimalPoint = u'.';
    int decimals = 0;

    void WriteTo(CharBuffer& buffer, int offset) const {
        std::array<char16_t, 64> text;
        size_t length = 0;
        if (negative) text[length++] = u'-';
        for (int power = std::max(digits.IntegerCount(), 1) - 1; power >= -decimals; --power) {
            if (power == -1) text[length++] = decimalPoint;
            text[length++] = static_cast<char16_t>(u'0' + digits.Digit(power));
            if (separator != 0 && power > 0 && power % 3 == 0) text[length++] = separator;
        }
        buffer.ReplaceFrom(offset, {text.data(), length});
    }
};

void WriteOutOfRange(CharBuffer& buffer, double value, char16_t decimalPoint) {
    LOG::ERROR("Buffer<char>.SetData(), value is out of range. Value: " + FloatToString(value));
    const bool tooBig = std::abs(value) > BIGGEST_VALUE_ABS;
    const DecimalDigits digits(tooBig ? BIGGEST_VALUE_ABS : 0);
    NumberText{value < 0, digits, 0, decimalPoint, tooBig ? 0 : MAX_DECIMAL_COUNT}.WriteTo(buffer, 0);
}

}  // namespace

void SetData(CharBuffer& buffer, double value, char16_t separator, char16_t decimalPoint, int minDecimalCount,
             int maxDecimalCount) {
    if (std::isnan(value)) value = 0;
    if (std::abs(value) > BIGGEST_VALUE_ABS || (value != 0 && std::abs(value) < SMALLEST_VALUE_ABS)) {
        return WriteOutOfRange(buffer, value, decimalPoint);
    }
    const int minimum = std::clamp(minDecimalCount, 0, MAX_DECIMAL_COUNT);
    const int maximum = maxDecimalCount > 0 ? std::clamp(maxDecimalCount, minimum, MOST_DECIMALS) : MAX_DECIMAL_COUNT;
    DecimalDigits digits(value);
    digits.Round(maximum, DecimalDigits::Halves::ToEven);
    NumberText{value < 0, digits, separator, decimalPoint, std::max(digits.DecimalCount(), minimum)}.WriteTo(buffer, 0);
}

void SetData(CharBuffer& buffer, double value, char16_t separator) {
    SetData(buffer, value, separator, separator == u'.' ? u',' : u'.', 0, 0);
}

void SetData(CharBuffer& buffer, int offset, int value, char16_t separator) {
    NumberText{value < 0, DecimalDigits(value), separator}.WriteTo(buffer, offset);
}

CharBuffer& Append(CharBuffer& buffer, int value, char16_t separator) {
    SetData(buffer, buffer.Length(), value, separator);
    return buffer;
}

CharBuffer& Append(CharBuffer& buffer, std::string_view text) {
    buffer.AddRange(ToUtf16(text));
    return buffer;
}

std::string GetString(const CharBuffer& buffer) {
    return GetString(buffer, 0, buffer.Length());
}

std::string GetString(const CharBuffer& buffer, int offset, int length) {
    if (offset < 0 || length < 0 || length > buffer.Capacity() - offset) {
        throw std::out_of_range(fmt::format("Offset: {}, length: {}, capacity: {}", offset, length, buffer.Capacity()));
    }
    return ToUtf8(std::u16string_view(buffer.Data().data() + offset, length));
}

}  // namespace Kandrel::BufferExtensions
