#pragma once

#include "framework/app/startup/StartupStage.h"

// The start-up states that learn what the server offers, fetch it and open it. Each offers a retry when the network
// fails it.

namespace Tolvex {

class FileDownload;
class IHttpRequest;
struct VersionCheckResponse;

/// Fetches the server's time, file list, catalog name and oldest accepted version.
class FetchVersionState : public StartupStage<FetchVersionState, LoadingState, 200> {
public:
    FetchVersionState() : StartupStage(0.25f) {}

protected:
    void OnEnter() override;
    void OnExecute() override;
    void OnExit() override;

private:
    void Send();
    void OnSuccess(const VersionCheckResponse& response);
    void OnFailure();

    Ptr<IHttpRequest> m_request;
};

/// Downloads what the start-up screens themselves need, without asking.
class PreloadState : public StartupStage<PreloadState, LoadingState, 300> {
public:
    PreloadState() : StartupStage(0.25f) {}

protected:
    void OnEnter() override;
    void OnExecute() override;

private:
    void StartDownload();

    Ptr<FileDownload> m_download;
};

/// Stops the start-up for good when the server no longer accepts this version.
class VersionCheckState : public StartupStage<VersionCheckState, StateTree, 400> {
protected:
    void OnEnter() override;
};

/// Downloads the content that is missing or outdated, once the player has agreed to its size.
class DownloadState : public StartupStage<DownloadState, LoadingState, 100> {
public:
    DownloadState() : StartupStage(1) {}

    std::optional<std::string> GetStateIDForAnalytics() const override { return "DownloadState"; }

protected:
    void OnEnter() override;
    void OnExecute() override;

private:
    void StartDownload();

    Ptr<FileDownload> m_download;
    int64_t m_totalBytes = 0;
};

/// Opens the asset catalog and its content scene.
class AddressableInitAndLoadState : public StartupStage<AddressableInitAndLoadState, LoadingState, 200> {
public:
    AddressableInitAndLoadState() : StartupStage(1) {}

protected:
    void OnEnter() override;
    void OnExecute() override;

private:
    bool m_isComplete = false;
};

}  // namespace Tolvex
