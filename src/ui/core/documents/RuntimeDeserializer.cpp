/*
 * Builds an `AssemblyModel`, or fills a `TextStyle`, in one forward pass over a document's lines.
 * For a layout the steps must follow the document's order: header, metadata up to `$`,
 * declarations up to the first `!`, then the tree, whose entries look up what the declarations
 * stored. The readers share `m_lines`, so each must consume exactly the lines of its own part,
 * even when it discards them. `m_version`, set by the header, decides how the guid of an entry is
 * found.
 */
#include "ui/core/documents/RuntimeDeserializer.h"

#include "foundation/text/Utf.h"
#include "ui/core/bindings/TypeTable.h"
#include "ui/core/bindings/ValueText.h"
#include "ui/core/diagnostics/D.h"
#include "ui/core/values/Extensions.h"
#include "ui/elements/layout/Layout.h"
#include "ui/elements/layout/Ruler.h"
#include "ui/elements/text/TextStyle.h"

namespace Pravix {

namespace {

constexpr int FIRST_FORMAT_WITH_ELEMENT_GUIDS = 8;

// An entry's line is "!", three characters that say what it is, its flags, and then its name.
constexpr size_t FLAGS_POSITION = 4;

// Gives 0 past the end, so a short line fails a comparison with a character without a separate
// length check.
char At(std::string_view line, size_t position) {
    return position < line.size() ? line[position] : '\0';
}

// `substr` throws for a position past the end; the clamp gives an empty view there.
std::string_view From(std::string_view line, size_t position) {
    return line.substr(std::min(position, line.size()));
}

/// The length of the type at the front of a text: one character, or up to the bracket that closes the first.
size_t TypeLength(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A plain character leaves the depth at 0 and returns 1 at once. For "[a[b]]x" the depth
        // runs 1, 1, 2, 2, 1, 0, which returns 6. When a bracket is never closed, the whole text
        // counts as the type.
        depth += (text[i] == '[') - (text[i] == ']');
        if (depth <= 0) return i + 1;
    }
    return text.size();
}

/// The type at the front of a text; null, after an error, for an unknown one.
const TypeInfo* ReadType(std::string_view text) {
    if (text.starts_with('[')) return SerializeUtils::ParseType(text.substr(0, TypeLength(text)));
    const TypeInfo* type = TypeTable::Default().SidToType(At(text, 0));
    if (!type) D::E(fmt::format("Type missing : {}", text.substr(0, 1)));
    return type;
}

/// The same, for a place where only a `base` will do.
const TypeInfo* ReadType(std::string_view text, std::type_index base) {
    const TypeInfo* type = ReadType(text);
    // A null goes straight back, as its error is logged already and there is no type to test.
    if (!type || type->CanMake(base)) return type;
    D::E(fmt::format("Type {} is not compatible with type {}.", type->fullName, TypeInfo(base).fullName));
    return nullptr;
}

}  // namespace

AssemblyModel RuntimeDeserializer::Deserialize(std::string_view data) {
    RuntimeDeserializer reader(data);
    if (!reader.ReadHeader()) return {};
    reader.ReadMetadata();
    reader.ReadDeclarations();
    reader.ReadHierarchy();
    // The model is a member, so without the move the return would copy its tables and the whole
    // tree.
    return std::move(reader.m_model);
}

bool RuntimeDeserializer::DeserializeTextStyle(std::string_view data, TextStyle& style) {
    RuntimeDeserializer reader(data);
    if (!reader.ReadHeader()) return false;
    while (!reader.m_lines.AtEnd()) {
        const std::string_view line = reader.m_lines.Read();
        // A colon in second place also proves that the line has two characters, which `line[0]`
        // and `substr(2)` rely on.
        if (At(line, 1) != ':') continue;
        if (const auto property = PropertyData::Create(typeid(TextStyle), line[0], line.substr(2))) {
            property->ApplyValue(&style);
        }
    }
    return true;
}

bool RuntimeDeserializer::IsSupported(std::string_view data) {
    return IsSupportedVersion(SerializeUtils::ParseVersion(DocumentLines(data).Read()));
}

bool RuntimeDeserializer::ReadHeader() {
    m_version = SerializeUtils::ParseVersion(m_lines.Read());
    if (IsSupportedVersion(m_version)) return true;
    D::E(m_version == 0
             ? "Failed to parse version. Serialized file is corrupted!"
             : fmt::format("Serialized file version is not supported! Supported versions: {}-{}. File version: {}.",
                           SUPPORTED_VERSION_MIN, SUPPORTED_VERSION_MAX, m_version));
    return false;
}

void RuntimeDeserializer::ReadMetadata() {
    while (!m_lines.AtEnd() && m_lines.Peek() != '$') {
        const std::string_view line = m_lines.Read();
        const size_t equals = line.find('=');
        if (equals == line.npos || equals == 0) continue;
        // A later line with the same key replaces the earlier one here, whereas
        // `ParseAssemblyMetadata` throws.
        m_model.metadata[std::string(line.substr(0, equals))] = line.substr(equals + 1);
    }
}

