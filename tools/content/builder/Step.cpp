/*
 * Runs the jobs of a content build whose inputs, code or output files have changed, and deletes
 * what earlier runs made and no job makes now. A plan first fills the job map through Add; Run
 * then compares each job's fingerprint with the ledger of the last run, builds the rest on several
 * threads, looks for clashes, deletes stale files and writes the new ledger. Errors from planning
 * stop Run before it touches the output, while errors of jobs are gathered and reported at the
 * end. RunStep wraps this in a command line program.
 */
#include "content/builder/Step.h"

#include <atomic>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/files/Files.h"

namespace Content {

namespace fs = std::filesystem;
using engine::Json;

namespace {

/// Holds a ledger for each step: its jobs, with the fingerprint of their inputs and the files that they made.
constexpr std::string_view LEDGER_FOLDER = ".ledgers";

// Each input is hashed by itself, so that a shift of text between neighbours counts as a change:
// "ab", "c" and "a", "bc" give different results.
std::string Fingerprint(std::string_view seed, const std::vector<std::string_view>& inputs) {
    const std::hash<std::string_view> hash;
    std::string hashes(seed);
    for (std::string_view input : inputs) hashes += fmt::format(" {:x}", hash(input));
    return fmt::format("{:016x}", hash(hashes));
}

/// Of the source code, not of the program, which changes whenever a library that it links does.
std::string CodeVersion(std::span<char*> folders) {
    std::string version;
    // Each file's fingerprint is seeded with the one before, so the result depends on the order of
    // folders and files. The file name goes in beside the text, so a rename counts as a change
    // too.
    for (const fs::path folder : folders) {
        if (!fs::is_directory(folder)) throw IOError(fmt::format("There is no code folder {}", folder.string()));
        for (const std::string& file : engine::ListFiles(folder)) {
            version = Fingerprint(version, {file, engine::ReadTextFile(folder / file)});
        }
    }
    return version;
}

std::vector<std::string> FilesOf(const Json& entry) {
    std::vector<std::string> files;
    if (!entry["files"].IsArray()) return files;
    for (const Json& file : entry["files"].AsArray()) {
        // The ledger is read from disk, and its paths are later tested and deleted, so a path that
        // leads out of the output folder is dropped here.
        if (file.IsString() && engine::IsContainedPath(file.AsString())) files.push_back(file.AsString());
    }
    return files;
}

}  // namespace

void Output::AddResource(std::string_view path, std::string_view extension, Bytes bytes) {
    Add(engine::Resources::FileOf(path, extension), std::move(bytes));
}

// The ledger path is built from the member m_output, which is declared and so initialised before
// it; the parameter has been moved from by then.
Step::Step(std::string name, fs::path sources, fs::path output, std::string version)
    : m_sources(std::move(sources)),
      m_output(std::move(output)),
      m_ledgerFile(m_output / LEDGER_FOLDER / name),
      m_version(std::move(version)) {}

std::vector<std::string> Step::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> sources;
    for (const std::string& file : engine::ListFiles(m_sources / folder)) {
        // Only the last part of the path is tested, so a file with a plain name inside a dotted
        // folder is still listed.
        const bool hidden = fs::path(file).filename().string().starts_with('.');
        // The folder is put back in front, which makes the result a path that Read accepts.
        if (!hidden && file.ends_with(extension)) sources.push_back((fs::path(folder) / file).string());
    }
    return sources;
}

std::string Step::Read(std::string_view source) const {
    return engine::ReadTextFile(m_sources / source);
}

Json Step::ReadJson(std::string_view source) const {
    return Json::Parse(Read(source));
}

void Step::Add(std::string job, const std::vector<std::string_view>& inputs, Work work) {
    // The fingerprint is taken at once, so the views in `inputs` need not outlive this call. When
    // a name comes twice the first job stays, and the error keeps Run from building at all.
    if (!m_jobs.try_emplace(job, Job{job, Fingerprint(m_version, inputs), std::move(work)}).second) {
        m_errors.push_back(job + ": is planned twice");
    }
}

void Step::Check(std::string_view subject, const Action& planning) {
    try {
        planning();
    } catch (const std::exception& error) {
        m_errors.push_back(fmt::format("{}: {}", subject, error.what()));
    }
}

Step::Report Step::Run() {
    if (!m_errors.empty()) return {.errors = m_errors};

    const Json ledger = ReadLedger();
    // These pointers stay valid because nothing is added to the map while Run works. They follow
    // the map's order, by job name, which is also the order of a serial build.
    std::vector<Job*> changed;
    for (auto& [name, job] : m_jobs) {
        if (!KeepIfFresh(job, ledger[name])) changed.push_back(&job);
    }
    Build(changed);
    // CollectFiles has to come after Build, which fills in the files, and before WriteLedger,
    // because it can mark jobs as failed or clear their fingerprints.
    const size_t removed = RemoveStale(ledger, CollectFiles());
    // If nothing was built, each job has an entry in the old ledger, so equal counts mean equal
    // names. A differing count means that jobs were dropped, and their entries must go.
    if (!changed.empty() || ledger.AsObject().size() != m_jobs.size()) WriteLedger();
    return {changed.size(), m_jobs.size() - changed.size(), removed, m_errors};
}

