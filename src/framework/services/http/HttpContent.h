#pragma once

#include "engine/serialization/Json.h"

namespace Tolvex {

/// A request's body: a document, and the way in which it is encoded.
class IHttpContent {
public:
    explicit IHttpContent(engine::Json document) : m_document(std::move(document)) {}
    virtual ~IHttpContent() = default;

    virtual Kandrel::Bytes Bytes() const = 0;
    /// Compact JSON.
    std::string ToString() const { return m_document.ToString(); }

protected:
    engine::Json m_document;
};

class JsonContent : public IHttpContent {
public:
    using IHttpContent::IHttpContent;
    Kandrel::Bytes Bytes() const override { return ToBytes(ToString()); }
};

class CompressedJsonContent : public IHttpContent {
public:
    using IHttpContent::IHttpContent;
    Kandrel::Bytes Bytes() const override;
};

class BsonContent : public IHttpContent {
public:
    using IHttpContent::IHttpContent;
    Kandrel::Bytes Bytes() const override { return m_document.ToBson(); }
};

}  // namespace Tolvex
