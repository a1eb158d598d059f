#pragma once

#include "engine/serialization/Archive.h"
#include "framework/services/serialization/SerializationManager.h"

namespace Tolvex {

/// Values as the compact JSON of a file. Unlike `JsonConversions`, it raises `FormatError` for what it cannot read.
class FileSerializer {
public:
    /// Every `Serialize` finds the context in its archive's options.
    explicit FileSerializer(std::any context = {},
                            const engine::TypeRegistry* types = SerializationManager::CurrentTypes())
        : m_options{types, std::move(context)} {}

    /// The time in Unix milliseconds.
    static uint64_t NewVersion();

    template <class T>
    Bytes Serialize(const T& value) const {
        return ToBytes(engine::Write(value, m_options).ToString());
    }

    template <class T>
    T Deserialize(ByteSpan json) const {
        return engine::Read<T>(engine::Json::Parse(AsText(json)), m_options);
    }

    /// Fills a value that exists.
    template <class T>
    void Populate(ByteSpan json, T& target) const {
        engine::ReadInto(engine::Json::Parse(AsText(json)), target, m_options);
    }

private:
    engine::ArchiveOptions m_options;
};

}  // namespace Tolvex
