/*
 * Opens EGL on Mesa's surfaceless platform and makes an OpenGL ES context current with no surface,
 * so drawing must go to framebuffer objects.
 */
#include "engine/graphics/device/SurfacelessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view cause) {
    throw IOError(fmt::format("Cannot draw without a window: {} (EGL error {:#x})", cause, eglGetError()));
}

}  // namespace

// The display stays initialised for the life of the process: loading the driver is the slow part.
SurfacelessContext::SurfacelessContext()
    : m_display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, nullptr, nullptr)) {
        Fail("no graphics driver works without a display");
    }

    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (m_context == EGL_NO_CONTEXT) Fail("the graphics driver has no OpenGL ES 3");
    if (!eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context)) {
        // The destructor does not run after a throwing constructor, so the context is freed here.
        eglDestroyContext(m_display, m_context);
        Fail("the graphics driver needs a surface");
    }
}

SurfacelessContext::~SurfacelessContext() {
    // A context that is still current outlives its destruction, so it is released first, which
    // must happen on the thread that holds it.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
}

}  // namespace engine
