#pragma once

namespace Pravix {

/// An object that is torn down by a call, while others may still hold it. It overrides `Object::IsDestroyed` too.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    virtual bool IsDestroyed() const = 0;
    /// A second call does nothing.
    virtual void Destroy() = 0;
};

/// For a pointer, `Ptr` or `Weak` to anything destroyable.
template <class Reference>
bool IsNullOrDestroyed(const Reference& target) {
    return !target || target->IsDestroyed();
}

/// Destroys the target if there is one to destroy, and says whether there was.
template <class Reference>
bool TryToDestroy(const Reference& target) {
    if (IsNullOrDestroyed(target)) return false;
    target->Destroy();
    return true;
}

}  // namespace Pravix
