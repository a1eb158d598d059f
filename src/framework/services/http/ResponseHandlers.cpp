/*
 * Turns the body of an answered request into what a callback takes. A binary answer is copied out
 * as bytes; a document is decoded by its encoding, read by the derived class in `Read` and then
 * handed on in `Deliver`. A failed request and an unreadable document both end in the failure
 * callback.
 */
#include "framework/services/http/ResponseHandlers.h"

#include "framework/services/serialization/JsonConversions.h"

namespace Tolvex {

void BinaryResponseHandler::OnSuccess(IHttpRequest& request) {
    const ByteSpan body = request.ResponseContent();
    if (m_onSuccess) m_onSuccess(Bytes(body.begin(), body.end()));
}

void BinaryResponseHandler::OnFailure(IHttpRequest& request) {
    if (m_onFailure) m_onFailure(request);
}

static engine::Json Decode(ByteSpan body, BodyEncoding encoding) {
    if (encoding == BodyEncoding::BSON) return engine::Json::FromBson(body);
    if (encoding == BodyEncoding::JSON) return engine::Json::Parse(AsText(body));
    return engine::Json::Parse(ZipUtils::DecompressString(body));
}

void DocumentResponseHandler::OnSuccess(IHttpRequest& request) {
    const auto tryRead = m_encoding == BodyEncoding::BSON ? BsonConversions::TryRead : JsonConversions::TryRead;
    const bool understood = tryRead([&] {
        const engine::Json document = Decode(request.ResponseContent(), m_encoding);
        const engine::ArchiveOptions options{SerializationManager::CurrentTypes()};
        engine::Archive archive = engine::Archive::Reader(document, options);
        Read(archive);
    });
    // Kept outside `tryRead`, so that an exception from the success callback is not taken for an
    // unreadable answer.
    if (understood) return Deliver();
    // An empty answer handed to the success callback would pass a failure off as a success.
    request.Reject("The answer could not be read");
    // The rejection comes first, so that the callback finds its reason in `Error`.
    OnFailure(request);
}

void DocumentResponseHandler::OnFailure(IHttpRequest& request) {
    if (m_onFailure) m_onFailure(request);
}

}  // namespace Tolvex
