#pragma once

#include "engine/scene/Routine.h"

namespace Tolvex {

/// Lets a class that is no behaviour run routines. The scene owns it: hold it by `Weak`, and `Destroy` it when done.
class CoroutineHost : public engine::RoutineHost {
public:
    /// A host on a new scene object.
    static CoroutineHost& CreateInstance(std::string name);
    /// The scene's shared host, which is made on first use.
    static CoroutineHost& GetGlobalInstance();
    static CoroutineHost& AttachTo(engine::SceneObject& object);

    /// Destroys its scene object, and so ends its routines.
    void Destroy();
};

}  // namespace Tolvex
