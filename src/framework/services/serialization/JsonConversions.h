#pragma once

#include "engine/serialization/Archive.h"
#include "framework/services/files/ZipUtils.h"
#include "framework/services/serialization/SerializationManager.h"

// Values as JSON, compressed JSON and BSON. A reader logs what it cannot read and gives none.
// Given a registry of its own, or null, each function is safe on any thread and needs no application.

namespace Tolvex::JsonConversions {

using Types = const engine::TypeRegistry*;

/// Runs `read`; false, with a line in the log, when it raises `FormatError`.
bool TryRead(const std::function<void()>& read);

/// The same document, indented. Raises `FormatError`.
std::string FormatJson(std::string_view json);

template <class T>
std::string ToJson(const T& value, bool format = false, Types types = SerializationManager::CurrentTypes()) {
    return engine::Write(value, {types}).ToString(format);
}

template <class T>
Bytes ToCompressedJson(const T& value, Types types = SerializationManager::CurrentTypes()) {
    return ZipUtils::CompressString(ToJson(value, false, types));
}

template <class T>
std::optional<T> FromJson(std::string_view json, Types types = SerializationManager::CurrentTypes()) {
    std::optional<T> value;
    TryRead([&] { value = engine::Read<T>(engine::Json::Parse(json), {types}); });
    return value;
}

template <class T>
std::optional<T> FromCompressedJson(ByteSpan bytes, Types types = SerializationManager::CurrentTypes()) {
    std::optional<T> value;
    TryRead([&] { value = FromJson<T>(ZipUtils::DecompressString(bytes), types); });
    return value;
}

}  // namespace Tolvex::JsonConversions

/// BSON carries no type names.
namespace Tolvex::BsonConversions {

bool TryRead(const std::function<void()>& read);

template <class T>
Bytes ToBSON(const T& value) {
    return engine::Write(value).ToBson();
}

template <class T>
std::optional<T> FromBSON(ByteSpan bytes) {
    std::optional<T> value;
    TryRead([&] { value = engine::Read<T>(engine::Json::FromBson(bytes)); });
    return value;
}

}  // namespace Tolvex::BsonConversions
