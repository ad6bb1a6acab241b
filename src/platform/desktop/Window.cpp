/*
 * Shows the handset in an SDL window and feeds it input. The loop alternates between draining
 * events and running one frame, paced by the director's interval. Mouse and touch positions both
 * become fractions of the window and then design points before they reach the fingers. Hiding the
 * window sends the handset to the background, where the loop blocks on events and draws nothing.
 */
#include "platform/desktop/Window.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/render/GLContext.h"
#include "platform/render/Surface.h"
#include "platform/scene/Director.h"
#include "platform/sound/SoundOutput.h"

namespace vantry {
namespace {

// The lowest value of the type sets the mouse apart from the finger ids of SDL, which go through
// the same calls.
constexpr Fingers::Pointer mouse = std::numeric_limits<Fingers::Pointer>::min();
/// Radians a second while an arrow key is held: a brisk turn of the wrist.
constexpr float keyTilt = 3;
/// The rest is for the window's title bar.
constexpr float shareOfDesktop = 0.92f;

const View& view() {
    return Director::instance().getView();
}

// Only shrinks, never enlarges. A 1080 by 2400 screen on a usable desktop of 1920 by 1040 gets
// 0.92 * min(1.78, 0.433) = 0.399, so about 431 by 957. If the desktop cannot be measured, the
// size stays as it is.
Size fittedToDesktop(Size screen) {
    SDL_Rect desktop;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return screen;
    return screen *
           std::min(1.0f, shareOfDesktop * std::min(desktop.w / screen.width, desktop.h / screen.height));
}

SDL_Window* openWindow() {
    // Otherwise SDL would report a touch a second time as a mouse event. The hints are set before
    // `fittedToDesktop`, which starts the video subsystem and with it the choice of driver.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Wayland cannot work without that folder, and would say so in the log.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_Window* window = GLContext::openWindow("Vantry", fittedToDesktop(view().getFrameSize()),
                                               Application::current()->wantedGLContext());
    if (!window) giveUp(std::string("no display to open a window on: ") + SDL_GetError());
    return window;
}

/// Turning about the y axis moves things sideways. The picture moves the way the arrow points.
Handset::Tilt tiltOfArrowKeys() {
    // SDL gives 1 for a held key and 0 otherwise, so opposite keys cancel out: up alone gives 3,
    // up and down together 0.
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    return {.x = keyTilt * (held[SDL_SCANCODE_UP] - held[SDL_SCANCODE_DOWN]),
            .y = keyTilt * (held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT])};
}

}  // namespace

Window::Window(Handset& handset) : handset(handset), window(openWindow()) {
    SoundOutput::open();
}

Window::~Window() {
    SoundOutput::close();
}

void Window::run() {
    handset.launch();
    // Read after the launch, so that the time spent launching is not part of the first frame's
    // step.
    double lastFrame = Clock::seconds();
    double due = lastFrame;
    // Events come before the frame and the test, so no frame runs once the window is closed.
    for (handleEvents(); !closed; handleEvents()) {
        const double now = Clock::seconds();
        runFrame(static_cast<float>(now - std::exchange(lastFrame, now)));
        // Some things move by the frame, so a fast monitor must not set the pace.
        due = std::max(due + Director::instance().getAnimationInterval(), now);
        // `due` advances from the last due time, so small oversleeps do not add up. With an
        // interval of 16.7 ms and 5 ms of work this sleeps 11.7 ms. After a late frame `due` falls
        // back to `now`, so missed frames are not made up in a burst, and a negative duration
        // returns at once.
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Clock::seconds()));
    }
    // On a phone no app ends without having gone there first.
    handset.enterBackground();
}

// Finger moves and tilt are handed over before the step, so that the step works with this frame's
// input. The surface is made anew from the current pixel size and so follows a resized window.
void Window::runFrame(float dt) {
    fingers.deliverMoves();
    handset.tilt = tiltOfArrowKeys();
    Director::instance().step(dt);
    Surface surface = Surface::window(getPixelSize());
    handset.draw(surface);
    SDL_GL_SwapWindow(window);
}

/// Does not return while the book is in the background.
void Window::handleEvents() {
    SDL_Event event;
    // The handset's state is asked again for each event, because handling one can change it. In
    // the foreground the loop ends when the queue is empty. In the background it waits for the
    // next event, until one brings the handset back or closes the window.
    while (!closed && (handset.isInForeground() ? SDL_PollEvent(&event) : SDL_WaitEvent(&event)))
        handle(event);
}

void Window::handle(const SDL_Event& event) {
    const auto& button = event.button;
    // SDL gives finger positions as fractions of the window already, while mouse positions are in
    // window units and need `mouseToDesign`.
    const auto& finger = event.tfinger;
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (button.button == SDL_BUTTON_LEFT) fingers.press(mouse, mouseToDesign(button.x, button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (button.button == SDL_BUTTON_LEFT) fingers.release(mouse, mouseToDesign(button.x, button.y));
            break;
        case SDL_MOUSEMOTION: fingers.move(mouse, mouseToDesign(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN: fingers.press(finger.fingerId, toDesign({finger.x, finger.y})); break;
        case SDL_FINGERMOTION: fingers.move(finger.fingerId, toDesign({finger.x, finger.y})); break;
        case SDL_FINGERUP: fingers.release(finger.fingerId, toDesign({finger.x, finger.y})); break;
    }
}

void Window::handleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The touches are cancelled while the handset is still in the foreground, so that none
            // stays down through the pause.
            fingers.cancelAll();
            handset.enterBackground();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: handset.enterForeground(); break;
    }
}

// On a dense display this can be larger than the window size that SDL uses for the mouse.
Size Window::getPixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Undoes the drawing: flips y, since the origin moves to the bottom left, removes the offset of
// the fitted picture, and scales to the pixels of the device. If a frame of 1000 by 2000 fills a
// window of 500 by 1000, then (0.5, 0.25) becomes (250, 750) and then (500, 1500), which the view
// turns into design points.
Vec2 Window::toDesign(Vec2 fractions) const {
    const Size pixels = getPixelSize();
    const Rect screen = Surface::window(pixels).fit(view().getFrameSize());
    const Vec2 inWindow = pixels.toVec2() * Vec2{fractions.x, 1 - fractions.y};
    return view().pixelToDesign((inWindow - screen.origin) *
                                (view().getFrameSize().width / screen.size.width));
}

Vec2 Window::mouseToDesign(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // The half aims at the middle of a unit: in a window 100 wide, x from 0 to 99 gives 0.005 to
    // 0.995.
    return toDesign({(x + 0.5f) / width, (y + 0.5f) / height});
}

}  // namespace vantry
