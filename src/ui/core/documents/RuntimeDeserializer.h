#pragma once

#include "ui/core/documents/DocumentHeader.h"
#include "ui/core/documents/DocumentModel.h"

namespace Pravix {

class TextStyle;

/// Reads the two kinds of UI document, which docs/ui-documents.md describes. A line that cannot be understood is
/// logged and left out, with whatever lies below it.
class RuntimeDeserializer {
public:
    static constexpr int SUPPORTED_VERSION_MIN = 4;
    static constexpr int SUPPORTED_VERSION_MAX = 8;
    /// The deepest level of a layout's tree. Deeper entries are logged and left out: a tree deeper than any screen
    /// needs would overflow the stack of whatever walks it.
    static constexpr int MAX_LEVEL = 100;

    /// Reads a "uia" document; the model is empty when the header is refused. Throws `FormatError` for flags that are
    /// not a digit.
    static AssemblyModel Deserialize(std::string_view data);

    /// Sets the properties that a "tsp" document names. False when the header is refused.
    static bool DeserializeTextStyle(std::string_view data, TextStyle& style);

    /// Whether the header of a document names a format that can be read; nothing is logged.
    static bool IsSupported(std::string_view data);

private:
    explicit RuntimeDeserializer(std::string_view data) : m_lines(data) {}

    static bool IsSupportedVersion(int version) {
        return version >= SUPPORTED_VERSION_MIN && version <= SUPPORTED_VERSION_MAX;
    }

    bool ReadHeader();
    void ReadMetadata();
    void ReadDeclarations();
    void ReadParameter(char key, std::string_view text);
    void ReadHierarchy();

    /// False when the entry is left out.
    bool ReadEntry(std::string_view line, int level);
    void ReadIdentity(std::string_view text, HierarchyData& entry) const;
    std::optional<InstanceData> ReadInstance(char key);
    std::optional<ElementData> ReadElement(std::string_view sids);
    void ReadCollection(char code, ElementData& element);
    void ReadPart(char code, char sid, ElementData& element);
    /// Reads up to and over the closing brace. Without a type the lines are passed over.
    std::vector<PropertyData> ReadObjectBlock(const TypeInfo* type);
    void ReadProperty(std::string_view line, std::type_index type, std::vector<PropertyData>& properties) const;

    /// The name or identifier behind a reference, which is "p" or "c" and a key; empty for an unknown one.
    std::string BoundName(std::string_view reference) const;

    DocumentLines m_lines;
    int m_version = 0;
    AssemblyModel m_model;
};

}  // namespace Pravix
