/*
 * Reads whole files at once and hands them out through loaders that report by callback.
 * DeviceFileStream does the reading before it returns, so a loader comes back already FINISHED or
 * FAILED, and a callback then added for that status runs immediately. A missing file or group
 * gives a FAILED loader and a logged error, not a null pointer.
 */
#include "framework/services/files/DeviceFileStream.h"

#include "engine/Engine.h"
#include "engine/files/Files.h"
#include "engine/host/Application.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"

namespace Tolvex {

void FileLoader::SetStatus(Status status) {
    m_status = status;
    // The list is taken out before it runs, so a callback runs once and may add others without
    // disturbing the loop.
    for (const Callback& callback : std::exchange(m_callbacks[status], {})) callback(*this);
}

void FileLoader::AddCallbacks(Callback finished, Callback failed) {
    AddFinishedCallback(std::move(finished));
    AddFailedCallback(std::move(failed));
}

void FileLoader::Await(Status status, Callback callback) {
    if (m_status == status) return callback(*this);
    m_callbacks[status].push_back(std::move(callback));
}

static Ptr<FileLoader> FailedLoader(std::string_view error) {
    Log::Error(error);
    auto loader = New<FileLoader>();
    loader->SetStatus(FileLoader::Status::FAILED);
    return loader;
}

Ptr<FileLoader> DeviceFileStream::LoadData(const std::string& group, const std::string& name) {
    const auto folder = m_directoryMap.find(group);
    // A group mapped to an empty folder name counts as unknown; joined as it is, it would stand
    // for the data folder itself.
    if (folder == m_directoryMap.end() || folder->second.empty())
        return FailedLoader("[DeviceFileStream] Group does not exist: " + group);
    const auto path = engine::JoinContained(App::PersistentDataPath() / folder->second, name);
    return path ? LoadData(*path) : FailedLoader("File does not exists: " + name);
}

Ptr<FileLoader> DeviceFileStream::LoadData(const std::filesystem::path& path) {
    std::optional<Bytes> bytes = engine::ReadFileIfPresent(path);
    if (!bytes) return FailedLoader("File does not exists: " + path.string());
    auto loader = New<FileLoader>();
    loader->SetBytes(std::move(*bytes));
    loader->SetProgress(1);
    // The status comes last, since callbacks for it may read the bytes and the progress.
    loader->SetStatus(FileLoader::Status::FINISHED);
    return loader;
}

std::filesystem::path DataPaths::PersistentDataPath() const {
    const std::filesystem::path path = engine::Engine::Current().Application().PersistentDataPath() / m_projectCode;
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace Tolvex
