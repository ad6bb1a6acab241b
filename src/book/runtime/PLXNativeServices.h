#pragma once

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"

// The device's services, reached through the app's Java layer. One that is not there gives false, 0 or "".
namespace vantry {

/// The mail composer.
class PLXNativeEmail {
public:
    static bool sendEmail(std::string_view to, std::string_view subject, std::string_view body,
                          std::string_view attachmentPath);
};

/// The torch.
class PLXFlashlight {
public:
    static void switchFlash(bool on);
};

/// How fast the device is being turned.
class PLXGyroscope {
public:
    static void startGyroscope();
    /// Along the screen's axes: turning about the device's y axis moves things along x.
    static Vec2 getData();
    static void stopGyroscope();
};

/// What identifies the device.
class PLXNativeUtils {
public:
    static std::string getIdDevice();
};

}  // namespace vantry
