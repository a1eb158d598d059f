#pragma once

#include <any>

#include "engine/serialization/EnumNames.h"
#include "engine/serialization/Guid.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/time/DateTime.h"

namespace engine {

struct ArchiveOptions {
    /// Names the kinds of polymorphic members. Without it, only their declared types travel.
    const TypeRegistry* types = nullptr;
    /// Whatever the values of one document need to reach, such as the package that they are written to.
    std::any context;
};

/// Reads or writes one value of a document. A type lists its fields once, for both directions:
///
///     void Serialize(Archive& archive) { archive("name", name)("sport", sport); }
///
/// An empty `optional` or `shared_ptr` is left out. A member that is absent or null keeps its value, an unknown one
/// is skipped, and a collection is replaced, not merged. A wrong value raises `FormatError` with its path.
/// A type that cannot have the method, or is no JSON object, has a function `SerializeValue(Archive&, T&)` in its
/// namespace, which calls `Value` or lists fields. In a header, declare `Serialize` and define it in the .cpp.
class Archive {
public:
    /// `Write` and `Read` below make archives; these are for code that has erased the value's type.
    static Archive Writer(Json& node, const ArchiveOptions& options) { return {node, options, false}; }
    static Archive Reader(const Json& node, const ArchiveOptions& options) {
        return {const_cast<Json&>(node), options, true};
    }

    bool IsReading() const { return m_reading; }
    bool IsWriting() const { return !m_reading; }
    const ArchiveOptions& Options() const { return m_options; }
    /// The value being read, or what has been written so far.
    const Json& Node() const { return m_node; }

    /// A member of this object.
    template <class T>
    Archive& operator()(std::string_view key, T& value) {
        if (IsReading() || !IsAbsent(value)) VisitMember(key, VisitorOf(value));
        return *this;
    }

    /// Refuses the value being read.
    [[noreturn]] void Fail(std::string_view reason) const;

    void Value(bool& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(DateTime& value);
    void Value(Guid& value);
    void Value(Json& value);
    /// Vectors and rotations are objects with the members x, y, z and w.
    void Value(float2& value);
    void Value(float3& value);
    void Value(float4& value);
    void Value(int2& value);
    void Value(int3& value);
    void Value(quaternion& value);

    template <class T>
    void Value(T& value) {
        if constexpr (std::is_integral_v<T>) {
            using Limits = std::numeric_limits<T>;
            Assign(value, T(Integer(int64_t(value), Limits::min(), std::min<uint64_t>(Limits::max(), INT64_MAX))));
        } else if constexpr (std::is_enum_v<T>) {
            Assign(value, T(Enumerator(int64_t(value), EnumTableOf(value))));
        } else if constexpr (requires { value.Serialize(*this); }) {
            BeginObject();
            value.Serialize(*this);
        } else {
            SerializeValue(*this, value);
        }
    }

    template <class T>
    void Value(std::optional<T>& value) {
        if (IsReading()) value.emplace();
        if (value) Value(*value);
    }

    template <class T>
    void Value(std::shared_ptr<T>& value) {
        if (IsReading()) value = Create<T>();
        if (!value) return;
        if constexpr (std::is_base_of_v<Serializable, T>) {
            if (IsWriting() && typeid(*value) != typeid(T)) WriteTypeName(typeid(*value));
        }
        Value(*value);
    }

    template <class T>
    void Value(std::vector<T>& values) {
        const size_t count = BeginArray(values.size());
        if (IsReading()) values = std::vector<T>(count);
        for (size_t i = 0; i < count; ++i) VisitElement(i, VisitorOf(values[i]));
    }

    template <class T, size_t N>
    void Value(std::array<T, N>& values) {
        if (BeginArray(N) != N) Fail("wrong number of elements");
        for (size_t i = 0; i < N; ++i) VisitElement(i, VisitorOf(values[i]));
    }

    /// Keys are texts, whole numbers, enumerations or identifiers.
    template <class Key, class T, class Order>
    void Value(std::map<Key, T, Order>& values) {
        BeginObject();
        if (IsReading()) {
            values.clear();
            for (size_t i = 0; i < m_node.AsObject().size(); ++i) {
                Key key{};
                ReadKey(i, std::is_integral_v<Key>, VisitorOf(key));
                ReadEntry(i, VisitorOf(values[key]));
            }
        } else {
            for (auto& [key, value] : values) WriteEntry(VisitorOf(const_cast<Key&>(key)), VisitorOf(value));
        }
    }

private:
    /// A value with its type erased, so that the walking and the error paths are compiled once.
    struct Visitor {
        void* value;
        void (*visit)(Archive&, void*);
    };

    Archive(Json& node, const ArchiveOptions& options, bool reading)
        : m_node(node), m_options(options), m_reading(reading) {}

    template <class T>
    static Visitor VisitorOf(T& value) {
        return {&value, [](Archive& archive, void* erased) { archive.Value(*static_cast<T*>(erased)); }};
    }

    template <class T>
    static bool IsAbsent(const T&) {
        return false;
    }
    template <class T>
    static bool IsAbsent(const std::optional<T>& value) {
        return !value;
    }
    template <class T>
    static bool IsAbsent(const std::shared_ptr<T>& value) {
        return !value;
    }
    static bool IsAbsent(const Json& value) { return value.IsNull(); }

    // Writing must not touch the value, which may be const.
    template <class T>
    void Assign(T& value, T read) const {
        if (IsReading()) value = read;
    }

    template <class T>
    std::shared_ptr<T> Create() const {
        if constexpr (std::is_base_of_v<Serializable, T>) {
            if (const std::shared_ptr<Serializable> named = CreateNamedType()) {
                if (auto typed = std::dynamic_pointer_cast<T>(named)) return typed;
                Fail("\"$type\" names a type of another family");
            }
        }
        if constexpr (std::is_abstract_v<T>) {
            Fail("\"$type\" is missing");
        } else {
            return std::make_shared<T>();
        }
    }

    int64_t Integer(int64_t value, int64_t minimum, int64_t maximum);
    int64_t Enumerator(int64_t value, const EnumTable& table);
    void BeginObject();
    size_t BeginArray(size_t count);
    void VisitMember(std::string_view key, Visitor visitor);
    void VisitElement(size_t index, Visitor visitor);
    void ReadKey(size_t index, bool numeric, Visitor visitor);
    void ReadEntry(size_t index, Visitor visitor);
    void WriteEntry(Visitor key, Visitor value);
    void Descend(Json& node, std::string_view key, size_t index, Visitor visitor) const;
    void WriteTypeName(std::type_index type);
    std::shared_ptr<Serializable> CreateNamedType() const;
    std::string Path() const;

    Json& m_node;
    const ArchiveOptions& m_options;
    bool m_reading;

    // Where this value lies in its parent: under a key, or else at an index.
    const Archive* m_parent = nullptr;
    std::string_view m_key;
    size_t m_index = 0;
};

/// The document of a value. Go on with `ToString` or `ToBson`.
template <class T>
Json Write(const T& value, const ArchiveOptions& options = {}) {
    Json document;
    Archive::Writer(document, options).Value(const_cast<T&>(value));
    return document;
}

/// Fills an existing value from a document. Raises `FormatError`.
template <class T>
void ReadInto(const Json& document, T& value, const ArchiveOptions& options = {}) {
    Archive::Reader(document, options).Value(value);
}

/// A new value from a document, as in `Read<Mail>(Json::Parse(text))`. Raises `FormatError`.
template <class T>
T Read(const Json& document, const ArchiveOptions& options = {}) {
    T value{};
    ReadInto(document, value, options);
    return value;
}

}  // namespace engine
