#pragma once

#include <string>

#include "platform/base/Geometry.h"
#include "platform/scene/Application.h"

struct SDL_Window;

/// The one OpenGL ES 2 context, which belongs to the main thread and lasts as long as the process.
namespace vantry::GLContext {

/// Puts the context in a resizable window; call it before anything is drawn or compiled. Null when there is
/// no display, with the reason in `SDL_GetError`.
SDL_Window* openWindow(const std::string& title, Size size, const GLContextAttributes& attributes);

/// Unless there is a context already, makes one that needs no display. Whatever needs the context calls this.
/// Ends the process with one line in the log when the machine has no OpenGL ES at all.
void ensure();

}  // namespace vantry::GLContext
