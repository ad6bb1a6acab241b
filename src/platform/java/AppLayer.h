#pragma once

#include "platform/java/StaticMethod.h"

/// The static methods of the app's Java layer. The book calls them; on a desktop the shell provides them.
namespace vantry::Java {

/// To, subject, body, attachment path.
inline constexpr StaticMethod<bool(String, String, String, String)> sendEmail{"org/plx/cpp/PLXEmail",
                                                                              "sendEmail"};

inline constexpr StaticMethod<void(bool)> switchFlash{"org/plx/cpp/PLXFlashlight", "SwitchFlash"};

inline constexpr const char* gyroscopeClass = "org/plx/cpp/PLXGyroscope";
inline constexpr StaticMethod<void()> startGyroscope{gyroscopeClass, "startGyroscope"};
inline constexpr StaticMethod<void()> stopGyroscope{gyroscopeClass, "stopGyroscope"};
inline constexpr StaticMethod<float()> getDataX{gyroscopeClass, "getDataX"};
inline constexpr StaticMethod<float()> getDataY{gyroscopeClass, "getDataY"};
inline constexpr StaticMethod<float()> getDataZ{gyroscopeClass, "getDataZ"};

/// Title, message, and the labels of the negative, positive and neutral button. Returns the alert's id.
inline constexpr StaticMethod<std::string(String, String, String, String, String)> showNativeAlert{
    "org/plx/cpp/PLXNativeAlert", "showNativeAlert"};

/// How the Java layer numbers an alert's buttons.
enum class AlertButton { positive = -1, negative = -2, neutral = -3 };

inline constexpr StaticMethod<std::string()> getIdDevice{"org/plx/cpp/PLXNativeUtils", "getIdDevice"};

}  // namespace vantry::Java
