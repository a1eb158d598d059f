/*
 * Puts files to presigned urls and reports how they end. An S3Upload registers itself with the
 * S3Manager, whose Update then drives its progress events and timed retries until it completes.
 * S3UploadOperation and OngoingAssetSetUpload each group several uploads, listen to their success
 * and failure events, and end when the last one has ended. AssetUploader starts such sets and
 * keeps them.
 */
#include "framework/services/uploads/S3Upload.h"

#include "engine/Engine.h"
#include "engine/web/WebRequest.h"
#include "framework/app/App.h"
#include "framework/app/Log.h"
#include "framework/services/http/HttpUtils.h"

namespace Tolvex {

constexpr std::string_view CHANNEL = "S3 UPLOAD";

// Runs for the first attempt and again from Update for each retry. The manager ignores an upload
// it already holds, and a new request gets its own completion handler, since the old one was
// dropped when it ended.
void S3Upload::Start() {
    App::S3Manager().StartUpload(*this);
    m_request = engine::Engine::Current().Web().Send({.method = "PUT", .url = Url(), .body = m_data.data});
    m_request->OnCompleted.Add(this, &S3Upload::OnRequestCompleted);
}

void S3Upload::Update() {
    // There is no request between a failed attempt and its retry. Comparing for any difference,
    // not just growth, also reports the fall in progress when a retry starts over.
    if (m_request && m_request->UploadProgress() != m_lastProgress) {
        m_lastProgress = m_request->UploadProgress();
        OnProgress.Raise(m_lastProgress);
    }
    if (!m_isCompleted && m_retries.UpdateTimer()) {
        Log::Error(CHANNEL, "Retry");
        Start();
    }
}

void S3Upload::Abort() {
    // Marking it completed stops Update from starting a pending retry and lets the manager drop it
    // on its next Update.
    m_isCompleted = true;
    if (m_request) m_request->Abort();
    m_request.Reset();
}

void S3Upload::OnRequestCompleted(engine::WebRequest& request) {
    m_request.Reset();
    const engine::HttpAnswer& answer = request.Answer();
    // An answer that could not be read whole is the web layer's data-processing error.
    const bool unread = answer.result == engine::WebResult::DATA_PROCESSING_ERROR;
    // Built before the outcome is known because both branches log it. The url goes in redacted,
    // since a presigned url grants access by itself.
    const std::string report = fmt::format(
        "Upload completed: {}\nUrl:             {}\nResponse code:   {}\nUploaded bytes:  {}\nError:           "
        "{}\nBody:            {}\nDownload Handler Error: {}\n",
        engine::ToString(answer.result), HttpUtils::Redacted(Url()), answer.status, request.UploadedBytes(),
        answer.error, answer.Text(), unread ? answer.error : "");

    if (answer.result == engine::WebResult::SUCCESS) {
        Log::Info(CHANNEL, report);
        m_isCompleted = true;
        return OnSuccess.Raise(*this);
    }
    Log::Error(CHANNEL, report);
    // While a retry is granted the upload stays uncompleted and raises nothing, so listeners hear
    // only of the final outcome.
    if (m_retries.StartRetry()) return;
    // Set before the event, because S3UploadOperation::OnUploadEnded tells success from failure by
    // asking Failed().
    m_isCompleted = m_failed = true;
    OnFailure.Raise(*this);
}

void S3Manager::StartUpload(S3Upload& upload) {
    if (std::find(m_uploads.begin(), m_uploads.end(), &upload) == m_uploads.end()) m_uploads.emplace_back(&upload);
}

void S3Manager::Update() {
    // Completed uploads go first; one that completes during the loop below stays until the next
    // Update.
    std::erase_if(m_uploads, [](const Ptr<S3Upload>& upload) { return upload->IsCompleted(); });
    // Loops over a copy, because a handler run by an update may start another upload, and
    // StartUpload growing m_uploads would invalidate the iterators.
    for (const Ptr<S3Upload>& upload : std::vector(m_uploads)) upload->Update();
}

void S3Manager::OnDispose() {
    for (const Ptr<S3Upload>& upload : std::exchange(m_uploads, {})) upload->Abort();
}

void S3UploadOperation::AddUploadData(S3UploadData uploadData) {
    if (IsStarted()) throw InvalidOperationError("Operation already started.");
    m_uploadData.push_back(std::move(uploadData));
}

void S3UploadOperation::OnStart() {
    // The full count is set before any upload starts, so one that ends early cannot bring it to
    // zero while others are still to come.
    m_uploadCount = m_uploadData.size();
    if (m_uploadCount == 0) return OperationSuccess();
    for (S3UploadData& data : m_uploadData) {
        // The data is moved out, leaving m_uploadData with emptied entries. The local pointer ends
        // with each pass; from Start on the manager keeps the upload.
        const auto upload = New<S3Upload>(std::move(data));
        upload->OnSuccess.Add(this, &S3UploadOperation::OnUploadEnded);
        upload->OnFailure.Add(this, &S3UploadOperation::OnUploadEnded);
        upload->Start();
    }
}

void S3UploadOperation::OnUploadEnded(S3Upload& upload) {
    if (upload.Failed()) {
        Log::Error("Failed to upload file to S3 url " + HttpUtils::Redacted(upload.Url()));
        ++m_failureCount;
    }
    // With three files and one failure the count goes 2, 1, 0, and only the last to end reports,
    // here as a failure.
    if (--m_uploadCount == 0) m_failureCount > 0 ? OperationFailure() : OperationSuccess();
}

void OngoingAssetSetUpload::Start() {
    for (const S3UploadData& data : m_uploadDatas) {
        // Copies the data, which stays readable through UploadDatas() afterwards. m_uploads keeps
        // the uploads alive, so the raw pointers in the unfinished and failed lists stay valid.
        const auto upload = New<S3Upload>(data);
        upload->OnSuccess.Add(this, &OngoingAssetSetUpload::OnUploadSuccess);
        upload->OnFailure.Add(this, &OngoingAssetSetUpload::OnUploadFailure);
        m_uploads.push_back(upload);
        m_unfinishedUploads.push_back(upload.Get());
    }
    // A set with nothing in it has nothing to wait for.
    if (m_uploads.empty()) {
        m_isComplete = true;
        Log::Info("Successfully uploaded asset set.");
        if (m_callbacks.onSuccess) m_callbacks.onSuccess();
        return;
    }
    // Starting waits until every upload is listed as unfinished; otherwise the first to end could
    // empty the list and complete the set too soon.
    for (const Ptr<S3Upload>& upload : std::vector(m_uploads)) upload->Start();
}

void OngoingAssetSetUpload::OnUploadSuccess(S3Upload& upload) {
    Log::Info("S3 upload successful to url " + HttpUtils::Redacted(upload.Url()) + ".");
    Finish(upload);
}

void OngoingAssetSetUpload::OnUploadFailure(S3Upload& upload) {
    Log::Error("Failed to upload file to S3 url " + HttpUtils::Redacted(upload.Url()));
    // Recorded before Finish, which picks the callback by whether this list is empty.
    m_failedUploads.push_back(&upload);
    Finish(upload);
}

void OngoingAssetSetUpload::Finish(S3Upload& upload) {
    std::erase(m_unfinishedUploads, &upload);
    if (!m_unfinishedUploads.empty() || m_isComplete) return;
    m_isComplete = true;
    if (m_failedUploads.empty()) {
        Log::Info("Successfully uploaded asset set.");
        if (m_callbacks.onSuccess) m_callbacks.onSuccess();
    } else {
        Log::Info("Failed asset set upload.");
        if (m_callbacks.onFailure) m_callbacks.onFailure();
    }
}

OngoingAssetSetUpload& AssetUploader::Upload(std::vector<S3UploadData> uploadSet, OperationCallbacks<> callbacks) {
    const auto upload = New<OngoingAssetSetUpload>(std::move(uploadSet), std::move(callbacks));
    // Stored before Start, because an empty set calls onSuccess inside Start. The returned
    // reference stays valid as long as the uploader keeps the set.
    m_ongoingUploads.push_back(upload);
    upload->Start();
    return *upload;
}

}  // namespace Tolvex
