#pragma once

namespace vantry {

/// The bit depths that the application wants of its drawing surface.
struct GLContextAttributes {
    int redBits = 5;
    int greenBits = 6;
    int blueBits = 5;
    int alphaBits = 0;
    int depthBits = 16;
    int stencilBits = 0;
};

/// The program that the shell runs. There is one; creating it makes it the current one.
class Application {
public:
    /// Null until the start hook has created it.
    static Application* current() { return instance; }

    Application() { instance = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() { instance = nullptr; }

    /// Asked first, before there is anything to draw on.
    virtual GLContextAttributes wantedGLContext() const { return {}; }
    /// False ends the process.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

private:
    static inline Application* instance = nullptr;
};

}  // namespace vantry
