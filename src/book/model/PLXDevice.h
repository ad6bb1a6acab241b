#pragma once

#include <string>

namespace vantry {

/// The device class, on which every tablet/phone pair of values hangs.
class PLXDevice {
public:
    /// "ipad" for a tablet, "iphone" for a phone. Decided at the first call.
    static const std::string& getCurrentDevice();

private:
    static inline std::string _device;
};

/// A value that differs between tablets and phones. It reads as the one for this device.
template <class T>
struct PerDevice {
    T tablet;
    T phone;

    T get() const { return PLXDevice::getCurrentDevice() == "ipad" ? tablet : phone; }
    operator T() const { return get(); }
};

}  // namespace vantry