Json Step::ReadLedger() const {
    try {
        const auto bytes = engine::ReadFileIfPresent(m_ledgerFile);
        // Without a ledger each job counts as changed and no file counts as stale.
        return bytes ? Json::Parse(AsText(*bytes)).AsObject() : Json::Members();
    } catch (const FormatError&) {
        return Json::Members();  // which only costs a full build
    }
}

void Step::WriteLedger() const {
    Json::Members entries;
    for (const auto& [name, job] : m_jobs) {
        // Real fingerprints are 16 hex digits, so "failed" matches none and the job runs again
        // next time. Its files are still listed, so that a later run can remove them.
        entries.emplace_back(name, Json::Members{{"fingerprint", job.error ? "failed" : job.fingerprint},
                                                 {"files", Json::Array(job.files.begin(), job.files.end())}});
    }
    engine::WriteTextFile(m_ledgerFile, Json(std::move(entries)).ToString());
}

bool Step::KeepIfFresh(Job& job, const Json& entry) const {
    if (entry["fingerprint"] != Json(job.fingerprint)) return false;
    std::vector<std::string> files = FilesOf(entry);
    // A deleted output file makes its job run again. Only presence is tested, not content, and a
    // job that made no files passes.
    if (!std::ranges::all_of(files, [&](const std::string& file) { return fs::exists(m_output / file); })) return false;
    job.files = std::move(files);
    return true;
}

void Step::Build(std::span<Job*> jobs) const {
    std::atomic<size_t> next;
    const auto work = [&] {
        // The shared counter hands each index to one thread, so no job is built twice and no lock
        // is needed.
        for (size_t index; (index = next++) < jobs.size();) Build(*jobs[index]);
    };
    // The calling thread works too: 8 jobs on 4 cores start 3 helpers. If the core count is
    // unknown and reported as 0, it does all the work alone.
    const size_t threads = m_serial ? 1 : std::min<size_t>(jobs.size(), std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < threads) helpers.emplace_back(work);
    // The helpers join when their vector is destroyed, so all jobs are finished when this function
    // returns.
    work();
}

void Step::Build(Job& job) const {
    // Exceptions are kept in the job, since one that left a helper thread would end the whole
    // program.
    try {
        Output output;
        job.work(output);
        for (const auto& [file, bytes] : output.Files()) {
            if (!engine::IsContainedPath(file)) throw FormatError(file + " lies outside the content folder");
            engine::WriteFile(m_output / file, bytes);
            // Noted after each write, so a job that fails halfway still lists what it has put on
            // disk.
            job.files.push_back(file);
        }
    } catch (const std::exception& error) {
        job.error = error.what();
    }
}

std::set<std::string> Step::CollectFiles() {
    std::map<std::string, Job*> makers;
    std::set<std::string> files;
    for (auto& [name, job] : m_jobs) {
        for (const std::string& file : job.files) {
            files.insert(file);
            // When two jobs make the same file, the later one by name gets the error, and the
            // first loses its fingerprint so that it is rebuilt next time.
            if (const auto [first, added] = makers.try_emplace(file, &job); !added) {
                job.error = fmt::format("makes {}, as {} does", file, first->second->name);
                first->second->fingerprint.clear();  // its file may have been overwritten
            }
        }
        if (job.error) m_errors.push_back(fmt::format("{}: {}", name, *job.error));
    }
    return files;
}

size_t Step::RemoveStale(const Json& ledger, const std::set<std::string>& current) const {
    size_t removed = 0;
    for (const auto& [name, entry] : ledger.AsObject()) {
        for (const std::string& file : FilesOf(entry)) {
            // A file that has moved from one job to another is in `current` and stays. The removal
            // yields false for a file that is already gone, so the count covers real deletions.
            if (!current.contains(file)) removed += fs::remove(m_output / file);
        }
    }
    return removed;
}

int RunStep(int argc, char** argv, const std::function<void(Step&)>& plan) {
    const std::span<char*> arguments(argv, argc);
    const std::string name = fs::path(arguments[0]).filename();
    if (arguments.size() < 3 || !fs::is_directory(arguments[1])) {
        fmt::print(stderr, "usage: {} SOURCES OUTPUT [CODE_FOLDER...]\n", name);
        // Exit code 2 means wrong arguments and 1 a failed build.
        return 2;
    }
    try {
        Step step(name, arguments[1], arguments[2], CodeVersion(arguments.subspan(3)));
        plan(step);
        const Step::Report report = step.Run();
        for (const std::string& error : report.errors) fmt::print(stderr, "{}: error: {}\n", name, error);
        if (!report.errors.empty()) return 1;
        // A run that changes nothing prints nothing.
        if (report.built + report.removed > 0) {
            fmt::print("{}: {} built, {} kept, {} removed\n", name, report.built, report.kept, report.removed);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: error: {}\n", name, error.what());
        return 1;
    }
}

}  // namespace Content
