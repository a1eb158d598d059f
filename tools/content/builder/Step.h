#pragma once

#include "engine/serialization/Json.h"

namespace Content {

using namespace Kandrel;

/// The files that one job makes, by their paths in the built content folder.
class Output {
public:
    void Add(std::string file, Bytes bytes) { m_files.emplace_back(std::move(file), std::move(bytes)); }

    /// A file that `engine::Resources` finds under this path and extension.
    void AddResource(std::string_view path, std::string_view extension, Bytes bytes);

    const std::vector<std::pair<std::string, Bytes>>& Files() const { return m_files; }

private:
    std::vector<std::pair<std::string, Bytes>> m_files;
};

/// One step of the content build. It is planned as a list of jobs, of which only those run whose inputs have changed.
/// What an earlier run made and no job makes any more is removed.
class Step {
public:
    using Work = std::function<void(Output&)>;

    struct Report {
        size_t built = 0;
        size_t kept = 0;
        size_t removed = 0;
        std::vector<std::string> errors;
    };

    /// A change of `version` redoes every job.
    Step(std::string name, std::filesystem::path sources, std::filesystem::path output, std::string version);

    const std::filesystem::path& SourceFolder() const { return m_sources; }
    const std::filesystem::path& OutputFolder() const { return m_output; }

    // Sources are named by their paths in the source folder.

    /// The sources below a folder whose names end in `extension`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = {}) const;
    std::string Read(std::string_view source) const;
    engine::Json ReadJson(std::string_view source) const;

    /// Plans a job. `inputs` is all that its result depends on besides the code: the contents, not the names, of its
    /// sources. `work` runs later, on any thread, and throws to fail.
    void Add(std::string job, const std::vector<std::string_view>& inputs, Work work);

    /// Runs a piece of planning, and turns what it throws into an error about `subject`, so that one run tells all.
    void Check(std::string_view subject, const Action& planning);

    /// For jobs that make `Object`s: they then run in order on the main thread.
    void RunSerially() { m_serial = true; }

    /// Runs the planned jobs, unless the planning had errors.
    Report Run();

private:
    struct Job {
        std::string name;
        std::string fingerprint;
        Work work;
        std::vector<std::string> files;
        std::optional<std::string> error;
    };

    engine::Json ReadLedger() const;
    void WriteLedger() const;
    bool KeepIfFresh(Job& job, const engine::Json& entry) const;
    void Build(std::span<Job*> jobs) const;
    void Build(Job& job) const;
    std::set<std::string> CollectFiles();
    size_t RemoveStale(const engine::Json& ledger, const std::set<std::string>& current) const;

    std::filesystem::path m_sources;
    std::filesystem::path m_output;
    std::filesystem::path m_ledgerFile;
    std::string m_version;
    std::map<std::string, Job> m_jobs;
    std::vector<std::string> m_errors;
    bool m_serial = false;
};

/// The main function of a step's program, whose arguments are: SOURCES OUTPUT [CODE_FOLDER...].
int RunStep(int argc, char** argv, const std::function<void(Step&)>& plan);

}  // namespace Content
