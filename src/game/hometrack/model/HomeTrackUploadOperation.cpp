/*
 * Runs the save of a home track as a chain of asynchronous steps, each started by the success of
 * the one before: announce the sublevels and hash, put the bytes at the returned address, then
 * confirm. The upload id from the first answer is kept for the last request. A failure at any step
 * ends the operation, with no retry here.
 */
#include "game/hometrack/model/HomeTrackUploadOperation.h"

#include "framework/app/Log.h"
#include "framework/services/files/Hashes.h"
#include "framework/services/uploads/S3Upload.h"
#include "game/shell/routes/Routes.h"

namespace Scrimlands {

// The hash is taken from the member, since the parameter is already moved from. This relies on
// `m_bytes` being declared before `m_md5`.
HomeTrackUploadOperation::HomeTrackUploadOperation(std::vector<std::string> sublevels, Bytes bytes)
    : m_sublevels(std::move(sublevels)), m_bytes(std::move(bytes)), m_md5(HashUtils::Md5BytesToString(m_bytes)) {}

void HomeTrackUploadOperation::OnStart() {
    Routes::StartHomeTrackUpdate({m_sublevels, m_md5}, Bind(this, &HomeTrackUploadOperation::Upload),
                                 Bind(this, [this](IHttpRequest&) { Fail("onStartUploadFailure"); }));
}

void HomeTrackUploadOperation::Upload(const StartHomeTrackSaveResponse& response) {
    Log::Info("HomeTrackUploadOperation.onStartUploadSuccess");
    m_uploadId = response.levelUploadId;
    if (response.assets.empty() || response.assets.front().presignedUrl.empty()) {
        Log::Error("Missing asset upload url: " + m_uploadId);
        return OperationFailure();
    }
    // Only the first asset is ours: the package, whose hash the backend was told.
    const AssetUploadResponseData& asset = response.assets.front();
    // Both handlers are attached before the start, so no result can come before they listen.
    auto upload = New<S3UploadOperation>(asset.asset, asset.presignedUrl, m_bytes);
    upload->OnSuccess.Add(this, [this] {
        Log::Info("HomeTrackUploadOperation.onUploadSuccess");
        Confirm();
    });
    upload->OnFailure.Add(this, [this] { Fail("onUploadFailure"); });
    upload->Start();
}

void HomeTrackUploadOperation::Confirm() {
    // The id alone ties this request to the announced upload; the answer carries the track that
    // becomes the result.
    Routes::FinishHomeTrackUpdate({m_uploadId}, Bind(this, &HomeTrackUploadOperation::Succeed),
                                  Bind(this, [this](IHttpRequest&) { Fail("onFinishUploadFailure"); }));
}

void HomeTrackUploadOperation::Succeed(const FinishHomeTrackSaveResponse& response) {
    Log::Info("HomeTrackUploadOperation.onFinishUploadSuccess");
    OperationSuccess(response.track);
}

void HomeTrackUploadOperation::Fail(const char* step) {
    Log::Error(fmt::format("HomeTrackUploadOperation.{}", step));
    OperationFailure();
}

}  // namespace Scrimlands
