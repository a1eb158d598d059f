#pragma once

#include "engine/scene/Routine.h"

namespace Tolvex {

/// Lets a class that is no behaviour run routines. The scene owns it: hold it by `Weak`, and `Destroy` it when done.
class CoroutineHost : public engine::RoutineHost {
public:
    /// Whether the shared host is made to be kept across scene loads.
    static inline bool DestroyGlobalOnLoad = false;

    /// A host on a new scene object, marked to be kept across scene loads when asked.
    static CoroutineHost& CreateInstance(std::string name, bool dontDestroyOnLoad = false);
    /// The scene's shared host, which is made on first use.
    static CoroutineHost& GetGlobalInstance();
    static CoroutineHost& AttachTo(engine::SceneObject& object, bool dontDestroyOnLoad = false);

    /// This engine runs one scene and never loads another over it, so nothing is lost either way; the mark says what
    /// the host's maker asked for.
    bool KeptAcrossSceneLoads() const { return m_keptAcrossSceneLoads; }

    /// Destroys its scene object, and so ends its routines.
    void Destroy();

private:
    bool m_keptAcrossSceneLoads = false;
};

}  // namespace Tolvex
