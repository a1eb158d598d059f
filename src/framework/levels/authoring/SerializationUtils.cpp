/*
 * Stores one JSON value per file as BSON and reads it back. Writing wraps the value in an object
 * and reading takes it out under the same key, so the two must change together. Both resolve the
 * name through `PathOf`, before any file is touched.
 */
#include "framework/levels/authoring/SerializationUtils.h"

#include "engine/files/Files.h"
#include "framework/app/Log.h"

namespace Tolvex::SerializationUtils {
namespace {

// Relative, so the files found depend on the working folder of the process.
constexpr std::string_view FOLDER = "Assets/Resources/Levels/";
/// A BSON document must be an object, so the value is its one member.
constexpr char ITEM_KEY[] = "item";

std::filesystem::path PathOf(const std::string& fileName) {
    if (const auto path = engine::JoinContained(FOLDER, fileName)) return *path;
    throw FormatError("Not a valid file name: " + fileName);
}

}  // namespace

// The name is logged before it is checked, so a refused name still leaves a line in the log.
void WriteDocument(const std::string& fileName, engine::Json document) {
    Log::Info(fmt::format("saving file: {} to {}", fileName, FOLDER));
    engine::Json wrapper;
    wrapper.Set(ITEM_KEY, std::move(document));
    engine::WriteFile(PathOf(fileName), wrapper.ToBson());
}

engine::Json ReadDocument(const std::string& fileName) {
    Log::Info(fmt::format("loading file: {} to {}", fileName, FOLDER));
    return engine::Json::FromBson(engine::ReadFile(PathOf(fileName)))[ITEM_KEY];
}

}  // namespace Tolvex::SerializationUtils
