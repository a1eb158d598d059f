#pragma once

#include "engine/graphics/device/RenderPass.h"

namespace engine {

class GlDevice;
class SurfacelessContext;

/// Runs passes on the device, and keeps them for as long as there is none. Most runs without a window never ask for a
/// picture, and so never pay for OpenGL.
class PassQueue {
public:
    /// With a window's context current, the device starts at once.
    explicit PassQueue(bool hasWindow);
    ~PassQueue();

    void Submit(RenderPass pass);

    /// Starts the device if need be, and runs the passes that have waited. Throws `IOError` when it cannot start.
    GlDevice& RequireDevice();
    bool HasDevice() const { return m_device != nullptr; }
    size_t PendingCount() const { return m_pending.size(); }
    /// Each time that the device is asked to draw a mesh: a visible draw counts once, twice for a surface that lays
    /// down its depth first, and once more when it casts a shadow in a scene that has one, seen or not.
    uint64_t SubmittedDraws() const { return m_submittedDraws; }
    uint64_t SubmittedTriangles() const { return m_submittedTriangles; }

    /// Frees on the device what nothing refers to any more.
    void CollectGarbage();

private:
    void DropUnobservablePasses();

    std::unique_ptr<SurfacelessContext> m_context;
    std::unique_ptr<GlDevice> m_device;
    std::vector<RenderPass> m_pending;
    size_t m_countAfterLastDrop = 0;
    uint64_t m_submittedDraws = 0;
    uint64_t m_submittedTriangles = 0;
};

}  // namespace engine
