#pragma once

#include "platform/desktop/Alerts.h"
#include "platform/desktop/Options.h"

namespace vantry {

class Surface;

/// The simulated phone or tablet: it takes the program through its life and stands in for the Java layer.
/// A window or the control channel holds it in its hands.
class Handset {
public:
    /// The gyroscope's reading: how fast the device turns about each of its axes.
    struct Tilt {
        float x = 0;
        float y = 0;
        float z = 0;
    };

    /// Calls the start hook.
    explicit Handset(const Options& options);
    Handset(const Handset&) = delete;
    Handset& operator=(const Handset&) = delete;
    ~Handset();

    /// Leaves the program's first scene running.
    void launch();
    void enterBackground();
    void enterForeground();
    bool isInForeground() const { return inForeground; }

    /// The stage, and any alert over it.
    void draw(Surface& surface);

    Tilt tilt;
    Alerts alerts;

private:
    void provideJavaLayer(bool withDesktopHandlers);

    bool inForeground = true;
};

}  // namespace vantry
