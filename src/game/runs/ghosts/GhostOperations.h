#pragma once

#include "framework/app/Operation.h"
#include "framework/services/downloads/FileResponseData.h"
#include "game/runs/ghosts/GhostData.h"

namespace Scrimlands {

struct GhostUploadResponseData;

/// Fetches a ghost file, unless it is stored already, and decodes it.
class GhostLoadOperation : public OperationWith<Ptr<GhostData>> {
public:
    explicit GhostLoadOperation(FileResponseData file) : m_file(std::move(file)) {}

    /// Nobody hears of its end, unless the download fails.
    void Abort() { m_aborted = true; }

protected:
    void OnStart() override;

private:
    void Decode();
    /// So that a stored file that cannot be read is fetched again.
    void ForgetStoredFile() const;

    FileResponseData m_file;
    bool m_aborted = false;
};

/// Puts a ghost to the address that the backend has answered a run's result with, and confirms it.
class GhostUploadOperation : public Operation {
public:
    /// Serialises the ghost at once.
    explicit GhostUploadOperation(const GhostData& ghost);

    /// Of the file, to be sent with the run's result.
    const std::string& MD5() const { return m_md5; }
    /// Starts the operation, which fails without a response.
    void Proceed(const std::optional<GhostUploadResponseData>& response);

protected:
    void OnStart() override;

private:
    void Confirm();

    Bytes m_bytes;
    std::string m_md5;
    std::string m_uploadId;
    std::string m_url;
};

}  // namespace Scrimlands