void RuntimeDeserializer::ReadDeclarations() {
    // The `$` line itself is the first to come through this loop, and is passed over because it
    // matches none of the letters. For a repeated key, `emplace` keeps the first declaration.
    while (!m_lines.AtEnd() && m_lines.Peek() != '!') {
        const std::string_view line = m_lines.Read();
        if (line.size() < 2) continue;
        if (line[0] == 'a') m_model.subassemblies.emplace(line[1], line.substr(2));
        if (line[0] == 'c') m_model.configs.emplace(line[1], line.substr(2));
        if (line[0] == 'p') ReadParameter(line[1], line.substr(2));
    }
}

void RuntimeDeserializer::ReadParameter(char key, std::string_view text) {
    // The type is checked but not stored, and an unknown one drops the parameter. After a type of
    // one character, "xTitle=Hi" leaves "Title=Hi", which gives the name "Title" and the default
    // "Hi". Without an equals sign the default is empty.
    if (!ReadType(text)) return;
    text.remove_prefix(TypeLength(text));
    const std::string_view name = text.substr(0, text.find('='));
    m_model.parameters.emplace(key, ParameterData{std::string(name), std::string(From(text, name.size() + 1))});
}

void RuntimeDeserializer::ReadHierarchy() {
    int level = 0;
    // The deepest level at which an entry has a parent that was kept.
    int deepest = 0;
    while (!m_lines.AtEnd()) {
        const char first = m_lines.Peek();
        // Level marks are single characters and not lines, so ">>!" goes down two levels before
        // the entry. They are counted below dropped entries too, or the level of everything after
        // those would be wrong.
        if (first == '>' || first == '<') {
            level = first == '>' ? level + 1 : std::max(level - 1, 0);
            m_lines.SkipCharacter();
            continue;
        }
        const std::string_view line = m_lines.Read();
        // An entry dropped at level 2 leaves `deepest` at 2, so its children at level 3 are
        // skipped until an entry at level 2 or less is kept. Lines that a dropped entry left
        // unread end here as well, as they do not start with `!`.
        if (first != '!' || level > deepest) continue;
        if (level > MAX_LEVEL) {
            D::E(fmt::format("A layout cannot nest deeper than {} levels: {}", MAX_LEVEL, line));
            // What lies below this entry is then skipped without an error of its own.
            deepest = level;
            continue;
        }
        deepest = ReadEntry(line, level) ? level + 1 : level;
    }
}

bool RuntimeDeserializer::ReadEntry(std::string_view line, int level) {
    HierarchyData entry;
    entry.level = level;
    // The flags come first for a reason: a line that ends before them gives 0 here, which is not a
    // digit and so throws. The fixed positions 1 to 3 used below are therefore within the line.
    entry.flags = static_cast<ElementFlag>(SerializeUtils::CharToNumber(At(line, FLAGS_POSITION)));
    if (Extensions::HasFlags(entry.flags, ElementFlag::IGNORE)) return false;

    // Generic because the two readers return different optionals. Reading the content moves
    // `m_lines` on, but `line` is a view into the document and can still be used for the identity
    // afterwards.
    const auto keep = [&](auto content) {
        if (!content) return false;
        entry.content = std::move(*content);
        ReadIdentity(line.substr(FLAGS_POSITION + 1), entry);
        m_model.hierarchy.push_back(std::move(entry));
        return true;
    };
    // An embedded document has `@` in second place and its key in the fourth. Otherwise the three
    // characters are the types of the horizontal ruler, the vertical ruler and the layout.
    return line[1] == '@' ? keep(ReadInstance(line[3])) : keep(ReadElement(line.substr(1, 3)));
}

void RuntimeDeserializer::ReadIdentity(std::string_view text, HierarchyData& entry) const {
    // From format 8 on, one character is skipped and the guid runs to the next slash: "/ab/Title"
    // gives the guid "ab" and leaves "Title". In older formats the whole text is the name.
    if (m_version >= FIRST_FORMAT_WITH_ELEMENT_GUIDS) {
        text = From(text, 1);
        entry.guid = text.substr(0, text.find('/'));
        text = From(text, entry.guid.size() + 1);
    }
    // An entry that gets its guid here has a new one at each reading, so such a guid cannot be
    // used to find the entry again later.
    if (entry.guid.empty()) entry.guid = Utils::NewGuid();
    // A single character is what the format has in place of no name.
    if (ToUtf16(text).size() > 1) entry.name = text;
}

std::optional<InstanceData> RuntimeDeserializer::ReadInstance(char key) {
    const auto guid = m_model.subassemblies.find(key);
    if (guid == m_model.subassemblies.end()) {
        D::E(fmt::format("Assembly ID missing: {}", key));
        return {};
    }

    InstanceData instance{guid->second, {}};
    // The block of parameters is optional. Without it the line just peeked at belongs to something
    // else and must stay unread.
    if (m_lines.Peek() != '(') return instance;
    m_lines.Read();
    while (!m_lines.AtEnd() && m_lines.Peek() != ')') {
        const std::string_view line = m_lines.Read();
        // The search starts at 1, so a name has at least one character. The first separator
        // decides, so "title:a@b" is the plain text "a@b" and not a reference.
        const size_t split = line.find_first_of(":@", 1);
        if (split == line.npos) continue;
        const std::string_view rest = line.substr(split + 1);
        const bool bound = line[split] == '@';
        instance.parameters.emplace(Simplify(line.substr(0, split)),
                                    ValueData{bound ? BoundName(rest) : std::string(rest), bound});
    }
    m_lines.Read();
    return instance;
}

