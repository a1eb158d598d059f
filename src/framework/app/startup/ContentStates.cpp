/*
 * Fetches the version answer, downloads the files it lists, checks the client's version and opens
 * the asset catalog. `FetchVersionState` stores the file list and minimum version in
 * `App::Startup()`, and the preload, version and download states read them there, so it has to
 * succeed before they are entered. Downloads are started in one place and polled in `OnExecute`; a
 * failed one leaves its stage waiting until the retry puts a new download in its place.
 */
#include "framework/app/startup/ContentStates.h"

#include "framework/app/App.h"
#include "framework/app/ServerTime.h"
#include "framework/app/managers/AddressableManager.h"
#include "framework/app/utilities/VersionUtils.h"
#include "framework/services/downloads/FileDownload.h"
#include "framework/services/files/FileOperationResult.h"
#include "framework/services/files/FileUtils.h"
#include "framework/services/http/CoreRoutes.h"

namespace Tolvex {

namespace {

/// As a minimum version, it accepts every client.
constexpr std::string_view ANY_VERSION = "0.0.0";

// Filters a copy, so the shared list stays whole for the other load type.
std::vector<FileResponseData> ListedFiles(FileLoadTypeData loadType) {
    std::vector<FileResponseData> files = App::Startup().files;
    std::erase_if(files, [&](const FileResponseData& file) { return file.loadType != loadType; });
    return files;
}

std::vector<FileResponseData> MissingContent() {
    return FileDownload::FilterFilesToDownload(ListedFiles(FileLoadTypeData::NORMAL));
}

// Starts a download whose failure leads to a prompt. `retry` is expected to call the owner's start
// method again, which stores a fresh download over the failed one.
Ptr<FileDownload> StartOrPrompt(std::vector<FileResponseData> files, State& owner, Action retry) {
    const auto download = New<FileDownload>(std::move(files));
    // The download owns this handler, so it holds the download only weakly: a strong pointer would
    // form a cycle and keep it alive. It is added before `Start`, so that even an immediate
    // failure is seen.
    download->OnFailure.Add(&owner, [retry = std::move(retry), weak = Weak<FileDownload>(download)] {
        // Trying again would find no more room: the player frees some, and starts again.
        if (weak && weak->RanOutOfSpace())
            return App::Instance().PromptFatalError(std::string(FileOperationResult::DISK_FULL));
        App::Instance().PromptConnectionError(retry);
    });
    download->Start();
    return download;
}

// Completion alone is not enough: an operation that has failed gives false even if it also counts
// as completed.
bool HasSucceeded(const Operation& operation) {
    return operation.IsCompleted() && !operation.HasFailed();
}

}  // namespace

void FetchVersionState::OnEnter() {
    StartupStage::OnEnter();
    StartupUI().SetLoadingBarText("Checking version...");
    Send();
}

void FetchVersionState::OnExecute() {
    if (m_request && !m_request->HasErrors()) SetProgress(m_request->DownloadProgress());
}

void FetchVersionState::OnExit() {
    m_request.Reset();
    StartupStage::OnExit();
}

void FetchVersionState::Send() {
    m_request =
        CoreRoutes::VersionCheck({.clientVersion = App::Version(), .platform = App::Platform()},
                                 Bind(this, &FetchVersionState::OnSuccess), Bind(this, &FetchVersionState::OnFailure));
}

// `OnCompleteVersionCheck` runs before the file list and minimum version are stored, so code in it
// must take them from `response`, not from `App::Startup()`. The server time is already set by
// then.
void FetchVersionState::OnSuccess(const VersionCheckResponse& response) {
    Log::AppInfo("Version check OK.");
    App::ServerTime().Set(response.serverTime);
    App::Instance().OnCompleteVersionCheck(response);
    App::Startup().files = response.files;
    App::Startup().minimumClientVersion = response.minimumClientVersion;
    App::AddressableManager().SetCatalogName(response.catalog);
    Finish();
}

void FetchVersionState::OnFailure() {
    Log::AppError("Version check failed.");
    App::Instance().PromptConnectionError(Bind(this, [this] {
        Log::AppError("Retry version check.");
        Send();
    }));
}

void PreloadState::OnEnter() {
    StartupStage::OnEnter();
    StartupUI().SetLoadingBarText("Preloading...");
    StartDownload();
}

// A failed download just returns here in each step, while the prompt waits for the player. Once a
// retry has replaced `m_download`, the same check follows the new one.
void PreloadState::OnExecute() {
    if (!HasSucceeded(*m_download)) return;
    App::Instance().OnCompletePreload();
    Finish();
}

// Hands over every listed preload file, without the filter for missing content that
// `DownloadState` applies.
void PreloadState::StartDownload() {
    m_download = StartOrPrompt(ListedFiles(FileLoadTypeData::PRELOAD), *this, Bind(this, &PreloadState::StartDownload));
}

void VersionCheckState::OnEnter() {
    StartupStage::OnEnter();
    const std::string& current = App::Version();
    const std::string& minimum = App::Startup().minimumClientVersion;
    // Without a real minimum the client is compared with itself, so an empty text or "0.0.0" never
    // makes it outdated.
    const std::string& required = minimum.empty() || minimum == ANY_VERSION ? current : minimum;
    Log::Info("VERSION", "Current version: " + current);
    Log::Info("VERSION", "Required version: " + required);

    const bool outdated = VersionUtils::IsVersionNewer(current, required);
    // An outdated client never finishes this stage, which is what holds the start-up behind the
    // dialog.
    FinishIf(!outdated);
    if (outdated) StartupUI().ShowOldVersionDialog();
}

void DownloadState::OnEnter() {
    StartupStage::OnEnter();
    IStartupUI& ui = StartupUI();
    ui.ShowUI();
    ui.EnableGameLogoSplash();
    ui.EnableLoadingBarContainer();
    ui.EnableLoadingBar();
    // Nothing is fetched yet: the bar starts empty, not at the fill that its layout was drawn with.
    ui.UpdateLoadingBar(0, "...");

    m_totalBytes = 0;
    // Only missing files count towards the size the player is asked about. At 0 bytes there is no
    // question and the stage finishes at once.
    for (const FileResponseData& file : MissingContent()) m_totalBytes += file.size;
    if (m_totalBytes > 0) {
        ui.DisplayDownloadConfirmationPopup(m_totalBytes, Bind(this, &DownloadState::StartDownload));
    } else {
        Finish();
    }
}

void DownloadState::OnExecute() {
    // There is no download until the player agrees, and a failed one must not move the bar while
    // the retry prompt is open.
    if (!m_download || m_download->HasFailed()) return;
    const auto [total, scale] = FileUtils::BytesToScaled(m_totalBytes);
    const std::string totalText = FileUtils::LocalizeScaledBytes(total, scale);
    if (HasSucceeded(*m_download)) {
        StartupUI().UpdateLoadingBar(1, fmt::format("Downloaded {} 100.0 %", totalText));
        App::Instance().OnCompleteDownload();
        Finish();
        return;
    }
    const float progress = m_download->Progress();
    SetProgress(progress);
    // The total's scale is reused so that both amounts show in the same unit. At a progress of
    // 0.256 the text ends in "25.6 %".
    const std::string doneText = FileUtils::LocalizeScaledBytes(total * progress, scale);
    StartupUI().UpdateLoadingBar(progress,
                                 fmt::format("Downloading {} / {} {:.1f} %", doneText, totalText, progress * 100));
}

// Filters the list again on each attempt, so a retry asks only for what is still missing.
void DownloadState::StartDownload() {
    m_download = StartOrPrompt(MissingContent(), *this, Bind(this, &DownloadState::StartDownload));
}

void AddressableInitAndLoadState::OnEnter() {
    StartupStage::OnEnter();
    // Cleared before the load starts, since a callback that came during the call would otherwise
    // be overwritten and the stage would never finish.
    m_isComplete = false;
    App::AddressableManager().InitAndLoad(Bind(this, [this] { m_isComplete = true; }));
    StartupUI().DisableLoadingBarContainer();
    StartupUI().SetLoadingBarText("Initializing and loading...");
}

// The callback only sets a flag; the hook and `Finish` run here, in a step of the state itself.
void AddressableInitAndLoadState::OnExecute() {
    SetProgress(App::AddressableManager().CurrentProgress());
    StartupStage::OnExecute();
    if (!m_isComplete) return;
    App::Instance().OnAddressablesInitialized();
    Finish();
}

}  // namespace Tolvex
