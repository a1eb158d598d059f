/*
 * Moves values between C++ objects and a JSON tree, with the same calls for both directions. An
 * archive stands for one node: when writing it fills the node, when reading it checks the node's
 * kind and takes the value from it. Members, elements and map entries are reached through Descend,
 * which gives the visitor a child archive for the nested node. Children point back to their
 * parents, and from that chain an error message gets the path of the faulty value.
 */
#include "engine/serialization/Archive.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view TYPE_KEY = "$type";

/// A value that travels as the text that `format` gives and `parse` reads.
template <class T, class Format, class Parse>
void ValueAsText(Archive& archive, T& value, Format format, Parse parse, std::string_view expected) {
    std::string text = archive.IsWriting() ? std::invoke(format, value) : "";
    archive.Value(text);
    // When writing, the text is already in the node. When reading, the value is assigned only
    // after parsing has succeeded.
    if (archive.IsWriting()) return;
    const std::optional<T> parsed = parse(text);
    if (!parsed) archive.Fail(expected);
    value = *parsed;
}

}  // namespace

void Archive::Fail(std::string_view reason) const {
    throw FormatError(fmt::format("{}: {}", Path(), reason));
}

// Built from the root down, as in "$.children[2].name". An empty key marks an array element, which
// is shown by its index.
std::string Archive::Path() const {
    if (!m_parent) return "$";
    return m_parent->Path() + (m_key.empty() ? fmt::format("[{}]", m_index) : fmt::format(".{}", m_key));
}

void Archive::Value(bool& value) {
    if (IsWriting()) m_node = value;
    if (!m_node.IsBool()) Fail("expected true or false");
    Assign(value, m_node.AsBool());
}

void Archive::Value(double& value) {
    if (IsWriting()) m_node = value;
    if (!m_node.IsNumber()) Fail("expected a number");
    Assign(value, m_node.AsNumber());
}

void Archive::Value(float& value) {
    if (IsWriting()) {
        m_node = value;
        return;
    }
    double wide = 0;
    Value(wide);
    // A number may fit a double but not a float: 1e39 is above the largest float, about 3.4e38,
    // and becomes infinite here.
    if (!std::isfinite(float(wide))) Fail("number out of range");
    value = float(wide);
}

void Archive::Value(std::string& value) {
    if (IsWriting()) {
        m_node = value;
        return;
    }
    if (!m_node.IsString()) Fail("expected a text");
    value = m_node.AsString();
}

void Archive::Value(DateTime& value) {
    ValueAsText(*this, value, ToIso8601, ParseIso8601, "expected an ISO 8601 date");
}

void Archive::Value(Guid& value) {
    ValueAsText(*this, value, &Guid::ToString, Guid::Parse, "expected a GUID");
}

// Copies the node whole and unchecked, so that its content can be interpreted later.
void Archive::Value(Json& value) {
    if (IsReading()) {
        value = m_node;
    } else {
        m_node = value;
    }
}

void Archive::Value(float2& value) {
    (*this)("x", value.x)("y", value.y);
}

void Archive::Value(float3& value) {
    (*this)("x", value.x)("y", value.y)("z", value.z);
}

void Archive::Value(float4& value) {
    (*this)("x", value.x)("y", value.y)("z", value.z)("w", value.w);
}

void Archive::Value(int2& value) {
    (*this)("x", value.x)("y", value.y);
}

void Archive::Value(int3& value) {
    (*this)("x", value.x)("y", value.y)("z", value.z);
}

void Archive::Value(quaternion& value) {
    (*this)("x", value.x)("y", value.y)("z", value.z)("w", value.w);
}

// Works in 64 bits for the narrower integer types; the caller passes the limits. With limits 0 and
// 255, reading 300 fails instead of wrapping. The limits are not applied when writing.
int64_t Archive::Integer(int64_t value, int64_t minimum, int64_t maximum) {
    if (IsWriting()) {
        m_node = value;
        return value;
    }
    try {
        value = m_node.AsInteger();
    } catch (const FormatError& error) {
        // Raised again through Fail, which adds the path.
        Fail(error.what());
    }
    if (value < minimum || value > maximum) Fail("number out of range");
    return value;
}

