#pragma once

#include "engine/serialization/Archive.h"

/// Values as binary files in a project's folder of levels, which lies below the working folder. A name that leads out
/// of it raises `FormatError`.
namespace Tolvex::SerializationUtils {

void WriteDocument(const std::string& fileName, engine::Json document);
engine::Json ReadDocument(const std::string& fileName);

template <class T>
void SerializeItem(const std::string& fileName, const T& item) {
    WriteDocument(fileName, engine::Write(item));
}

template <class T>
T DeserializeItem(const std::string& fileName) {
    return engine::Read<T>(ReadDocument(fileName));
}

}  // namespace Tolvex::SerializationUtils

/// Markers that name the unit of a number that is a time.
namespace Tolvex::TimeUnits {

struct Milliseconds {};
struct Seconds {};
struct Minutes {};
struct Hours {};
struct Days {};
struct Weeks {};
struct Months {};
struct Years {};

}  // namespace Tolvex::TimeUnits
