/*
 * Loads assets through Find, which caches them by address and type; LoadOrLog and LoadOrThrow
 * differ in how they report failure. Decoding may call back into the same source for other assets.
 */
#include "engine/assets/AssetSource.h"

#include "engine/log/Log.h"

namespace engine {

Object* AssetSource::LoadOrLog(std::string_view address, const Kind& kind) {
    try {
        return Find(address, kind);
    } catch (const FormatError& error) {
        LogError(fmt::format("Cannot load {}", error.what()));
        return nullptr;
    }
}

Object& AssetSource::LoadOrThrow(std::string_view address, const Kind& kind) {
    if (Object* asset = Find(address, kind)) return *asset;
    throw FormatError(fmt::format("asset \"{}\": there is none", address));
}

Object* AssetSource::Find(std::string_view address, const Kind& kind) {
    const auto refusal = [&](std::string_view cause) {
        return FormatError(fmt::format("asset \"{}\": {}", address, cause));
    };
    // The entry goes in before decoding, so that a nested request can see it. Map iterators
    // survive the insertions of nested loads.
    const auto [entry, isNew] = m_loaded.try_emplace({std::string(address), kind.type});
    // If A requires B and B requires A, the second search for A ends here.
    if (!isNew && !entry->second) throw refusal("it depends on itself");
    if (!isNew) return entry->second.Get();

    try {
        if (std::optional<Bytes> bytes = Read(address, kind.extension)) {
            entry->second = kind.decode({std::filesystem::path(address).stem().string(), std::move(*bytes), *this});
            return entry->second.Get();
        }
    } catch (const std::exception& error) {
        // Left behind, the empty entry would make the next attempt look like a cycle.
        m_loaded.erase(entry);
        throw refusal(error.what());
    }
    m_loaded.erase(entry);
    return nullptr;
}

std::optional<Bytes> ResourceAssets::Read(std::string_view address, std::string_view extension) const {
    // With the extension ".png", "ui/icon" gets it appended and "ui/icon.png" does not.
    return m_resources.Load(address, address.ends_with(extension) ? "" : extension);
}

}  // namespace engine
