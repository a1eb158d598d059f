#pragma once

#include "engine/EngineOptions.h"
#include "engine/assets/Resources.h"

namespace engine {

/// Facts about the running program, and its pausing and quitting.
class Application {
public:
    explicit Application(const EngineOptions& options) : m_options(options) {}

    const std::string& ProductName() const { return m_options.productName; }
    const std::string& Identifier() const { return m_options.identifier; }
    const std::string& Version() const { return m_options.version; }
    /// 32 hexadecimal digits that stand for this product and version.
    std::string BuildGuid() const;
    std::string EngineVersion() const { return "1.0.0"; }

    /// One of the `PLATFORM_` names.
    const std::string& Platform() const { return m_options.platform; }
    bool IsAndroid() const { return Platform() == PLATFORM_ANDROID; }
    bool IsIos() const { return Platform() == PLATFORM_IOS; }
    bool IsMobilePlatform() const { return IsAndroid() || IsIos(); }

    /// The folder of the player's files. It exists.
    const std::filesystem::path& PersistentDataPath() const { return m_options.dataFolder; }
    /// The folder of the read-only files that ship with the program.
    std::filesystem::path StreamingAssetsPath() const {
        return Resources(m_options.contentFolder).StreamingAssetsFolder();
    }

    /// A paused application, such as one whose window is minimised, runs no frames.
    bool IsPaused() const { return m_paused; }
    void SetPaused(bool paused);
    Event<bool> OnPause;

    bool HasFocus() const { return m_hasFocus; }
    void SetFocus(bool hasFocus);
    Event<bool> OnFocus;

    /// Makes `Engine::Run` return after this frame.
    void Quit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    /// Raised as the engine ends, while all its services still work.
    Event<> OnQuit;

private:
    const EngineOptions& m_options;
    bool m_paused = false;
    bool m_hasFocus = true;
    bool m_quitRequested = false;
};

}  // namespace engine
