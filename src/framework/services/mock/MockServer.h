#pragma once

#include "framework/services/mock/MockServerRequest.h"
#include "framework/services/serialization/JsonConversions.h"

namespace Tolvex {

namespace Mock {

/// One call, as a handler sees it. A handler that answers later keeps a copy.
struct Request {
    Request(MockServerWebRequest& webRequest, float answerDelay);

    Ptr<MockServerWebRequest> clientRequest;
    /// The path of the URL.
    std::string route;
    std::map<std::string, std::string> queryParameters;
    float delay;
    float delayTimer = 0;
};

}  // namespace Mock

struct BackendRoute {
    std::string method;
    std::string path;
    std::function<void(const Mock::Request&)> handler;
};

/// The handlers of an application's in-process backend.
class MockServerImplementation : public Object {
public:
    /// Throws `std::invalid_argument` when two routes have one method and path.
    virtual void Start();
    void AddRequest(Mock::Request request) { m_ongoingRequests.push_back(std::move(request)); }
    /// Routes the requests whose delay has passed.
    void Update();
    void Dispose();

protected:
    virtual std::vector<BackendRoute> Routes() = 0;

    static void Response(const Mock::Request& request, Bytes bytes);
    /// Answers with compressed JSON.
    template <class T>
    static void Response(const Mock::Request& request, const T& value) {
        Response(request, JsonConversions::ToCompressedJson(value));
    }
    static void ErrorResponse(const Mock::Request& request, std::string error);

private:
    void Route(const Mock::Request& request);

    std::map<std::pair<std::string, std::string>, std::function<void(const Mock::Request&)>> m_handlersByMethodAndPath;
    std::vector<Mock::Request> m_ongoingRequests;
};

/// Answers the routes that are sent with `ForceMockServer`. Its owner updates it once a frame.
class MockServer : public Object {
public:
    static constexpr float REQUEST_DELAY = 0.2f;

    void Start(Ptr<MockServerImplementation> implementation);
    void Update() { m_implementation->Update(); }
    void Dispose();

    MockServerImplementation* Implementation() const { return m_implementation.Get(); }

private:
    Ptr<MockServerImplementation> m_implementation;
};

}  // namespace Tolvex
