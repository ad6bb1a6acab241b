#pragma once

#include "platform/desktop/Fingers.h"
#include "platform/desktop/Handset.h"

struct SDL_Window;
union SDL_Event;

namespace vantry {

/// The device's screen on the desktop, with its sound. The mouse is a finger and the arrow keys tilt.
class Window {
public:
    /// Ends the process with one line when there is no display.
    explicit Window(Handset& handset);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Launches the program and runs it until the window is closed.
    void run();

private:
    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindowChange(int change);
    void runFrame(float dt);

    Size getPixelSize() const;
    /// From fractions of the window, origin top left.
    Vec2 toDesign(Vec2 fractions) const;
    Vec2 mouseToDesign(int x, int y) const;

    Handset& handset;
    Fingers fingers{handset.alerts};
    SDL_Window* window;
    bool closed = false;
};

}  // namespace vantry
