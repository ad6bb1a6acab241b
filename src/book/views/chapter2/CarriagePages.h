#pragma once

// What the carriage knows of the two pages that place it.

namespace vantry {

/// The page that the carriage drives into.
class CarriageArrivalPage {
public:
    /// Cleared by whoever starts the drive-in.
    bool waitingForCarriage = true;
    /// Set by the carriage when it has come to rest.
    bool zoomEnabled = false;

protected:
    ~CarriageArrivalPage() = default;
};

/// The page whose dialogs the carriage acts out.
class CarriageDialogPage {
public:
    /// Runs the next step, if one may start.
    virtual void initAnimation() = 0;

protected:
    ~CarriageDialogPage() = default;
};

}  // namespace vantry