std::optional<ElementData> RuntimeDeserializer::ReadElement(std::string_view sids) {
    ElementData element;
    // All three are read before the test, so that every bad type of the entry is logged and not
    // just the first.
    element.hRulerType = ReadType(sids.substr(0, 1), typeid(Ruler));
    element.vRulerType = ReadType(sids.substr(1, 1), typeid(Ruler));
    element.layoutType = ReadType(sids.substr(2, 1), typeid(Layout));
    if (!element.hRulerType || !element.vRulerType || !element.layoutType) return {};

    // Stops in front of the next entry or level mark, which `ReadHierarchy` has to see itself.
    while (!m_lines.AtEnd() && std::string_view("!<>").find(m_lines.Peek()) == std::string_view::npos) {
        const std::string_view line = m_lines.Read();
        const char second = At(line, 1);
        // The second character tells the lines apart: "t:" or "t@" starts a property, "c[" a
        // collection, and "cs{" a part of code `c` and type `s`.
        if (second == ':' || second == '@') {
            ReadProperty(line, typeid(UIElement), element.properties);
        } else if (second == '[') {
            ReadCollection(line[0], element);
        } else if (At(line, 2) == '{') {
            ReadPart(line[0], second, element);
        }
    }
    return element;
}

void RuntimeDeserializer::ReadCollection(char code, ElementData& element) {
    // Without a creator the block is still read to its closing bracket, only with null types.
    // Otherwise its lines would be taken for properties of the element.
    CollectionData collection{TypeFeatures::GetCreate(typeid(UIElement), code), {}};
    for (char number = '0'; !m_lines.AtEnd() && m_lines.Peek() != ']';) {
        const std::string_view line = m_lines.Read();
        if (line.empty()) continue;
        const TypeInfo* type = collection.creator ? ReadType(line, *collection.creator->generic) : nullptr;
        std::vector<PropertyData> properties = ReadObjectBlock(type);
        if (type) collection.objects.push_back({type, number, nullptr, std::move(properties)});
        // The number moves on after a component of unknown type as well, so the ones behind it
        // keep the code of their place in the document.
        number = Extensions::Next(number);
    }
    m_lines.Read();
    if (collection.creator) element.collections.push_back(std::move(collection));
}

void RuntimeDeserializer::ReadPart(char code, char sid, ElementData& element) {
    const ReflectionGetter* getter = TypeFeatures::GetGetter(typeid(UIElement), code);
    // Only a getter that returns a `BindingTarget` leads to an object with properties of its own.
    // For any other the type is null and the block is read and dropped.
    const TypeInfo* type = getter && getter->returnType == typeid(BindingTarget) ? ReadType({&sid, 1}) : nullptr;
    std::vector<PropertyData> properties = ReadObjectBlock(type);
    if (type) element.objects.push_back({type, code, getter, std::move(properties)});
}

std::vector<PropertyData> RuntimeDeserializer::ReadObjectBlock(const TypeInfo* type) {
    std::vector<PropertyData> properties;
    while (!m_lines.AtEnd() && m_lines.Peek() != '}') {
        const std::string_view line = m_lines.Read();
        if (type && (At(line, 1) == ':' || At(line, 1) == '@')) ReadProperty(line, type->type, properties);
    }
    m_lines.Read();
    return properties;
}

void RuntimeDeserializer::ReadProperty(std::string_view line, std::type_index type,
                                       std::vector<PropertyData>& properties) const {
    const bool bound = line[1] == '@';
    std::optional<std::string_view> text;
    // This settles only the starting value. A reference to a parameter starts with that
    // parameter's default text, while one to a configuration binding has no text and so gets the
    // property's default from `Create`.
    if (!bound) {
        text = line.substr(2);
    } else if (At(line, 2) == 'p' && type != typeid(UIElement)) {
        // The element's own properties start at their type's default instead.
        const auto parameter = m_model.parameters.find(At(line, 3));
        if (parameter != m_model.parameters.end()) text = parameter->second.defaultValue;
    }

    std::optional<PropertyData> property = PropertyData::Create(type, line[0], text);
    if (!property) return;
    // For "t@pk" the reference is "pk", and the stored name is what `ApplyValue` later looks for
    // among the caller's values.
    if (bound) property->parameterId = BoundName(line.substr(2));
    properties.push_back(std::move(*property));
}

std::string RuntimeDeserializer::BoundName(std::string_view reference) const {
    const char key = At(reference, 1);
    if (reference.starts_with('c') && m_model.configs.contains(key)) return m_model.configs.at(key);
    if (reference.starts_with('p') && m_model.parameters.contains(key)) return m_model.parameters.at(key).name;
    return {};
}

}  // namespace Pravix
