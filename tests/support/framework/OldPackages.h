#pragma once

#include <filesystem>

#include "engine/files/Files.h"
#include "engine/serialization/Json.h"

namespace Testing {

/// Rewrites a package's register as packages were written before their files had checksums, so that a test can
/// change a file and reach the reader's own checks.
inline void ForgetChecksums(const std::filesystem::path& registerFile) {
    engine::Json json = engine::Json::Parse(AsText(engine::ReadFile(registerFile)));
    engine::Json files = json["files"];
    for (engine::Json::Member& file : files.AsObject()) {
        std::erase_if(file.second.AsObject(),
                      [](const engine::Json::Member& member) { return member.first == "checksum"; });
    }
    json.Set("files", std::move(files));
    engine::WriteFile(registerFile, ToBytes(json.ToString()));
}

}  // namespace Testing
