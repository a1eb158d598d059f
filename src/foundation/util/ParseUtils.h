#pragma once

#include <initializer_list>
#include <string_view>

/// How stored numbers are read, whatever the device's regional settings.
namespace Kandrel::ParseUtils {

/// `ParseFloat` for callers that want a zero after a failure.
bool Float(std::string_view text, float& result);

/// Reads a comma-separated list of `minPieces` to `maxPieces` numbers into `fields`, as far as both go.
/// The first piece that is no number zeroes its field and stops the reading. For float, double and int.
template <class Number>
bool List(std::string_view text, size_t minPieces, size_t maxPieces, std::initializer_list<Number*> fields);

}  // namespace Kandrel::ParseUtils
