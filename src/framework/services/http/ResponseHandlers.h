#pragma once

#include "engine/serialization/Archive.h"
#include "framework/services/http/IHttpRequest.h"

namespace Tolvex {

/// Hands on the body as it came. Either callback may be empty, here and in the handlers below.
class BinaryResponseHandler : public IResponseHandler {
public:
    BinaryResponseHandler(ResponseCallback<Bytes> onSuccess, FailureCallback onFailure)
        : m_onSuccess(std::move(onSuccess)), m_onFailure(std::move(onFailure)) {}

    void OnSuccess(IHttpRequest& request) override;
    void OnFailure(IHttpRequest& request) override;

private:
    ResponseCallback<Bytes> m_onSuccess;
    FailureCallback m_onFailure;
};

enum class BodyEncoding { COMPRESSED_JSON, JSON, BSON };

/// Reads the body as a document. One that cannot be read goes to the failure callback.
class DocumentResponseHandler : public IResponseHandler {
public:
    void OnSuccess(IHttpRequest& request) override;
    void OnFailure(IHttpRequest& request) override;

protected:
    DocumentResponseHandler(BodyEncoding encoding, FailureCallback onFailure)
        : m_encoding(encoding), m_onFailure(std::move(onFailure)) {}

private:
    virtual void Read(engine::Archive& archive) = 0;
    virtual void Deliver() = 0;

    BodyEncoding m_encoding;
    FailureCallback m_onFailure;
};

template <class Response, BodyEncoding ENCODING>
class TypedResponseHandler final : public DocumentResponseHandler {
public:
    /// The answer is read into `response`, which may be of a derived type.
    TypedResponseHandler(ResponseCallback<Response> onSuccess, FailureCallback onFailure,
                         std::shared_ptr<Response> response = std::make_shared<Response>())
        : DocumentResponseHandler(ENCODING, std::move(onFailure)),
          m_onSuccess(std::move(onSuccess)),
          m_response(std::move(response)) {}

private:
    void Read(engine::Archive& archive) override { archive.Value(*m_response); }
    void Deliver() override {
        if (m_onSuccess) m_onSuccess(*m_response);
    }

    ResponseCallback<Response> m_onSuccess;
    std::shared_ptr<Response> m_response;
};

template <class Response>
using CompressedJsonResponseHandler = TypedResponseHandler<Response, BodyEncoding::COMPRESSED_JSON>;
template <class Response>
using JsonResponseHandler = TypedResponseHandler<Response, BodyEncoding::JSON>;
template <class Response>
using BsonResponseHandler = TypedResponseHandler<Response, BodyEncoding::BSON>;

}  // namespace Tolvex
