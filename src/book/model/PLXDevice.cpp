/*
 * Sorts the device into tablet or phone by its screen diagonal, unless `deviceOverride` names a
 * class, and keeps the answer for later calls.
 */
#include "book/model/PLXDevice.h"

#include "book/app/PLXConstants.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"

namespace vantry {
namespace {

constexpr float smallestTabletInches = 7.0f;

std::string classOfScreen() {
    const Size pixels = Director::instance().getView().getFrameSize();
    // Width and height in inches, then their diagonal: 1600 by 1200 pixels at 200 dpi are 8 by 6
    // inches, which makes 10 and so "ipad".
    const float inches = (pixels.toVec2() / static_cast<float>(Device::getDPI())).length();
    logLine("screen inches %f", inches);
    return inches >= smallestTabletInches ? "ipad" : "iphone";
}

}  // namespace

const std::string& PLXDevice::getCurrentDevice() {
    if (_device.empty()) _device = PLXConstants::deviceOverride;
    if (_device.empty()) _device = classOfScreen();
    return _device;
}

}  // namespace vantry
