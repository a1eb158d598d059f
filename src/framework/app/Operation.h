#pragma once

namespace Tolvex {

/// Work that is started once and later succeeds or fails. The application keeps it while it runs, so whoever starts it
/// need not; a restart drops it. Listeners that are added after the end hear nothing.
class Operation : public Object {
public:
    /// Throws `InvalidOperationError` the second time.
    void Start();

    bool IsStarted() const { return m_started; }
    bool IsCompleted() const { return m_completed; }
    bool HasFailed() const { return m_hasFailed; }

    Event<> OnSuccess;
    Event<> OnFailure;

protected:
    virtual void OnStart() = 0;

    void OperationSuccess() { Complete(false); }
    void OperationFailure() { Complete(true); }

private:
    void Complete(bool failed);
    /// Runs once the flags are set, before either event.
    virtual void RaiseCompleted() {}

    bool m_started = false;
    bool m_completed = false;
    bool m_hasFailed = false;
};

/// An operation with a result.
template <class Response>
class OperationWith : public Operation {
public:
    /// The default value until it has succeeded.
    const Response& ResponseData() const { return m_responseData; }

    /// Raised for success and failure alike, before their own events.
    Event<OperationWith&> OnCompleted;

protected:
    void OperationSuccess(Response response) {
        m_responseData = std::move(response);
        Operation::OperationSuccess();
    }

private:
    void RaiseCompleted() final { OnCompleted.Raise(*this); }

    Response m_responseData{};
};

}  // namespace Tolvex