int64_t Archive::Enumerator(int64_t value, const EnumTable& table) {
    if (IsWriting()) {
        m_node = table.NameOf(value);
        return value;
    }
    if (!m_node.IsString() && !m_node.IsInteger()) Fail("expected a name");
    // A number is handed to the table as its text, 3 as "3", so the table alone decides what is
    // valid.
    const std::optional<int64_t> parsed = table.Parse(m_node.IsString() ? m_node.AsString() : m_node.ToString());
    if (!parsed) Fail("unknown name " + m_node.ToString());
    return *parsed;
}

void Archive::BeginObject() {
    // Only a null node is replaced. VisitMember comes through here for each member, and those
    // written before must stay.
    if (IsWriting() && m_node.IsNull()) m_node = Json::Members();
    if (!m_node.IsObject()) Fail("expected an object");
}

// When writing, makes room for the elements, which VisitElement then fills by index. When reading,
// the count passed in is ignored and the array's own size is returned.
size_t Archive::BeginArray(size_t count) {
    if (IsWriting()) m_node = Json::Array(count);
    if (!m_node.IsArray()) Fail("expected an array");
    return m_node.AsArray().size();
}

void Archive::VisitMember(std::string_view key, Visitor visitor) {
    BeginObject();
    const Json* member = IsReading() ? m_node.Find(key) : &m_node.Set(key, {});
    // A member that is absent in reading is not visited, so its target keeps the value it had. The
    // cast is needed because a child archive takes a mutable node; the Value methods change it
    // only when writing.
    if (member) Descend(const_cast<Json&>(*member), key, 0, visitor);
}

void Archive::VisitElement(size_t index, Visitor visitor) {
    Descend(m_node.AsArray()[index], {}, index, visitor);
}

void Archive::ReadKey(size_t index, bool numeric, Visitor visitor) {
    const std::string& text = m_node.AsObject()[index].first;
    const char* end = text.data() + text.size();
    int64_t number = 0;
    const auto parsed = std::from_chars(text.data(), end, number);
    // JSON keys are texts, so a numeric key is turned back into a number if the whole text is one
    // that fits 64 bits. "12" gives 12, while "12a" stays a text.
    Json key = numeric && parsed.ec == std::errc() && parsed.ptr == end ? Json(number) : Json(text);
    Descend(key, text, index, visitor);
}

void Archive::ReadEntry(size_t index, Visitor visitor) {
    auto& [key, value] = m_node.AsObject()[index];
    Descend(value, key, index, visitor);
}

void Archive::WriteEntry(Visitor key, Visitor value) {
    Json name;
    // The key is written to a node of its own first, because it may come out as a number, which
    // then becomes the member's name as text: 12 turns into "12".
    Descend(name, {}, 0, key);
    auto& member = m_node.AsObject().emplace_back(name.IsString() ? name.AsString() : name.ToString(), Json());
    Descend(member.second, member.first, 0, value);
}

void Archive::Descend(Json& node, std::string_view key, size_t index, Visitor visitor) const {
    // In reading, null counts as absent: the visitor is not called and the target stays as it was.
    if (IsReading() && node.IsNull()) return;
    // The child lives only for this visit and borrows its parent, so a visitor must not keep it.
    Archive child(node, m_options, m_reading);
    child.m_parent = this;
    child.m_key = key;
    child.m_index = index;
    visitor.visit(child, visitor.value);
}

void Archive::WriteTypeName(std::type_index type) {
    if (!m_options.types) return;
    const std::string* name = m_options.types->NameOf(type);
    // An unregistered type is a mistake in the program, not in the data, hence not a FormatError.
    if (!name) throw InvalidOperationError(fmt::format("{}: type {} has no registered name", Path(), type.name()));
    m_node.Set(TYPE_KEY, *name);
}

// Null means that the node names no type or that there is no registry, and leaves the choice to
// the caller. A name that is not a text or is not registered fails.
std::shared_ptr<Serializable> Archive::CreateNamedType() const {
    const Json& name = m_node[TYPE_KEY];
    if (name.IsNull() || !m_options.types) return nullptr;
    const TypeRegistry::Entry* entry = name.IsString() ? m_options.types->Find(name.AsString()) : nullptr;
    if (!entry) Fail("unknown \"$type\" " + name.ToString());
    return entry->create();
}

}  // namespace engine
