/*
 * Passes calls for mail, torch, gyroscope and device id straight on to the Java layer and keeps no
 * state of its own. Only the gyroscope reading is rearranged on the way.
 */
#include "book/runtime/PLXNativeServices.h"

#include "platform/java/AppLayer.h"

namespace vantry {

bool PLXNativeEmail::sendEmail(std::string_view to, std::string_view subject, std::string_view body,
                               std::string_view attachmentPath) {
    return Java::sendEmail(to, subject, body, attachmentPath);
}

void PLXFlashlight::switchFlash(bool on) {
    Java::switchFlash(on);
}

void PLXGyroscope::startGyroscope() {
    Java::startGyroscope();
}

Vec2 PLXGyroscope::getData() {
    const float aboutX = Java::getDataX();
    const float aboutY = Java::getDataY();
    Java::getDataZ();  // A reading is all three axes, though nothing moves with this one.
    // Swapped on purpose: readings of 0.2 about x and 0.5 about y come back as (0.5, 0.2).
    return {aboutY, aboutX};
}

void PLXGyroscope::stopGyroscope() {
    Java::stopGyroscope();
}

std::string PLXNativeUtils::getIdDevice() {
    return Java::getIdDevice();
}

}  // namespace vantry
