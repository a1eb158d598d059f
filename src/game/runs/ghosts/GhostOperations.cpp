/*
 * Runs the two transfers of a ghost as chains of asynchronous steps, in which the success of one
 * step starts the next and a failure ends the whole operation. A load downloads the file, then
 * reads and decodes it from the ghost folder. An upload is constructed with its bytes and their
 * hash, waits for Proceed to bring an id and a URL, sends the bytes and has the backend confirm
 * them. Since the bytes are fixed at construction, they still match the hash if the recording
 * changes meanwhile.
 */
#include "game/runs/ghosts/GhostOperations.h"

#include "framework/app/Log.h"
#include "framework/services/downloads/FileDownload.h"
#include "framework/services/downloads/LocalFileVersionManager.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/files/Hashes.h"
#include "framework/services/uploads/S3Upload.h"
#include "game/protocol/messages/Jams.h"
#include "game/runs/ghosts/GhostManager.h"
#include "game/shell/routes/Routes.h"

namespace Scrimlands {

// GhostLoadOperation

void GhostLoadOperation::OnStart() {
    // The name is used below as a path inside the ghost folder, so it is checked before anything
    // is fetched.
    if (!GhostManager::IsGhostFileName(m_file.name)) {
        Log::Error("Failed to load ghost:\nnot a ghost file name: " + m_file.name);
        OperationFailure();
        return;
    }
    const Ptr<FileDownload> download = New<FileDownload>(m_file);
    download->OnSuccess.Add(this, &GhostLoadOperation::Decode);
    // Held weakly, as the download may end after the load is gone.
    download->OnFailure.Add(this, [weak = Weak<GhostLoadOperation>(this)] {
        if (GhostLoadOperation* load = weak.Get()) load->OperationFailure();
    });
    download->Start();
}

void GhostLoadOperation::Decode() {
    // An aborted load leaves the downloaded file and its record in place for a later one.
    if (m_aborted) return;
    try {
        const std::optional<Bytes> bytes = App::FileManager().LoadBytes(GhostManager::Folder(), m_file.name);
        const Ptr<GhostData> ghost = bytes ? GhostData::Deserialize(*bytes) : Ptr<GhostData>();
        // There is no ghost here when the file could not be read; one that is read but malformed
        // throws and is handled below.
        if (!ghost) ForgetStoredFile();
        if (m_aborted) return;
        if (ghost) {
            OperationSuccess(ghost);
        } else {
            OperationFailure();
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to load ghost:\n") + error.what());
        ForgetStoredFile();
        if (!m_aborted) OperationFailure();
    }
}

void GhostLoadOperation::ForgetStoredFile() const {
    // The stored file matches what the backend lists only by its record, so a file damaged on disk would be read,
    // and fail, at every load. Forgotten, it is fetched again the next time.
    if (auto* versions = App::GetManager<LocalFileVersionManager>()) versions->RemoveFile(m_file.name);
}

// GhostUploadOperation

GhostUploadOperation::GhostUploadOperation(const GhostData& ghost)
    : m_bytes(ghost.Serialize().value_or(Bytes{})), m_md5(HashUtils::Md5BytesToString(m_bytes)) {}

void GhostUploadOperation::Proceed(const std::optional<GhostUploadResponseData>& response) {
    if (response) {
        m_uploadId = response->ghostUploadId;
        m_url = response->presignedUrl;
    }
    // Starts even without a response: the id and the URL are then still empty, OnStart fails, and
    // those who wait for the upload, such as GhostManager, hear that it is over.
    Start();
}

void GhostUploadOperation::OnStart() {
    if (m_uploadId.empty() || m_url.empty()) {
        OperationFailure();
        return;
    }
    const Ptr<S3UploadOperation> upload = New<S3UploadOperation>(m_uploadId, m_url, m_bytes);
    upload->OnSuccess.Add(this, &GhostUploadOperation::Confirm);
    upload->OnFailure.Add(this, [weak = Weak<GhostUploadOperation>(this)] {
        if (GhostUploadOperation* operation = weak.Get()) operation->OperationFailure();
    });
    upload->Start();
}

// Sending the bytes is not yet success. The operation succeeds only when the backend has accepted
// this request, and fails if it does not, although the file has been sent.
void GhostUploadOperation::Confirm() {
    Routes::FinishGhostUpload(
        FinishGhostUploadRequest{.ghostUploadId = m_uploadId},
        [weak = Weak<GhostUploadOperation>(this)] {
            if (GhostUploadOperation* operation = weak.Get()) operation->OperationSuccess();
        },
        [weak = Weak<GhostUploadOperation>(this)] {
            if (GhostUploadOperation* operation = weak.Get()) operation->OperationFailure();
        });
}

}  // namespace Scrimlands
