#pragma once

namespace engine {

/// An OpenGL ES 3 context that needs no display. It is current for as long as it exists.
class SurfacelessContext {
public:
    /// Throws `IOError` when there is none to be had.
    SurfacelessContext();
    SurfacelessContext(const SurfacelessContext&) = delete;
    SurfacelessContext& operator=(const SurfacelessContext&) = delete;
    ~SurfacelessContext();

private:
    void* m_display = nullptr;
    void* m_context = nullptr;
};

}  // namespace engine
