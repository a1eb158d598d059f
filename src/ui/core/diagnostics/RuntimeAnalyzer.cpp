/*
 * Collects the type name and version of each assembly id it is told about, and writes them as
 * lines of one text file. All state sits in a single optional, and recording and saving do nothing
 * while it is empty, so `Enable` has to come first. `Save` clears the list but leaves recording
 * on, whereas `Disable` also drops what was not saved.
 */
#include "ui/core/diagnostics/RuntimeAnalyzer.h"

#include <fmt/chrono.h>

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/host/Application.h"
#include "engine/serialization/Guid.h"
#include "engine/time/Time.h"
#include "foundation/text/Strings.h"
#include "foundation/util/TypeName.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/runtime/PravixCore.h"

namespace Pravix {

namespace {

struct AssemblyData {
    std::string type;
    int version;
};

struct Analysis {
    std::filesystem::path folder;
    std::map<std::string, AssemblyData> assemblies;
};

std::optional<Analysis> g_analysis;

}  // namespace

std::filesystem::path RuntimeAnalyzer::Folder() {
    const std::filesystem::path data = engine::Engine::Current().Application().PersistentDataPath();
    return data / PravixCore::APP_IDENTIFIER / "Projects" / "unknown" / "Analysis";
}

void RuntimeAnalyzer::Enable(std::filesystem::path folder) {
    // Enabling a second time changes only the folder; what was recorded so far stays.
    if (!g_analysis) g_analysis.emplace();
    g_analysis->folder = std::move(folder);
}

void RuntimeAnalyzer::Disable() {
    g_analysis.reset();
}

bool RuntimeAnalyzer::IsEnabled() {
    return g_analysis.has_value();
}

void RuntimeAnalyzer::OnInstantiateAssembly(const std::type_info& layoutClass, const AssemblyIdAttribute& id) {
    // Full type names are written with dots, as the documents write them.
    const std::string type = Replace(TypeName(layoutClass), "::", ".");
    // The first report of an id wins, so a layout made a hundred times still gives one line.
    if (g_analysis) g_analysis->assemblies.try_emplace(id.id, AssemblyData{type, id.version});
}

void RuntimeAnalyzer::Save() {
    if (!g_analysis || g_analysis->assemblies.empty()) return;
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::Engine::Current().Time().UtcNow());
    std::string text = fmt::format("~1/{:%Y%m%d%H%M%S}\n", now);
    // The exchange empties the list before the file is written, so another `Save` with nothing new
    // returns early.
    for (const auto& [id, data] : std::exchange(g_analysis->assemblies, {})) {
        text += fmt::format("{} {} {}\n", id, data.type, data.version);
    }
    try {
        engine::WriteTextFile(g_analysis->folder / engine::Guid::New().ToString().append(FILE_EXTENSION), text);
    } catch (const IOError&) {
        D::W("Failed to save Runtime Analysis");
    }
}

}  // namespace Pravix
