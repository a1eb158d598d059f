#pragma once

namespace Pravix {

class PravixCore;
class TextStyle;

/// The text style presets of a core, by guid.
class TextStyleManager : public Object {
public:
    explicit TextStyleManager(PravixCore& core);

    /// Reads a "tsp" document. A preset of the same guid is reset and read again, so its users see the new values.
    void AddTextStyle(std::string_view data, std::string_view path = {});

    /// Refuses, with an error, a guid that is taken.
    void AddTextStyle(Ptr<TextStyle> style);

    /// Null for an unknown guid.
    TextStyle* GetTextStyle(std::string_view guid) const;

    /// In the order of their adding.
    const std::vector<Ptr<TextStyle>>& TextStyles() const { return m_textStyles; }

    /// The guid of the document at a resource path.
    std::optional<std::string> PathToGuid(std::string_view path);

    /// Presets stay for the life of the core: this only notes the request.
    void RemoveTextStyle(std::string_view guid);

    void Destroy();

private:
    Weak<PravixCore> m_core;
    std::vector<Ptr<TextStyle>> m_textStyles;
    std::map<std::string, Ptr<TextStyle>, std::less<>> m_idLookup;
    std::map<std::string, std::string, std::less<>> m_pathGuidMap;
};

}  // namespace Pravix
