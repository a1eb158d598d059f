#pragma once

namespace Tolvex {

class ILoginResponse;
class ManagerList;

/// Base of every long-lived service. It joins the current `ManagerList` when it is constructed, which owns it from
/// then until it is disposed.
class Manager : public Object {
public:
    ~Manager() override;

    /// Throws `InvalidOperationError` the second time.
    void Dispose();
    bool IsDisposed() const { return m_isDisposed; }
    bool IsDestroyed() const override { return m_isDisposed; }

protected:
    Manager();

    /// Runs while every manager that was created earlier still exists.
    virtual void OnDispose() = 0;

private:
    Weak<ManagerList> m_list;
    bool m_isDisposed = false;
};

/// A manager that takes its part of the backend's login response.
class MetaManager : public Manager {
public:
    virtual void ApplyLoginData(const ILoginResponse& loginResponse) = 0;
};

/// An application's managers in the order of their creation. New managers join the newest list that is alive; without
/// one, as in a test of a single manager, they belong to whoever made them.
class ManagerList : public Object {
public:
    ManagerList();

    const std::vector<Ptr<Manager>>& Managers() const { return m_managers; }

    /// The first manager that is a `T`, or null.
    template <class T>
    T* GetManager() const {
        for (const Ptr<Manager>& manager : m_managers) {
            if (T* typed = dynamic_cast<T*>(manager.Get())) return typed;
        }
        return nullptr;
    }

    /// Disposes every manager, the newest first. One that throws is reported and does not stop the others.
    void DisposeAll();

private:
    friend class Manager;

    void RegisterManager(Manager& manager) { m_managers.emplace_back(&manager); }
    void UnregisterManager(Manager& manager) { std::erase(m_managers, &manager); }

    std::vector<Ptr<Manager>> m_managers;
};

}  // namespace Tolvex
