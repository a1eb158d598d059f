/*
 * Turns optional parse results into a success flag plus an output that is always written, and
 * builds the list reader on top. Overloads of `Read` let that one template pick the parser by
 * field type.
 */
#include "foundation/util/ParseUtils.h"

#include "foundation/text/Strings.h"

namespace Kandrel::ParseUtils {
namespace {

template <class Number>
bool Store(std::optional<Number> parsed, Number& result) {
    result = parsed.value_or(0);
    return parsed.has_value();
}

bool Read(std::string_view text, float& result) {
    return Float(text, result);
}

bool Read(std::string_view text, double& result) {
    return Store(ParseDouble(text), result);
}

bool Read(std::string_view text, int& result) {
    return Store(ParseInt(text), result);
}

}  // namespace

bool Float(std::string_view text, float& result) {
    return Store(ParseFloat(text), result);
}

template <class Number>
bool List(std::string_view text, size_t minPieces, size_t maxPieces, std::initializer_list<Number*> fields) {
    const std::vector<std::string> pieces = Split(text, ',');
    if (pieces.size() < minPieces || pieces.size() > maxPieces) return false;
    // Fields read before a bad piece keep their new values, and those after it are untouched.
    // Surplus pieces within the limits are ignored unparsed.
    for (size_t i = 0; i < std::min(pieces.size(), fields.size()); ++i) {
        if (!Read(pieces[i], *fields.begin()[i])) return false;
    }
    return true;
}

// The template's body is visible only here, so a further number type needs its own line as well as
// a `Read` overload.
template bool List(std::string_view, size_t, size_t, std::initializer_list<float*>);
template bool List(std::string_view, size_t, size_t, std::initializer_list<double*>);
template bool List(std::string_view, size_t, size_t, std::initializer_list<int*>);

}  // namespace Kandrel::ParseUtils
