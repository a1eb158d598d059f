#pragma once

namespace engine {

/// Small settings by key that outlive the process. Changes are written at the end of their frame.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    bool HasKey(const std::string& key) const { return m_values.contains(key); }

    /// Each answers the fallback when the key is absent, or its value is not of that kind.
    std::string GetString(const std::string& key, std::string fallback = {}) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);

    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the file if anything has changed. A failure is logged.
    void Save();

private:
    std::filesystem::path m_file;
    std::map<std::string, std::string> m_values;
    bool m_changed = false;
};

}  // namespace engine
