#pragma once

#include "framework/app/Manager.h"
#include "framework/app/Operation.h"
#include "framework/services/http/Retries.h"

namespace engine {
class WebRequest;
}

namespace Tolvex {

struct S3UploadData {
    std::string assetName;
    /// Presigned: nothing is added to it, and it is never logged whole.
    std::string url;
    Bytes data;
};

/// Puts one file into the object store, trying up to seven times.
class S3Upload : public Object {
public:
    explicit S3Upload(S3UploadData data) : m_data(std::move(data)) {}

    const std::string& AssetName() const { return m_data.assetName; }
    const std::string& Url() const { return m_data.url; }
    bool IsCompleted() const { return m_isCompleted; }
    bool Failed() const { return m_failed; }

    /// The `S3Manager` keeps it from here on.
    void Start();
    void Update();
    /// Ends it without any event.
    void Abort();

    /// 0..1.
    Event<float> OnProgress;
    Event<S3Upload&> OnSuccess;
    Event<S3Upload&> OnFailure;

private:
    void OnRequestCompleted(engine::WebRequest& request);

    S3UploadData m_data;
    Retries m_retries;
    Ptr<engine::WebRequest> m_request;
    float m_lastProgress = 0;
    bool m_isCompleted = false;
    bool m_failed = false;
};

/// Owns and drives the running uploads.
class S3Manager : public Manager {
public:
    void StartUpload(S3Upload& upload);
    void Update();

protected:
    void OnDispose() override;

private:
    std::vector<Ptr<S3Upload>> m_uploads;
};

/// Uploads files side by side. It fails, once all have ended, if any of them has.
class S3UploadOperation : public Operation {
public:
    S3UploadOperation() = default;
    S3UploadOperation(std::string assetName, std::string url, Bytes data)
        : m_uploadData{{std::move(assetName), std::move(url), std::move(data)}} {}

    /// Throws `InvalidOperationError` once it has started.
    void AddUploadData(S3UploadData uploadData);

protected:
    void OnStart() override;

private:
    void OnUploadEnded(S3Upload& upload);

    std::vector<S3UploadData> m_uploadData;
    size_t m_uploadCount = 0;
    int m_failureCount = 0;
};

/// What to call when a piece of work ends.
template <class T = void>
struct OperationCallbacks {
    std::function<void(const T&)> onSuccess;
    Action onFailure;
};

template <>
struct OperationCallbacks<void> {
    Action onSuccess;
    Action onFailure;
};

/// A set of files uploaded side by side, which ends in one call of its callbacks once every file has ended.
class OngoingAssetSetUpload : public Object {
public:
    OngoingAssetSetUpload(std::vector<S3UploadData> uploadDatas, OperationCallbacks<> callbacks)
        : m_uploadDatas(std::move(uploadDatas)), m_callbacks(std::move(callbacks)) {}

    void Start();

    const std::vector<S3UploadData>& UploadDatas() const { return m_uploadDatas; }
    size_t UnfinishedCount() const { return m_unfinishedUploads.size(); }
    size_t FailedCount() const { return m_failedUploads.size(); }
    bool IsComplete() const { return m_isComplete; }

private:
    void OnUploadSuccess(S3Upload& upload);
    void OnUploadFailure(S3Upload& upload);
    void Finish(S3Upload& upload);

    const std::vector<S3UploadData> m_uploadDatas;
    std::vector<Ptr<S3Upload>> m_uploads;
    std::vector<S3Upload*> m_unfinishedUploads;
    std::vector<S3Upload*> m_failedUploads;
    OperationCallbacks<> m_callbacks;
    bool m_isComplete = false;
};

/// Starts asset sets and keeps them for as long as it lives.
class AssetUploader : public Object {
public:
    OngoingAssetSetUpload& Upload(std::vector<S3UploadData> uploadSet, OperationCallbacks<> callbacks);

    const std::vector<Ptr<OngoingAssetSetUpload>>& OngoingUploads() const { return m_ongoingUploads; }

private:
    std::vector<Ptr<OngoingAssetSetUpload>> m_ongoingUploads;
};

}  // namespace Tolvex
