/*
 * The process's single OpenGL ES 2 context is made in one of two ways: by `openWindow` in a
 * resizable window, or by `ensure` in a hidden one that needs no display. Both request the
 * attributes first and then create window and context together. Once the context exists, `ensure`
 * returns at once and `openWindow` gives null.
 */
#include "platform/render/GLContext.h"

#include <cstdlib>

#include <SDL.h>

#include "platform/base/Log.h"

namespace vantry::GLContext {
namespace {

SDL_GLContext context = nullptr;

// SDL uses these values when it creates the window and the context, so they must be set before
// either.
void request(const GLContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

SDL_Window* createWithContext(const char* title, Size size, Uint32 flags) {
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    return context ? window : nullptr;
}

/// With no display, SDL falls back on drivers that show nothing.
bool hasDisplay() {
    // SDL has a current driver only once its video subsystem is running, so this may be asked only
    // after a successful init.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return true;
    // The init itself succeeded, so the reason has to be put where `SDL_GetError` finds it.
    SDL_SetError("no display");
    return false;
}

}  // namespace

SDL_Window* openWindow(const std::string& title, Size size, const GLContextAttributes& attributes) {
    if (!verify(!context, "The window must be opened before anything is drawn")) return nullptr;
    // The drawing calls are linked against the GLES library, which goes with EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasDisplay()) return nullptr;
    request(attributes);
    return createWithContext(title.c_str(), size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void ensure() {
    if (context) return;
    // Override priority outranks a driver named in the environment. The hint counts only if it is
    // set before the video subsystem starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so it must not turn signals into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        request({});
        if (createWithContext("", {1, 1}, SDL_WINDOW_HIDDEN)) return;
    }
    logLine("Cannot draw: no OpenGL ES 2 context (%s)", SDL_GetError());
    // Leaves at once, without running static destructors or exit handlers.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace vantry::GLContext
