#pragma once

#include "platform/scene/Application.h"

namespace vantry {

/// Sets the engine up for the book, and starts the intro.
class BookApplication : public Application {
public:
    GLContextAttributes wantedGLContext() const override { return {8, 8, 8, 8, 24, 8}; }
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

private:
    static void initPlugins();
};

}  // namespace vantry
