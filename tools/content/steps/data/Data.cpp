// Checks the game's data, and copies it to where the backend reads it.

#include "backend/data/DataChecks.h"
#include "backend/data/GameData.h"
#include "content/builder/Step.h"

namespace Content {
namespace {

namespace Backend = Scrimlands::Backend;

constexpr std::string_view FOLDER = "data";
constexpr std::string_view ROOT_LANGUAGE = "texts/en-US";

// Starts from the ids that the data uses and strikes out those found in the root language. What is
// left has no text, and comes out in the order of the set.
std::vector<std::string> FindMissingTexts(const Step& step, const Backend::GameData& data) {
    std::set<std::string> ids = Backend::TextIdsOf(data);
    for (const std::string& source : step.List(ROOT_LANGUAGE, ".json")) {
        const engine::Json texts = step.ReadJson(source);
        for (const auto& [id, wording] : texts.AsObject()) ids.erase(id);
    }
    std::vector<std::string> problems;
    for (const std::string& id : ids) problems.push_back(fmt::format("\"{}\" has no text in {}", id, ROOT_LANGUAGE));
    return problems;
}

void Report(Step& step, const std::vector<std::string>& problems) {
    // Each problem is thrown inside a Check of its own, so that it is handled as a separate error
    // of the data folder.
    for (const std::string& problem : problems) step.Check(FOLDER, [&] { throw FormatError(problem); });
}

void Plan(Step& step) {
    step.Check(FOLDER, [&] {
        // Loads the folder as a whole, since the checks below need the complete data and not a
        // single file.
        const auto data = Backend::GameData::Load(step.SourceFolder() / FOLDER);
        Report(step, Backend::FindProblems(data));
        Report(step, FindMissingTexts(step, data));
    });
    for (const std::string& source : step.List(FOLDER, ".json")) {
        const std::string text = step.Read(source);
        // The file keeps its path and its exact text; the parsed data above serves only for the
        // checks.
        step.Add(source, {text}, [=](Output& output) { output.Add(source, ToBytes(text)); });
    }
}

}  // namespace
}  // namespace Content

int main(int argc, char** argv) {
    return Content::RunStep(argc, argv, Content::Plan);
}
