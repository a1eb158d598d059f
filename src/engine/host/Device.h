#pragma once

namespace engine {

class Application;

enum class OperatingSystemFamily { OTHER, MAC_OS, WINDOWS, LINUX };

/// Facts about the machine. Under a phone's platform name, they are those of a phone.
class Device {
public:
    Device(const Application& application, std::string locale);

    /// 32 hexadecimal digits, drawn at random once for each data folder. It tells nothing about the machine.
    const std::string& UniqueIdentifier();
    std::string Model() const;
    /// Name and version, such as "Linux 6.1.0".
    std::string OperatingSystem() const;
    engine::OperatingSystemFamily OperatingSystemFamily() const;

    /// A language tag such as "en-US".
    const std::string& Locale() const { return m_locale; }
    /// The language's English name, such as "French" or "ChineseSimplified"; "Unknown" for a rare one.
    std::string SystemLanguage() const;

private:
    const Application& m_application;
    std::string m_locale;
    std::string m_uniqueIdentifier;
};

}  // namespace engine
