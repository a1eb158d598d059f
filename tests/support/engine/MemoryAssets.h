/*
 * Keeps encoded assets in a map by address, which `Read` serves to the base class as copies of the
 * bytes; an unknown address gives no value.
 */
#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/serialization/Archive.h"

namespace Testing {

/// Assets that a test makes from descriptions, loaded through the real decoders.
class MemoryAssets : public engine::AssetSource {
public:
    explicit MemoryAssets(const engine::BehaviourRegistry& behaviours) : AssetSource(behaviours) {}

    void PutBytes(const std::string& address, Kandrel::Bytes bytes) { m_files[address] = std::move(bytes); }

    template <class Description>
    void Put(const std::string& address, const Description& description) {
        // A description that can encode itself supplies its own bytes; any other is serialized to
        // text first.
        if constexpr (requires { description.Encode(); }) {
            PutBytes(address, description.Encode());
        } else {
            PutBytes(address, Kandrel::ToBytes(engine::Write(description).ToString()));
        }
    }

protected:
    std::optional<Kandrel::Bytes> Read(std::string_view address, std::string_view) const override {
        const auto found = m_files.find(address);
        return found == m_files.end() ? std::nullopt : std::optional(found->second);
    }

private:
    // The transparent comparison lets `Read` look up a string view without building a string.
    std::map<std::string, Kandrel::Bytes, std::less<>> m_files;
};

}  // namespace Testing
