#pragma once

namespace engine {

/// The names that `Application::Platform` can answer.
inline constexpr std::string_view PLATFORM_LINUX = "LinuxPlayer";
inline constexpr std::string_view PLATFORM_ANDROID = "Android";
inline constexpr std::string_view PLATFORM_IOS = "IPhonePlayer";

/// What an `Engine` is made from.
struct EngineOptions {
    /// Without a window the clock is stepped, input is injected, and nothing is drawn until a picture is asked for.
    bool windowed = false;
    bool fullScreen = false;
    /// The screen in pixels; for a window, its size at the start.
    int2 size{1280, 720};

    /// Where the player's files go. Empty: the folder named `identifier` in the XDG data folder.
    std::filesystem::path dataFolder;
    /// Where the built content lies. Empty: "content" beside the folder of the running program.
    std::filesystem::path contentFolder;

    std::string productName = "Scrimlands";
    std::string identifier = "scrimlands";
    std::string version = "1.0.0";
    std::string platform{PLATFORM_LINUX};
    /// A language tag such as "de-DE". Empty: that of the environment.
    std::string locale;
    /// None: a different one each time.
    std::optional<uint32_t> randomSeed;
};

}  // namespace engine
