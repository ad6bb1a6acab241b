#pragma once

#include <jni.h>

#include "platform/java/Call.h"

namespace vantry::Java {

/// The calling thread's; null unless a JVM loaded us and runs this thread.
JNIEnv* currentEnvironment();

/// Leaves neither a local reference nor an exception behind.
Result callInJvm(JNIEnv& environment, const MethodName& method, std::span<const Argument> arguments);

/// In UTF-8; empty for null.
std::string toString(JNIEnv& environment, jstring text);

}  // namespace vantry::Java
